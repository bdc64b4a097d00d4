/*
 * Runs StateMachine with coroutine entries and checks the exact order in which they start, finish
 * or are cut off. Entries push strings into the fixture's trace, and Frames moves the clock and
 * the shared scheduler forward together, so a test can stop at a chosen frame and compare. The
 * cases cover repeated changes, interruption, chaining, a change nested inside an entry's first
 * step, states without an entry, and destruction of the machine.
 */
#include "platform/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/time.h"

namespace platform {
namespace {

enum class Phase { Init, Intro, Play, Result, Restart };
using Trace = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
protected:
    // The clock and the scheduler are process-wide, so both are cleared before and after each
    // test; otherwise routines or elapsed time from one test would leak into the next.
    void SetUp() override {
        Time::Reset();
        RoutineScheduler::Instance().Clear();
    }
    void TearDown() override {
        RoutineScheduler::Instance().Clear();
        Time::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Time advances before routines resume, so a routine waiting on seconds sees this
            // frame's time when it is checked.
            Time::BeginFrame(Time::kHeadlessStep);
            RoutineScheduler::Instance().ResumeFrame();
            RoutineScheduler::Instance().ResumeEndOfFrame();
        }
    }

    Trace trace;
};

// Enters, waits `frames` frames, then (when given) changes to `next` as its last step.
Routine Timed(Trace* trace, std::string name, int frames, StateMachine<Phase>* fsm = nullptr,
              Phase next = Phase::Init) {
    trace->push_back(name + " enters");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    trace->push_back(name + " done");
    // When this routine is the current transition, ChangeState stops it while it is still
    // executing. No wait follows, so it simply runs to its end.
    if (fsm) fsm->ChangeState(next);
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateDoesNothing) {
    StateMachine<Phase> fsm;
    fsm.SetEntry(Phase::Intro, [this] { return Timed(&trace, "intro", 3); });
    fsm.ChangeState(Phase::Intro);
    Frames(1);
    // Had this restarted the entry, the trace would hold a second "intro enters" and the
    // three-frame wait would begin again, so the two frames below would not finish it.
    fsm.ChangeState(Phase::Intro);
    EXPECT_EQ(trace, Trace{"intro enters"});
    EXPECT_TRUE(fsm.IsTransitionRunning());
    Frames(2);
    EXPECT_EQ(trace, (Trace{"intro enters", "intro done"}));
    EXPECT_EQ(fsm.State(), Phase::Intro);
}

TEST_F(StateMachineTest, ChangeStopsTheUnfinishedEntryAndStartsTheNewOneAtOnce) {
    auto guard = std::make_shared<int>(0);
    StateMachine<Phase> fsm;
    fsm.SetEntry(Phase::Intro, [this, guard] {
        // The inner lambda captures nothing and takes its data as parameters, because a coroutine
        // copies parameters into its frame while captures stay in the closure, which is gone after
        // this call. The guard copy therefore lives as long as the frame and shows when it is
        // destroyed.
        return [](Trace* t, std::shared_ptr<int>) -> Routine {
            t->push_back("intro enters");
            co_await WaitForSeconds{10.0f};
            t->push_back("intro done");
        }(&trace, guard);
    });
    fsm.SetEntry(Phase::Play, [this] { return Timed(&trace, "play", 1); });
    fsm.ChangeState(Phase::Intro);
    Frames(1);
    EXPECT_EQ(guard.use_count(), 3);  // the entry function and the waiting frame

    fsm.ChangeState(Phase::Play);
    EXPECT_EQ(trace, (Trace{"intro enters", "play enters"}));
    EXPECT_EQ(guard.use_count(), 2);  // the intro's frame is gone
    // 700 frames at 1/60 s are about 11.7 s, longer than the intro's 10 s wait, so a surviving
    // intro would have logged "intro done" by now.
    Frames(700);
    EXPECT_EQ(trace, (Trace{"intro enters", "play enters", "play done"}));
    EXPECT_EQ(fsm.State(), Phase::Play);
}

