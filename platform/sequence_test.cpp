/*
 * Checks where sequences put their tweens and callbacks, and how they play, loop, nest, end and
 * refuse late additions. The tests build a timeline from Step tweens, which write into a Probe,
 * then advance the clock with the fixture's Frame and Frames and compare the probe. A plain frame
 * is 0.125 s, so twelve of them make 1.5 s, and times that are multiples of it are hit exactly. A
 * sequence has to be built before its first frame, since later additions are refused.
 */
#include "platform/sequence.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween_manager.h"
#include "platform/tween_test_support.h"
#include "platform/tweens.h"

namespace platform {
namespace {

using SequenceTest = TweenFixture;

// What a Step leaves behind: the current value, the time its OnStart ran (-1 if it hasn't) and how
// often it completed. A Probe must outlive the frames, since the tween holds a bare pointer to it.
struct Probe {
    float value = 0.0f;
    double startedAt = -1.0;
    int completions = 0;
};

// Linear ease makes the value proportional to elapsed time, so half a duration from 0 to 1 gives
// 0.5. The start time comes from the clock, which lets a test compare it with the timeline.
TweenPtr Step(Probe* probe, float to, float duration) {
    return DOTo([probe] { return probe->value; }, [probe](float v) { probe->value = v; }, to,
                duration)
        ->SetEase(Ease::Linear)
        ->OnStart([probe] { probe->startedAt = Time::Now(); })
        ->OnComplete([probe] { ++probe->completions; });
}

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndPrependPlaceOnTheTimeline) {
    Probe a, b, c, d, e, f;
    TweenPtr ta = Step(&a, 1.0f, 1.0f);
    TweenPtr tb = Step(&b, 1.0f, 0.5f);
    TweenPtr tc = Step(&c, 1.0f, 0.25f);
    TweenPtr td = Step(&d, 1.0f, 2.0f);
    TweenPtr te = Step(&e, 1.0f, 0.25f);
    TweenPtr tf = Step(&f, 1.0f, 0.5f)->SetDelay(0.25f);
    std::vector<std::string> calls;
    int completions = 0;
    SequencePtr s =
        MakeSequence()
            ->Append(ta)            // 0 .. 1
            ->Join(tb)              // 0 .. 0.5, with the last placed
            ->Append(tc)            // 1 .. 1.25, after the longest end so far
            ->Insert(0.5f, td)      // 0.5 .. 2.5
            ->AppendInterval(0.5f)  // the end moves to 3
            ->Join(te)              // 2.5: with the start of the interval
            ->AppendCallback([&] { calls.push_back("end " + std::to_string(Time::Now())); })
            ->InsertCallback(1.5f, [&] { calls.push_back("mid"); })
            ->PrependInterval(1.0f)  // everything one second later
            ->PrependCallback([&] { calls.push_back("first"); })
            ->Append(tf)  // its delay moves it: 4.25 .. 4.75
            ->OnComplete([&] { ++completions; });
    // All but tf were placed before PrependInterval and moved by its second: tc from 1 to 2, td
    // from 0.5 to 1.5, te from 2.5 to 3.5. tf came later, at the new end of 4 plus its 0.25 delay.
    const struct {
        TweenPtr tween;
        double at;
    } layout[] = {{ta, 1.0}, {tb, 1.0}, {tc, 2.0}, {td, 1.5}, {te, 3.5}, {tf, 4.25}};
    for (const auto& l : layout)
        EXPECT_DOUBLE_EQ(s->StartOf(l.tween.get()), l.at);
    EXPECT_FLOAT_EQ(s->Duration(), 4.75f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);  // the children belong to the sequence

    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Frames(11);  // 1.5 s: the mid callback was inserted at 1.5 but moved to 2.5 by the prepend
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Frames(7);  // 2.375 s
    EXPECT_EQ(calls.size(), 1u);
    Frame();  // 2.5 s
    EXPECT_EQ(calls.size(), 2u);
    Frames(20);  // 5 s
    for (const auto& [probe, at] : {std::pair{&a, 1.0}, std::pair{&b, 1.0}, std::pair{&c, 2.0},
                                    std::pair{&d, 1.5}, std::pair{&e, 3.5}, std::pair{&f, 4.25}}) {
        EXPECT_DOUBLE_EQ(probe->startedAt, at);
        EXPECT_FLOAT_EQ(probe->value, 1.0f);
        EXPECT_EQ(probe->completions, 1);
    }
    // Frame 32 lands on 4.0 exactly, so the time text matches: the callback was appended at 3 and
    // moved by one second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "mid", "end " + std::to_string(4.0)}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(ta->IsActive());  // children die with their sequence
}

// A deal: for every card rank k, prepend an interval; for every seat i, join a card at the start
// and prepend another interval. Each prepended interval delays what is already there.
TEST_F(SequenceTest, PrependedIntervalsStaggerJoinedTweens) {
    constexpr int kSeats = 4;
    constexpr float kInterval = 0.05f;
    std::vector<Probe> probes(13 * kSeats);
    std::vector<TweenPtr> cards;
    SequencePtr deal = MakeSequence();
    for (int k = 0; k < 13; ++k) {
        deal->PrependInterval(kInterval);
        for (int i = 0; i < kSeats; ++i) {
            cards.push_back(Step(&probes[k * kSeats + i], 1.0f, 0.3f));
            deal->Join(cards.back());
            deal->PrependInterval(kInterval);
        }
    }
    for (int k = 0; k < 13; ++k) {
        for (int i = 0; i < kSeats; ++i) {
            SCOPED_TRACE(testing::Message() << "card " << k << " seat " << i);
            // A card joins at 0 and then waits through the intervals prepended after it: kSeats -
            // i in its own round and 5 for each later rank. Rank 0 at seat 0 gets 4 + 12 * 5 = 64,
            // and the last card joined gets 1.
            const double expected =
                ((13 - k) * (kSeats + 1) - 1 - i) * static_cast<double>(kInterval);
            EXPECT_NEAR(deal->StartOf(cards[k * kSeats + i].get()), expected, 1e-5);
        }
    }
    // The last seat's highest card comes first; the first seat's lowest card last.
    EXPECT_NEAR(deal->StartOf(cards[12 * kSeats + kSeats - 1].get()), kInterval, 1e-6);
    EXPECT_NEAR(deal->StartOf(cards[0].get()), 64 * kInterval, 1e-5);
    EXPECT_NEAR(deal->Duration(), 64 * kInterval + 0.3f, 1e-5);
}

TEST_F(SequenceTest, JoinAfterAnAppendedIntervalStartsWithTheInterval) {
    Probe pop, fly;
    SequencePtr s = MakeSequence()
                        ->Append(Step(&pop, 1.8f, 0.2f))
                        ->Append(Step(&pop, 1.65f, 0.15f))
                        ->Append(Step(&pop, 1.8f, 0.1f))
                        ->AppendInterval(0.5f);
    TweenPtr flyIn = Step(&fly, 1.0f, 0.65f);
    s->Join(flyIn);
    // The three pops take 0.2 + 0.15 + 0.1 = 0.45, where the interval starts; 0.45 + 0.65 gives
    // 1.1, past the interval's end at 0.95.
    EXPECT_NEAR(s->StartOf(flyIn.get()), 0.45, 1e-6);
    EXPECT_NEAR(s->Duration(), 1.1f, 1e-6);  // the fly-in outlasts the pause
}

TEST_F(SequenceTest, StepsOfOnePropertyRunInOrderEvenWithinOneFrame) {
    for (double dt : {0.05, 1.0}) {
        SCOPED_TRACE(dt);
        Probe scale;
        scale.value = 1.0f;
        MakeSequence()->Append(Step(&scale, 1.4f, 0.1f))->Append(Step(&scale, 1.0f, 0.1f));
        Frame(dt);
        // At 0.05 the first step is halfway from 1 to 1.4. At 1.0 both steps fall into one frame,
        // and the second must be applied last to leave 1.
        EXPECT_FLOAT_EQ(scale.value, dt < 0.1 ? 1.2f : 1.0f);
        Frames(4, dt);
        EXPECT_FLOAT_EQ(scale.value, 1.0f);
        EXPECT_EQ(scale.completions, 2);
    }
}

TEST_F(SequenceTest, CompleteAndKillTrueFinishEverythingKillFalseStops) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        Probe first, second;
        std::vector<int> order;
        int completions = 0;
        int kills = 0;
        SequencePtr s = MakeSequence()
                            ->Append(Step(&first, 2.0f, 1.0f))
                            ->AppendCallback([&] { order.push_back(1); })
                            ->Append(Step(&second, 3.0f, 1.0f))
                            ->AppendCallback([&] { order.push_back(2); })
                            ->OnComplete([&] { ++completions; })
                            ->OnKill([&] { ++kills; });
        Frames(2);
        if (mode == 0) s->Complete();
        if (mode == 1) s->Kill(true);
        if (mode == 2) s->Kill(false);
        Frames(20);
        const bool finished = mode != 2;
        // Two frames are 0.25 s, a quarter of the first step to 2, so Kill(false) leaves 0.5 and
        // the second step untouched.
        EXPECT_FLOAT_EQ(first.value, finished ? 2.0f : 0.5f);
        EXPECT_FLOAT_EQ(second.value, finished ? 3.0f : 0.0f);
        EXPECT_EQ(second.completions, finished ? 1 : 0);
        EXPECT_EQ(order, finished ? (std::vector<int>{1, 2}) : std::vector<int>{});
        EXPECT_EQ(completions, finished ? 1 : 0);
        // OnKill runs once in each mode, so completing also kills the sequence.
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheSequenceOnly) {
    Probe outer, inner;
    TweenPtr child = Step(&outer, 1.0f, 1.0f);
    SequencePtr innerSequence =
        MakeSequence()->AppendInterval(0.25f)->Append(Step(&inner, 1.0f, 0.5f));
    SequencePtr s = MakeSequence()->Append(child)->Join(innerSequence);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
    EXPECT_TRUE(child->IsNested());
    Frames(4);
    EXPECT_FLOAT_EQ(outer.value, 0.5f);  // advanced once per frame, not twice
    // The inner tween starts at 0.25 and lasts 0.5, so at 0.5 s it too is halfway.
    EXPECT_FLOAT_EQ(inner.value, 0.5f);
    child->Complete();  // a nested tween answers to its sequence
    EXPECT_FLOAT_EQ(outer.value, 0.5f);
    EXPECT_TRUE(child->IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(outer.value, 1.0f);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(innerSequence->IsActive());
}

TEST_F(SequenceTest, TimeScaleZeroFreezesTheSequence) {
    Probe probe;
    int completions = 0;
    MakeSequence()->Append(Step(&probe, 1.0f, 0.5f))->OnComplete([&] { ++completions; });
    Frame();
    Time::SetTimeScale(0.0f);
    Frames(10);
    // One frame of 0.125 is a quarter of 0.5 s, and ten frames at scale 0 add nothing. At scale 2
    // a frame counts 0.25, which brings the time to 0.375 and the value to 0.75.
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
    Time::SetTimeScale(2.0f);
    Frame();
    EXPECT_FLOAT_EQ(probe.value, 0.75f);
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Probe probe;
    int calls = 0;
    int completions = 0;
    MakeSequence()
        ->Append(Step(&probe, 1.0f, 0.5f))
        ->AppendCallback([&] { ++calls; })
        ->SetLoops(3)
        ->OnComplete([&] { ++completions; });
    Frames(5);  // 0.625: a quarter into the second loop, from the start value again
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(7);
    EXPECT_FLOAT_EQ(probe.value, 1.0f);
    // Twelve frames are 1.5 s, three loops of 0.5, so the callback at the loop's end has run three
    // times but OnComplete once.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsTheRest) {
    int later = 0;
    SequencePtr s = MakeSequence();
    // The lambda captures s by reference, so s has to stay in scope while frames run. The first
    // two callbacks share the time 0.25: the kill must stop the second one within the same pass.
    s->AppendInterval(0.25f)
        ->AppendCallback([&] { s->Kill(); })
        ->AppendCallback([&] { ++later; })
        ->AppendInterval(0.25f)
        ->AppendCallback([&] { ++later; });
    Frames(8);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(s->IsActive());
    s.reset();
}

// Timeline times are summed in double while durations are floats, so a child placed to end
// with its sequence can land a hair past the sequence's own end: reaching the end must still
// finish it (and so run what its completion starts).
TEST_F(SequenceTest, ChildEndingWithItsSequencesFinishesEvenTwoLevelsDeep) {
    Probe move, turn;
    int innerCompletions = 0;
    SequencePtr outer = MakeSequence()->PrependInterval(0.05f);
    SequencePtr inner = MakeSequence()->OnComplete([&] { ++innerCompletions; });
    // This OnComplete takes the place of the one set by Step, so the completion is counted here
    // again.
    inner->Insert(0.16f, Step(&move, 1.0f, 0.3f)->OnComplete([&] {
        ++move.completions;
        Step(&turn, 1.0f, 0.35f);
    }));
    // Insert takes an absolute time, so inner starts at 0 despite the earlier interval, and the
    // last prepend moves it to 0.05. Its child then ends near 0.51, during the fifth frame,
    // leaving five frames for the 0.35 s turn.
    outer->Insert(0.0f, inner)->PrependInterval(0.05f);
    Frames(10);
    EXPECT_FLOAT_EQ(move.value, 1.0f);
    EXPECT_EQ(move.completions, 1);
    EXPECT_EQ(innerCompletions, 1);
    EXPECT_FALSE(outer->IsActive());
    EXPECT_FLOAT_EQ(turn.value, 1.0f);  // the tween made at the very end ran to its end
    EXPECT_EQ(turn.completions, 1);
}

// Whatever callback fires as a sequence ends, a tween it makes runs like any other.
TEST_F(SequenceTest, TweenMadeByACallbackAtTheEndRuns) {
    const struct {
        const char* name;
        std::function<void(Probe*, std::function<void()>)> build;
    } cases[] = {
        {"tween OnStart", [](Probe* p, auto spawn) { Step(p, 1.0f, 0.25f)->OnStart(spawn); }},
        {"tween OnComplete", [](Probe* p, auto spawn) { Step(p, 1.0f, 0.25f)->OnComplete(spawn); }},
        {"tween OnKill", [](Probe* p, auto spawn) { Step(p, 1.0f, 0.25f)->OnKill(spawn); }},
        {"appended callback",
         [](Probe*, auto spawn) {
             // The callback's time is the double sum of 0.46 and 0.05, while the duration is that
             // sum rounded to float, so the two can differ slightly.
             MakeSequence()->AppendInterval(0.46f)->AppendCallback(spawn)->PrependInterval(0.05f);
         }},
        {"sequence OnComplete",
         [](Probe*, auto spawn) { MakeSequence()->AppendInterval(0.46f)->OnComplete(spawn); }},
        {"sequence OnKill",
         [](Probe*, auto spawn) { MakeSequence()->AppendInterval(0.46f)->OnKill(spawn); }},
        {"callback of a nested sequence",
         [](Probe*, auto spawn) {
             SequencePtr inner = MakeSequence()->AppendInterval(0.46f)->AppendCallback(spawn);
             MakeSequence()->Append(inner)->PrependInterval(0.05f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Instance().Reset();
        Probe source, made;
        // made is held by reference and lives until the case ends. The 10 frames cover 1.25 s: the
        // longest source ends near 0.51, and the spawned tween needs 0.25 more.
        c.build(&source, [&made] { Step(&made, 1.0f, 0.25f); });
        Frames(10);
        EXPECT_FLOAT_EQ(made.value, 1.0f);
        EXPECT_EQ(made.completions, 1);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    }
}

TEST_F(SequenceTest, BuildingAfterTheStartIsRefused) {
    ScopedLogCapture log;
    Probe probe;
    SequencePtr s = MakeSequence()->AppendInterval(1.0f);
    Frame();
    s->Append(Step(&probe, 1.0f, 0.5f));
    // CanBuild refuses before Adopt is reached, so the duration stays and just one warning is
    // logged.
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace platform
