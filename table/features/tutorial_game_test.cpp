/*
 * Plays the whole tutorial hand on the real table scene with automatic answers in place of the
 * player, and checks the tips shown at the end of tricks. The test subscribes to the same trick
 * event as the manager and works out with ChooseTrickEndTip which tip each trick should give. When
 * the hand is over, that list is compared with the manager's archive and with the stored text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/human.h"
#include "engine/human_tap_player.h"
#include "engine/round.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/testing_data_folder.h"
#include "engine/trick.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "scenes/table_scene.h"
#include "table/features/tutorial_manager.h"

namespace table {
namespace {

// The tutorial hand on the real table: the tips follow the tricks as they are played.
class TutorialGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        // A fixed seed makes the random choices repeat from run to run.
        platform::Random::Seed(5);
        engine::Spades::isReloaded = false;
        // The player's card turns: the first playable card.
        engine::HumanTapPlayer::Create();
        // This callback and the ones below answer at once, so the hand never waits for a dialog:
        // the player sees the cards and bids 4.
        engine::Spades::cheeringEvent = [](const std::string&, engine::Spades::DoneCallback done) {
            done();
        };
        subs_.push_back(engine::Spades::requestEndRound.Subscribe(
            [](engine::Spades::Data*, engine::Spades::DoneCallback done) { done(); }));
        subs_.push_back(engine::Human::selectBidSizeEvent.Subscribe(
            [](engine::Human*, engine::Human::BidSizeContinuation answer) { answer(4); }));
        subs_.push_back(engine::Human::selectBidTypeEvent.Subscribe(
            [](engine::Human*, engine::Human::BidTypeContinuation answer) {
                answer(engine::BidType::SeeCards);
            }));
    }
    void TearDown() override {
        // The handlers hold references to locals of a test body that has already returned, so they
        // are dropped before anything else can raise an event.
        subs_.clear();
        platform::Engine::Instance().Reset();
        engine::Spades::cheeringEvent = nullptr;
        foundation::SingletonBase::ResetFlags();
    }

    engine::TestingDataFolder folder_;
    std::vector<platform::Subscription> subs_;
};

TEST_F(TutorialGameTest, FirstTrickEndShowsTheTipOfThatTrick) {
    scenes::RegisterTableScene();
    platform::SceneManager::LoadScene(scenes::kTableSceneName);
    TutorialManager* tutorial = TutorialManager::Existing();
    ASSERT_NE(tutorial, nullptr);

    std::optional<TutorialTipType> firstTip;
    std::vector<TutorialTipType> expected;
    bool handEnded = false;
    // Subscribed after the manager: by now it has reacted to the trick.
    platform::Engine::Instance().RunFrame();
    subs_.push_back(engine::Spades::TrickEnd.Subscribe([&] {
        if (TutorialManager::IsTutorialDealFinished() || handEnded) return;
        const engine::Trick* trick =
            engine::SpadesManagerHelper::Existing()->CurrentRound()->Trick();
        // The tips collected so far are passed in as those already given, as the choice depends on
        // them. A trick may yield no tip and then adds nothing.
        if (std::optional<TutorialTipType> tip = ChooseTrickEndTip(trick->GetBook(), 0, expected)) {
            expected.push_back(*tip);
        }
        // Only the first message seen is kept. It can be read here because the manager handles the
        // event before this subscriber does.
        if (!firstTip && !tutorial->Messages().empty())
            firstTip = tutorial->Messages().back()->Type();
    }));
    subs_.push_back(engine::Spades::roundEndedEvent.Subscribe([&] { handEnded = true; }));

    // The cap turns a hand that stalls into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 200000 && !handEnded; ++frame)
        platform::Engine::Instance().RunFrame();
    ASSERT_TRUE(handEnded);
    ASSERT_FALSE(expected.empty());
    ASSERT_TRUE(firstTip.has_value());
    EXPECT_EQ(*firstTip, expected.front());
    EXPECT_EQ(tutorial->ArchivedTips(), expected);
    EXPECT_TRUE(TutorialManager::IsTutorialDealFinished());
    // Rebuilds the stored form by hand: tips with the values 2 and 5 would give "[2,5]", without
    // spaces and in the order shown.
    std::string stored;
    for (TutorialTipType tip : expected) {
        stored += (stored.empty() ? "" : ",") + std::to_string(static_cast<int>(tip));
    }
    EXPECT_EQ(platform::PlayerPrefs::GetString("archived_tips"), "[" + stored + "]");
}

}  // namespace
}  // namespace table
