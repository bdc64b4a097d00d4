/*
 * Drives the idle timer through the seat's own events and checks which signals come out, and in
 * what order. The listeners write S for onAfkStart and E for onAfkEnd into log_, so one comparison
 * covers both count and order. No real time passes: Wait steps the engine's frames, and the timer
 * moves only with them.
 */
#include "engine/afk_manager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/human.h"
#include "engine/seat_test_rig.h"
#include "engine/testing_data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace engine {
namespace {

// The idle timer over the player's seat. Time is the frame clock, stepped by hand.
class AFKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        rig_ = std::make_unique<SeatRig<Human>>(PlayerPosition::South, "You");
        afk_ = platform::GameObject::Create("Afk")->AddComponent<AFKManager>();
        afk_->_human = rig_->seat;
        afk_->onAfkStart.AddPersistentListener([this] { log_.push_back('S'); });
        afk_->onAfkEnd.AddPersistentListener([this] { log_.push_back('E'); });
        RunFrames(1);  // Start subscribes
    }
    void TearDown() override {
        rig_.reset();
        platform::Engine::Instance().Reset();
    }
    // Advances the frame clock by `seconds` in 0.1 s frames.
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a product that lands just under 48
        // still gives 48 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i)
            platform::Engine::Instance().RunFrame(0.1);
    }

    TestingDataFolder folder_;
    std::unique_ptr<SeatRig<Human>> rig_;
    AFKManager* afk_ = nullptr;
    std::vector<char> log_;
};

TEST_F(AFKManagerTest, IdleTurnNudgesAfterFiveSecondsAndTheCardEndsIt) {
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    // 4.8 s and then 5.2 s in total lie on either side of the 5 s limit, so the test does not
    // depend on the exact frame.
    Wait(4.8);
    EXPECT_TRUE(log_.empty());
    Wait(0.4);
    EXPECT_EQ(log_, std::vector<char>{'S'});
    // A second start while one is recorded does not start another.
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    // Long enough for a second timer, had one started, to add another S.
    Wait(6.0);
    EXPECT_EQ(log_, std::vector<char>{'S'});
    rig_->seat->cardSelectionStatusChanged.Raise(false);
    EXPECT_EQ(log_, (std::vector<char>{'S', 'E'}));
    EXPECT_FALSE(afk_->HasTimer());
}

TEST_F(AFKManagerTest, HintStopsTheTimerAndNoNudgeFollowsInThatTurn) {
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    Wait(2.0);
    rig_->seat->onHint.Raise();
    EXPECT_EQ(log_, std::vector<char>{'E'});
    Wait(10.0);
    // The card taken after the hint ends nothing more: no timer is recorded.
    rig_->seat->cardSelectionStatusChanged.Raise(false);
    EXPECT_EQ(log_, std::vector<char>{'E'});
}

TEST_F(AFKManagerTest, AnswerBeforeTheIdleTimeNeverNudges) {
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    Wait(1.0);
    rig_->seat->cardSelectionStatusChanged.Raise(false);
    Wait(10.0);
    // E comes without an S before it: onAfkEnd marks a stopped timer, whether or not it had
    // nudged.
    EXPECT_EQ(log_, std::vector<char>{'E'});
}

TEST_F(AFKManagerTest, DestroyedTimerStopsListening) {
    // OnDestroy drops both subscriptions, so the events raised below reach no listener. afk_ must
    // not be used after this.
    platform::Object::DestroyImmediate(afk_->gameObject());
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    rig_->seat->onHint.Raise();
    Wait(6.0);
    EXPECT_TRUE(log_.empty());
}

TEST_F(AFKManagerTest, FirstGameBindingShortensTheIdleTimeForTheRun) {
    // The idle time is static and SetUp does not restore it, so the last line must, or later tests
    // would run with 2.5 s. The checks between are EXPECTs, which let the test run on to that line
    // after a failure.
    const float saved = AFKManager::afkTimeSec;
    EXPECT_FLOAT_EQ(AFKManager::AfkTimeSec(), 5.0f);
    afk_->_spadesManager_StartFirstGame();
    EXPECT_FLOAT_EQ(AFKManager::AfkTimeSec(), 2.5f);
    rig_->seat->cardSelectionStatusChanged.Raise(true);
    Wait(2.6);
    EXPECT_EQ(log_, std::vector<char>{'S'});
    AFKManager::afkTimeSec = saved;
}

}  // namespace
}  // namespace engine
