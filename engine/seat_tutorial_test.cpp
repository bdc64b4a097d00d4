// The seats in the table scene's tutorial hand: what the labels, bubbles and plates show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/human.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/team_score.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/ui/text.h"
#include "scenes/table_scene.h"

namespace engine {
namespace {

// Lets the scene play with nobody at the controls: each prompt a person would answer gets its
// answer at once. The hooks are static, so they are set up and taken down around each test.
class SeatTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        // A fixed seed makes the random choices repeat from run to run.
        platform::Random::Seed(5);
        Spades::isReloaded = false;
        // The game waits for done after a cheer, so the stub calls it immediately.
        Spades::cheeringEvent = [](const std::string&, Spades::DoneCallback done) { done(); };
        subs_.push_back(Spades::requestEndRound.Subscribe(
            [](Spades::Data*, Spades::DoneCallback done) { done(); }));
        // The 3 answered here is the bid that the test expects in the human's label.
        subs_.push_back(Human::selectBidSizeEvent.Subscribe(
            [](Human*, Human::BidSizeContinuation answer) { answer(3); }));
        subs_.push_back(Human::selectBidTypeEvent.Subscribe(
            [](Human*, Human::BidTypeContinuation answer) { answer(BidType::SeeCards); }));
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        subs_.clear();
        Spades::cheeringEvent = nullptr;
        foundation::SingletonBase::ResetFlags();
    }

    TestingDataFolder folder_;
    std::vector<platform::Subscription> subs_;
};

TEST_F(SeatTutorialTest, BotsShowNoBidAndNoBubbleInTheTutorial) {
    struct SeatView {
        bool human;
        std::string label;
        bool bubble;
    };
    std::vector<SeatView> views;
    // Starts as true, so the final check passes only if the handler really ran and saw the plate
    // hidden.
    bool themPlateShown = true;
    // Copies what the seats show at the moment the bids are complete, before play can change it.
    // The handler refers to locals of this test, and the loop below stops running frames once it
    // has filled them.
    subs_.push_back(Spades::BidsSetFinished.Subscribe([&] {
        Spades* spades = platform::FindObjectOfType<Spades>();
        for (Player* seat : spades->Players())
            views.push_back(
                {seat->IsHuman(), seat->ScoresText()->text(), seat->IsShowBidMessage()});
        themPlateShown = spades->TeamScores()[1]->gameObject()->activeSelf();
    }));
    scenes::RegisterTableScene();
    platform::SceneManager::LoadScene(scenes::kTableSceneName);
    // The limit turns a game that never completes its bids into a failed size check instead of an
    // endless loop.
    for (int i = 0; i < 20000 && views.empty(); ++i)
        platform::Engine::Instance().RunFrame();
    ASSERT_EQ(views.size(), 4u);
    for (const SeatView& v : views) {
        EXPECT_EQ(v.label, v.human ? "Tricks: 0 / 3" : "Tricks: ");
        EXPECT_FALSE(v.bubble);
    }
    EXPECT_FALSE(themPlateShown);
}

}  // namespace
}  // namespace engine