TEST_F(StateMachineTest, EntriesChainByChangingStateAsTheirLastStep) {
    StateMachine<Phase> fsm;
    fsm.SetEntry(Phase::Intro, [&] { return Timed(&trace, "intro", 1, &fsm, Phase::Play); });
    fsm.SetEntry(Phase::Play, [&] { return Timed(&trace, "play", 2, &fsm, Phase::Intro); });
    fsm.ChangeState(Phase::Intro);
    // Frame 1 ends intro and enters play, frame 2 is play's first wait, frame 3 ends play and
    // enters intro, and frame 4 ends intro and enters play again.
    Frames(4);
    EXPECT_EQ(trace, (Trace{"intro enters", "intro done", "play enters", "play done",
                            "intro enters", "intro done", "play enters"}));
    EXPECT_EQ(fsm.State(), Phase::Play);
    EXPECT_TRUE(fsm.IsTransitionRunning());
}

// Runs at once: starts a new game (which changes to Intro) and then asks for Intro itself.
Routine Restart(Trace* trace, StateMachine<Phase>* fsm) {
    trace->push_back("restart");
    fsm->ChangeState(Phase::Intro);
    fsm->ChangeState(Phase::Intro);
    co_return;
}

TEST_F(StateMachineTest, ChangeDuringAnEntrysFirstStepLeavesTheNewerTransitionRunning) {
    StateMachine<Phase> fsm;
    fsm.SetEntry(Phase::Result, [&] { return Timed(&trace, "result", 1, &fsm, Phase::Restart); });
    fsm.SetEntry(Phase::Restart, [&] { return Restart(&trace, &fsm); });
    fsm.SetEntry(Phase::Intro, [&] { return Timed(&trace, "intro", 2); });
    fsm.ChangeState(Phase::Result);
    // Result is change 1, Restart change 2, and Restart's first step makes Intro change 3. Back in
    // the outer ChangeState, 2 no longer equals 3, so it stops Restart's handle and leaves Intro's
    // in place.
    Frames(1);
    EXPECT_EQ(trace, (Trace{"result enters", "result done", "restart", "intro enters"}));
    EXPECT_EQ(fsm.State(), Phase::Intro);
    EXPECT_TRUE(fsm.IsTransitionRunning());
    Frames(2);
    EXPECT_EQ(trace.back(), "intro done");
}

TEST_F(StateMachineTest, StateWithoutEntryStopsTheUnfinishedOne) {
    StateMachine<Phase> fsm;
    fsm.SetEntry(Phase::Intro, [this] { return Timed(&trace, "intro", 2); });
    fsm.ChangeState(Phase::Intro);
    // Play has no entry, so the machine stops intro and keeps an empty handle. The three frames
    // below outlast intro's two-frame wait and would expose it if it still ran.
    fsm.ChangeState(Phase::Play);
    Frames(3);
    EXPECT_EQ(trace, Trace{"intro enters"});
    EXPECT_EQ(fsm.State(), Phase::Play);
    EXPECT_FALSE(fsm.IsTransitionRunning());
}

TEST_F(StateMachineTest, RoutinesLiveOnTheirOwnHostAndDieWithTheMachine) {
    int owner = 0;
    auto fsm = std::make_unique<StateMachine<Phase>>();
    fsm->SetEntry(Phase::Intro, [this] { return Timed(&trace, "intro", 5); });
    fsm->ChangeState(Phase::Intro);
    // StopAll selects by host address, and the machine's routines are registered under the
    // machine, not under owner.
    RoutineScheduler::Instance().StopAll(&owner);  // the owner stopping its own routines
    Frames(1);
    EXPECT_TRUE(fsm->IsTransitionRunning());
    fsm.reset();
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
    Frames(10);
    EXPECT_EQ(trace, Trace{"intro enters"});
}

}  // namespace
}  // namespace platform
