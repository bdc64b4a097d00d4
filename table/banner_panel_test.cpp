/*
 * Drives the cheer and spades-broken banners through the real engine loop and counts their end
 * events. The common thread is that each request must finish exactly once, whatever the speed
 * setting or the state of the animator. Tests set the speed first, then call Show, then step
 * frames until the end is reported.
 */
#include "table/banner_panel.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/gameplay_settings_manager.h"
#include "engine/testing_data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "table/cheering_panel_controller_ui.h"
#include "table/spades_broken_panel_controller_ui.h"

namespace table {
namespace {

using engine::GameplayAnimationTypes;

// Resets the shared engine before and after each test, so objects and running clips from one test
// cannot reach the next.
class BannerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // Has to be called before Show, because the speed is read once when a show is requested. Later
    // changes leave a running show alone.
    static void SetSpeed(GameplayAnimationTypes type, float speed) {
        engine::GameplaySettingsManager::Instance()->animationQuickCoefs[type] =
            engine::AnimationValue{speed, speed, platform::Ease::Linear, 0.0f};
    }
    template <class Banner>
    static Banner* Make() {
        // The animator is assigned only after the banner component has been added. The call to
        // Wire inside ShowWith connects it even if Awake has not seen it.
        platform::Engine::BuildScope scope;
        platform::GameObject* object = platform::GameObject::Create("Banner", nullptr, true);
        auto* banner = object->AddComponent<Banner>();
        banner->animator = object->AddComponent<platform::Animator>();
        return banner;
    }
    // Frames until the banner reports its end (or `limit`).
    static int FramesToEnd(BannerPanel* banner, int limit) {
        bool done = false;
        // Only ends raised from here on are noticed, so a show that finished inside Show itself
        // would run into the limit and give -1.
        auto id = banner->showingFinished.AddListener([&] { done = true; });
        int frames = 0;
        while (!done && frames < limit) {
            platform::Engine::Instance().RunFrame();
            ++frames;
        }
        // The listener refers to the local `done`, so it must be gone before this function
        // returns.
        banner->showingFinished.RemoveListener(id);
        return done ? frames : -1;
    }

    engine::TestingDataFolder folder_;
};

TEST_F(BannerTest, SpeedOfZeroOrLessPlaysAtOneAndStillEnds) {
    // NaN is included because it needs rejecting as well: it would otherwise pass into the clip
    // lengths as a divisor.
    const float speeds[] = {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float speed : speeds) {
        SCOPED_TRACE(speed);
        SetSpeed(GameplayAnimationTypes::Cheering, speed);
        SetSpeed(GameplayAnimationTypes::SpadesBroken, speed);
        auto* cheer = Make<CheeringPanelControllerUI>();
        cheer->tmpText = platform::GameObject::Create("Text", cheer->gameObject(), true)
                             ->AddComponent<platform::Text>();
        int ends = 0;
        cheer->showingFinished.AddListener([&] { ++ends; });
        cheer->Show("Round Ended");
        EXPECT_EQ(cheer->tmpText->text(), "Round Ended");
        EXPECT_FLOAT_EQ(cheer->PlaybackSpeed(), 1.0f);
        EXPECT_TRUE(cheer->animator->GetBool("Enable"));
        // Greater than 0 means the end came within 600 frames, since a timeout gives -1. The
        // separate counter then shows that it came only once.
        EXPECT_GT(FramesToEnd(cheer, 600), 0);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(cheer->animator->GetBool("Enable"));

        auto* broken = Make<SpadesBrokenPanelControllerUI>();
        broken->Show();
        EXPECT_FLOAT_EQ(broken->PlaybackSpeed(), 1.0f);
        EXPECT_GT(FramesToEnd(broken, 600), 0);
    }
}

TEST_F(BannerTest, SpeedFactorShortensTheShow) {
    SetSpeed(GameplayAnimationTypes::Cheering, 1.0f);
    auto* normal = Make<CheeringPanelControllerUI>();
    normal->Show("Well done");
    const int atOne = FramesToEnd(normal, 600);
    // The first show has already ended here, and each banner keeps its own speed, so the two
    // counts do not affect each other.
    SetSpeed(GameplayAnimationTypes::Cheering, 2.0f);
    auto* fast = Make<CheeringPanelControllerUI>();
    fast->Show("Well done");
    EXPECT_FLOAT_EQ(fast->PlaybackSpeed(), 2.0f);
    const int atTwo = FramesToEnd(fast, 600);
    ASSERT_GT(atOne, 0);
    ASSERT_GT(atTwo, 0);
    // Twice the speed should take half the frames. The margin of 4 allows for both counts being
    // whole frames, with any rounding of the shorter one doubled.
    EXPECT_NEAR(atTwo * 2, atOne, 4);
}

TEST_F(BannerTest, EveryRequestEndsEvenWithoutAPlayableClip) {
    // Inactive banner: the clip cannot play, so it ends at once.
    auto* inactive = Make<SpadesBrokenPanelControllerUI>();
    inactive->gameObject()->SetActive(false);
    int ends = 0;
    inactive->showingFinished.AddListener([&] { ++ends; });
    inactive->Show();
    // Checked without running a frame: the end must arrive before Show returns.
    EXPECT_EQ(ends, 1);

    // No animator wired at all.
    auto* bare = platform::GameObject::Create("Bare", nullptr, true)
                     ->AddComponent<CheeringPanelControllerUI>();
    bool done = false;
    bare->showingFinished.AddListener([&] { done = true; });
    bare->Show("Well done");
    // With a null animator ShowWith goes straight to OnShowingFinished, so the event is raised
    // during the call.
    EXPECT_TRUE(done);

    // A second request while the first still shows: each gets its end.
    auto* twice = Make<CheeringPanelControllerUI>();
    int twiceEnds = 0;
    twice->showingFinished.AddListener([&] { ++twiceEnds; });
    twice->Show("One");
    platform::Engine::Instance().RunFrame();
    // The flag is still up from the first show, so ShowWith lowers it before raising it again.
    // That ends the first show at once, giving a count of 1, and the second end follows only after
    // more frames.
    twice->Show("Two");
    EXPECT_EQ(twiceEnds, 1);
    EXPECT_GT(FramesToEnd(twice, 600), 0);
    EXPECT_EQ(twiceEnds, 2);
}

}  // namespace
}  // namespace table
