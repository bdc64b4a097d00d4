/*
 * Runs small coroutines through the shared scheduler on a simulated clock and checks when each
 * step happens, using recorded strings and counters. Every test begins with a reset clock and an
 * empty scheduler, and simulated frames advance time by a fixed step, so the expected frame counts
 * are exact. The coroutines write through pointers to the tests' locals, so they must not be
 * resumed once the test body has returned.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/time.h"

namespace platform {
namespace {

using Trace = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The scheduler is one instance for the whole process, so routines left by an earlier test
        // would still run and be counted here.
        RoutineScheduler::Instance().Clear();
    }
    void TearDown() override {
        // The test body's locals are already gone. Clear destroys parked frames without resuming
        // them, so pointers to those locals are not followed.
        RoutineScheduler::Instance().Clear();
        Time::Reset();
    }

    // One frame as the frame loop runs it, with marks where Update and LateUpdate go.
    void Frame(Trace* trace = nullptr) {
        // This has to come first: until the frame count moves on, ResumeFrame skips every wait
        // parked in the current frame.
        Time::BeginFrame(Time::kHeadlessStep);
        if (trace) trace->push_back("update");
        scheduler.ResumeFrame();
        if (trace) trace->push_back("late");
        scheduler.ResumeEndOfFrame();
    }

    // Runs frames until the handle ends; the count, or -1 when it is still running after `limit`.
    int FramesUntilDone(const RoutineHandle& handle, int limit = 1000) {
        // The check follows the frame, so the smallest result is 1, even for a routine that had
        // ended before the call.
        for (int frames = 1; frames <= limit; ++frames) {
            Frame();
            if (!handle.IsRunning()) return frames;
        }
        return -1;
    }

    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    int host = 0;  // an address for grouping
};

Routine Steps(Trace* trace) {
    trace->push_back("first");
    co_await NextFrame{};
    trace->push_back("second");
    co_await NextFrame{};
    trace->push_back("third");
}

TEST_F(RoutineTest, FirstStepRunsAtOnceAndEachWaitLastsOneFrame) {
    Trace trace;
    Time::BeginFrame(Time::kHeadlessStep);  // started during Update, as a component would
    RoutineHandle handle = scheduler.Start(Steps(&trace), &host);
    EXPECT_EQ(trace, Trace{"first"});
    EXPECT_TRUE(handle.IsRunning());

    // The same frame's resume pass leaves a wait begun in that frame alone.
    scheduler.ResumeFrame();
    EXPECT_EQ(trace, Trace{"first"});

    Frame();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    Frame();
    EXPECT_EQ(trace, (Trace{"first", "second", "third"}));
    EXPECT_FALSE(handle.IsRunning());
}

// The parameter `guard` is copied into the coroutine frame, so its use count shows whether the
// frame still exists, and `ran` shows whether the body was entered.
Routine Guarded(std::shared_ptr<int> guard, bool* ran) {
    *ran = true;
    co_await NextFrame{};
    (void)guard;
}

TEST_F(RoutineTest, RoutineNeverStartedIsDestroyedWithoutRunning) {
    auto guard = std::make_shared<int>(0);
    bool ran = false;
    {
        // The call only creates the frame, which is suspended before its first statement.
        Routine routine = Guarded(guard, &ran);
        EXPECT_EQ(guard.use_count(), 2);  // the frame holds its copy
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(guard.use_count(), 1);

    EXPECT_FALSE(scheduler.Start(Routine{}, &host).IsRunning());
    RoutineHandle none;
    EXPECT_FALSE(none.IsRunning());
    scheduler.Stop(none);  // harmless
}

Routine AwaitCondition(bool useWhile, std::shared_ptr<bool> flag, int* tests, bool* done) {
    auto test = [flag, tests] {
        ++*tests;
        return *flag;
    };
    // Both branches end when the flag turns true: WaitWhile receives the negated test and negates
    // it again. One set of expected counts therefore fits both.
    if (useWhile) {
        auto negated = [test] { return !test(); };  // owns a copy: named, see WaitUntil
        co_await WaitWhile{negated};
    } else {
        co_await WaitUntil{test};
    }
    *done = true;
}

TEST_F(RoutineTest, ConditionIsTestedAtOnceThenOncePerFrame) {
    struct Case {
        bool useWhile;
        bool trueAtStart;
    };
    for (const Case c :
         {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "while=" << c.useWhile << " at start=" << c.trueAtStart);
        auto flag = std::make_shared<bool>(c.trueAtStart);
        int tests = 0;
        bool done = false;
        RoutineHandle handle =
            scheduler.Start(AwaitCondition(c.useWhile, flag, &tests, &done), &host);
        EXPECT_EQ(tests, 1);
        EXPECT_EQ(done, c.trueAtStart);
        // The wait was over at its first test, so the routine has already ended and has no frames
        // to check.
        if (c.trueAtStart) continue;

        Frame();
        Frame();
        // One test inside Start and one in each of the two frames: 1 + 2 = 3.
        EXPECT_EQ(tests, 3);
        EXPECT_FALSE(done);
        *flag = true;
        Frame();
        EXPECT_EQ(tests, 4);
        EXPECT_TRUE(done);
        EXPECT_FALSE(handle.IsRunning());
    }
}

Routine WaitSeconds(bool realtime, float seconds) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
}

TEST_F(RoutineTest, SecondsFollowTheirClock) {
    struct Case {
        bool realtime;
        float seconds;
        float timeScale;
        int frames;  // at 60 frames a second; -1: never
    };
    // At scale 1, 0.5 s takes 0.5 * 60 = 30 frames. At scale 2 each frame adds 2/60 s of scaled
    // time, which gives 15, and at scale 0 the scaled clock stands still, while real-time waits
    // take 30 at any scale. A wait of 0 s still costs one frame, because timed waits always
    // suspend.
    const Case cases[] = {
        {false, 0.5f, 1.0f, 30}, {false, 0.2f, 1.0f, 12}, {false, 0.5f, 2.0f, 15},
        {false, 0.5f, 0.0f, -1}, {false, 0.0f, 1.0f, 1},  {true, 0.5f, 1.0f, 30},
        {true, 0.5f, 0.0f, 30},  {true, 0.5f, 2.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "realtime=" << c.realtime << " seconds=" << c.seconds
                                        << " scale=" << c.timeScale);
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        RoutineHandle handle = scheduler.Start(WaitSeconds(c.realtime, c.seconds), &host);
        EXPECT_EQ(FramesUntilDone(handle), c.frames);
        // The case that never ends leaves its routine parked; it must not go on into the next
        // case.
        scheduler.Clear();
    }
}

TEST_F(RoutineTest, ScaledWaitResumesOnceTimeRunsAgain) {
    Time::SetTimeScale(0.0f);
    RoutineHandle handle = scheduler.Start(WaitSeconds(false, 0.5f), &host);
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_TRUE(handle.IsRunning());
    Time::SetTimeScale(1.0f);
    // The scaled clock did not move during the 100 frames, so the whole 0.5 s is still ahead.
    EXPECT_EQ(FramesUntilDone(handle), 30);
}

// `name` is taken by value so that the frame owns it. With a reference, the routine made for
// "second" would outlive the temporary string it refers to.
Routine Child(Trace* trace, std::string name) {
    trace->push_back(name + " begins");
    co_await NextFrame{};
    trace->push_back(name + " ends");
}

Routine Parent(Trace* trace) {
    trace->push_back("parent begins");
    co_await Child(trace, "first");  // a temporary
    Routine second = Child(trace, "second");
    co_await second;     // a named one
    co_await Routine{};  // nothing to wait for
    trace->push_back("parent ends");
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesTheParentWhenItEnds) {
    Trace trace;
    RoutineHandle handle = scheduler.Start(Parent(&trace), &host);
    EXPECT_EQ(trace, (Trace{"parent begins", "first begins"}));
    Frame();
    // One resume covers all of this: the first child ends, the parent goes on and the second child
    // runs up to its wait.
    EXPECT_EQ(trace, (Trace{"parent begins", "first begins", "first ends", "second begins"}));
    Frame();
    // The empty routine does not suspend, so the parent ends in the same frame as its second
    // child.
    EXPECT_EQ(trace.back(), "parent ends");
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_FALSE(handle.IsRunning());
}

Routine Failing(std::string message) {
    co_await NextFrame{};
    throw std::runtime_error(message);
}

Routine CatchingParent(bool* caught) {
    try {
        co_await Failing("child broke");
    } catch (const std::runtime_error&) {
        *caught = true;
    }
    // A co_await is not allowed inside a catch block, so the wait comes after it. It shows that
    // the parent lives on as a normal routine once it has handled the child's error.
    co_await NextFrame{};
}

TEST_F(RoutineTest, ChildExceptionReachesTheParent) {
    bool caught = false;
    RoutineHandle handle = scheduler.Start(CatchingParent(&caught), &host);
    Frame();
    EXPECT_TRUE(caught);
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_FALSE(handle.IsRunning());
}

// Never ends by itself. The count is one for the start plus one for each frame in which it was
// resumed.
Routine Counter(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

Routine ThrowAtOnce() {
    throw std::runtime_error("broke at once");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the plain call, before there was a Routine to start.
    co_return;
}

Routine ThrowingCondition() {
    int tests = 0;
    // `tests` lives in the coroutine frame, so the reference stays valid while the routine is
    // parked. The first test passes inside the coroutine and the second, made by the scheduler,
    // throws.
    co_await WaitUntil{[&tests]() -> bool {
        if (++tests > 1) throw std::runtime_error("test broke");
        return false;
    }};
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    ScopedLogCapture log;
    int count = 0;
    RoutineHandle counter = scheduler.Start(Counter(&count), &host);
    RoutineHandle atOnce = scheduler.Start(ThrowAtOnce(), &host);
    RoutineHandle later = scheduler.Start(Failing("broke later"), &host);
    RoutineHandle condition = scheduler.Start(ThrowingCondition(), &host);
    // Its only step ran inside Start, so it has ended and been logged before any frame.
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_EQ(log.CountContaining("broke at once"), 1);

    Frame();
    Frame();
    EXPECT_FALSE(later.IsRunning());
    EXPECT_FALSE(condition.IsRunning());
    EXPECT_EQ(log.CountContaining("broke later"), 1);
    EXPECT_EQ(log.CountContaining("test broke"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    EXPECT_TRUE(counter.IsRunning());
    // One count at the start and two from the frames; the three failures around it did not disturb
    // it.
    EXPECT_EQ(count, 3);
}

Routine StopsItself(RoutineHandle* self, std::shared_ptr<int> guard, Trace* trace, int stopAfter) {
    for (int step = 0;; ++step) {
        trace->push_back("step");
        if (step == stopAfter) {
            // The routine is on the call stack, so this only marks it. The code goes on to the
            // next co_await, where it suspends for good.
            RoutineScheduler::Instance().Stop(*self);
            trace->push_back("still in the step");
        }
        co_await WaitUntil{[] { return true; }};  // holds at once: only a stop suspends here
        co_await NextFrame{};
    }
    (void)guard;
}

TEST_F(RoutineTest, StoppingTheRunningRoutineFromInsideIsSafe) {
    // 0 would not work here: `self` is assigned when Start returns, so during the first step it is
    // still an empty handle and stopping it does nothing.
    for (const int stopAfter : {1, 3}) {
        SCOPED_TRACE(stopAfter);
        auto guard = std::make_shared<int>(0);
        Trace trace;
        RoutineHandle self;
        self = scheduler.Start(StopsItself(&self, guard, &trace, stopAfter), &host);
        for (int i = 0; i < 6; ++i)
            Frame();
        EXPECT_FALSE(self.IsRunning());
        EXPECT_EQ(guard.use_count(), 1);  // its frame is gone
        // For stopAfter = 1, steps 0 and 1 each leave a "step", so there are two before the last
        // entry.
        Trace expected(stopAfter + 1, "step");
        expected.push_back("still in the step");
        EXPECT_EQ(trace, expected);
    }
}

Routine StopsHostFromChild(const void* host, bool* after) {
    co_await NextFrame{};
    // Parent and child share one task, so stopping by host from the child ends both. The next wait
    // suspends without being parked, and Step then destroys the outer frame, with the child inside
    // it.
    RoutineScheduler::Instance().StopAll(host);
    co_await NextFrame{};
    *after = true;
}

Routine ParentOfStopper(const void* host, bool* after, bool* parentAfter) {
    co_await StopsHostFromChild(host, after);
    *parentAfter = true;
}

TEST_F(RoutineTest, StopAllFromInsideANestedRoutineEndsTheWholeChain) {
    bool after = false;
    bool parentAfter = false;
    RoutineHandle handle = scheduler.Start(ParentOfStopper(&host, &after, &parentAfter), &host);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_FALSE(parentAfter);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatHost) {
    int other = 0;
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = scheduler.Start(Counter(&a), &host);
    RoutineHandle hb = scheduler.Start(Counter(&b), &host);
    RoutineHandle hc = scheduler.Start(Counter(&c), &other);
    EXPECT_EQ(scheduler.RunningCount(&host), 2u);
    Frame();
    scheduler.StopAll(&host);
    Frame();
    Frame();
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_TRUE(hc.IsRunning());
    // The start and one frame before the stop give 2; the routine of the other host also runs in
    // the two later frames and reaches 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

Routine EndOfFrameSteps(Trace* trace) {
    trace->push_back("first");
    co_await EndOfFrame{};
    trace->push_back("end of frame");
    co_await EndOfFrame{};
    trace->push_back("next end of frame");
    co_await NextFrame{};
    trace->push_back("next frame");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOncePerFrame) {
    Trace trace;
    Time::BeginFrame(Time::kHeadlessStep);
    scheduler.Start(EndOfFrameSteps(&trace), &host);
    // This frame is written out by hand because its Start has to come between BeginFrame and the
    // resume pass.
    scheduler.ResumeFrame();
    trace.push_back("late");
    scheduler.ResumeEndOfFrame();
    Frame(&trace);
    Frame(&trace);
    // The first end-of-frame wait ends in the frame it began in. The second, begun during that
    // pass, lasts until the next frame's, and the last wait ends in the following frame's resume
    // pass, before "late".
    EXPECT_EQ(trace, (Trace{"first", "late", "end of frame", "update", "late", "next end of frame",
                            "update", "next frame", "late"}));
}

Routine Spawner(Trace* trace) {
    co_await NextFrame{};
    trace->push_back("spawner resumes");
    // This adds to the scheduler's list while a pass is going through it. The new routine's first
    // step runs nested in this one, which is why "first" comes before "spawner goes on".
    RoutineScheduler::Instance().Start(Steps(trace), nullptr);
    trace->push_back("spawner goes on");
}

TEST_F(RoutineTest, RoutineStartedDuringAPassRunsAtOnceAndResumesNextPass) {
    Trace trace;
    scheduler.Start(Spawner(&trace), &host);
    Frame();
    EXPECT_EQ(trace, (Trace{"spawner resumes", "first", "spawner goes on"}));
    Frame();
    EXPECT_EQ(trace.back(), "second");
}

// A type that plugs into co_await through PollDone, as tweens do.
struct Signal {
    // Shared pointers, because co_await copies the signal into its stored test; the copy and the
    // test body must see the same counter and flag.
    std::shared_ptr<int> tests = std::make_shared<int>(0);
    std::shared_ptr<bool> fired = std::make_shared<bool>(false);
};

bool PollDone(const Signal& signal) {
    ++*signal.tests;
    return *signal.fired;
}

Routine AwaitSignal(Signal signal, bool* done) {
    co_await signal;
    *done = true;
}

TEST_F(RoutineTest, PollableTypesAreTestedAtOnceThenOncePerFrame) {
    Signal signal;
    bool done = false;
    RoutineHandle handle = scheduler.Start(AwaitSignal(signal, &done), &host);
    // The first test was made inside Start, before any frame.
    EXPECT_EQ(*signal.tests, 1);
    Frame();
    EXPECT_EQ(*signal.tests, 2);
    *signal.fired = true;
    Frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace platform
