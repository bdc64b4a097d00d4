/*
 * Drives tweens frame by frame through the shared fixture and checks their values and how often
 * their callbacks run. A plain frame lasts 0.125 s, which binary floats hold exactly, so sums of
 * frames hit ends and delays without rounding. The first tests use a tween on a local float to
 * cover completion, killing, time scale, delays and loops. The linked tests add a GameObject and
 * cover its destruction, killing by target, and the punch, shake and rotation tweens. The last
 * ones cover routines that wait for a tween, the release of callbacks and sequences.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"
#include "platform/tween_test_support.h"
#include "platform/tweens.h"

namespace platform {
namespace {

using TweenTest = TweenFixture;

// The tween reads and writes through the pointer, so the float must outlive it. Linear easing
// makes the expected values plain fractions: 0 to 10 over 1 s gives 1.25 a frame.
TweenPtr LinearTo(float* value, float to, float duration) {
    return DOTo([value] { return *value; }, [value](float v) { *value = v; }, to, duration)
        ->SetEase(Ease::Linear);
}

TEST_F(TweenTest, AdvancesFromItsFirstFrameAndCompletesOnce) {
    float value = 0.0f;
    int completions = 0;
    int kills = 0;
    TweenPtr tween =
        LinearTo(&value, 10.0f, 1.0f)->OnComplete([&] { ++completions; })->OnKill([&] { ++kills; });
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);

    Frame();  // made this frame: already advanced by it
    EXPECT_FLOAT_EQ(value, 1.25f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 8.75f);
    EXPECT_TRUE(tween->IsPlaying());
    // The eighth frame brings the time to exactly 1.0 s, which counts as the end.
    Frame();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);

    // Nothing more happens to a finished tween.
    Frames(3);
    // Both return early on a dead tween, so neither counter may move.
    tween->Complete();
    tween->Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // Two frames reach 2.5. A plain kill leaves the value there, while completing jumps to 10
    // first; OnKill runs once either way.
    for (const Case c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete);
        float value = 0.0f;
        int completions = 0;
        int kills = 0;
        TweenPtr tween =
            LinearTo(&value, 10.0f, 1.0f)->OnComplete([&] { ++completions; })->OnKill([&] {
                ++kills;
            });
        Frames(2);
        tween->Kill(c.complete);
        Frames(2);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, KillingInsideItsOwnCallbacksIsSafe) {
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    TweenPtr first = LinearTo(&a, 10.0f, 1.0f);
    first->OnUpdate([&] {
        // Fires in the second frame, at 2.5. The tween is still rendering, so the request is noted
        // and carried out after the callback. That renders the value 10 and calls this again, yet
        // the completion must still count once.
        if (a >= 2.5f) first->Kill(true);
    });
    first->OnComplete([&] { ++completions; });
    TweenPtr second = LinearTo(&b, 10.0f, 1.0f);
    // A kill without completing takes effect at once, so the value stays at its first step of
    // 1.25.
    second->OnUpdate([&] { second->Kill(false); });
    Frames(3);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(b, 1.25f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(TweenTest, TimeScaleScalesTweensUnlessTheyRunOnRealTime) {
    struct Case {
        float scale;
        bool unscaled;
        float after;  // value after 2 frames of 0.125 s on a 0..1 over 1 s tween
    };
    // Two frames are 0.25 s of real time. A scale of 2 makes that 0.5 for a scaled tween, a scale
    // of 0 holds it at its start, and unscaled tweens give 0.25 whatever the scale.
    const Case cases[] = {{0.0f, false, 0.0f},
                          {2.0f, false, 0.5f},
                          {0.0f, true, 0.25f},
                          {2.0f, true, 0.25f},
                          {1.0f, false, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " unscaled=" << c.unscaled);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        float value = 0.0f;
        LinearTo(&value, 1.0f, 1.0f)->SetUpdate(c.unscaled);
        Frames(2);
        EXPECT_FLOAT_EQ(value, c.after);
        // Some cases leave their tween running, and its setter points at `value`, which goes out
        // of scope with this pass.
        TweenManager::Instance().KillAll();
    }
}

TEST_F(TweenTest, RealTimeDelayedCallIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    int real = 0;
    int scaled = 0;
    TweenPtr realCall = DelayedCall(
        0.5f, [&] { ++real; }, true);
    DelayedCall(0.5f, [&] { ++scaled; });
    // Three frames are 0.375 s, just short of the call; the fourth reaches 0.5 s.
    Frames(3);
    EXPECT_EQ(real, 0);
    Frame();
    EXPECT_EQ(real, 1);
    Frames(10);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_FALSE(realCall->IsActive());

    // A time scale of 0 freezes the scaled one until time runs again.
    Time::SetTimeScale(1.0f);
    // The scaled call gained no time while the scale was 0, so it needs the full four frames now.
    Frames(4);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, DelayedCallCanBeCancelledOrForced) {
    int calls = 0;
    TweenPtr cancelled = DelayedCall(0.25f, [&] { ++calls; });
    TweenPtr forced = DelayedCall(5.0f, [&] { calls += 10; });
    cancelled->Kill();
    // Forcing runs the call right here, without a frame, though 5 s had been asked for.
    forced->Kill(true);
    EXPECT_EQ(calls, 10);
    // 50 frames are 6.25 s, past both delays, so a call that was still pending would show up.
    Frames(50);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    float value = 0.0f;
    int starts = 0;
    LinearTo(&value, 10.0f, 1.0f)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    Frames(3);  // 0.375 s
    EXPECT_EQ(starts, 0);
    value = 6.0f;  // moved by someone else before the tween starts
    Frame();       // 0.5 s: starts, at its start value
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half of the way from 6 to 10 is 8. Had the start value been read when the tween was made,
    // this would be 5.
    Frames(4);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    float forever = 0.0f;
    int completions = 0;
    LinearTo(&restart, 1.0f, 0.5f)->SetLoops(2)->OnComplete([&] { ++completions; });
    LinearTo(&yoyo, 1.0f, 0.5f)->SetLoops(2, LoopType::Yoyo);
    TweenPtr endless = LinearTo(&forever, 1.0f, 0.5f)->SetLoops(-1);
    Frames(5);  // 0.625 s: a quarter into the second loop
    // 0.125 s into the second loop of 0.5 s is a quarter: Restart shows 0.25, Yoyo on its way back
    // shows 0.75.
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    EXPECT_EQ(completions, 0);
    Frames(3);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    // The second Yoyo loop runs backwards, so the tween finishes on its start value.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(endless->Duration(), -1.0f);
    Frames(40);
    EXPECT_TRUE(endless->IsActive());
    // 48 frames are 6 s, exactly 12 loops, so the value has just gone back to 0. Completing jumps
    // to the end of the loop now under way, which gives 1.
    endless->Complete();
    EXPECT_FLOAT_EQ(forever, 1.0f);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, IntegerCounterShowsRoundedIntegers) {
    int shown = 0;
    std::vector<int> seen;
    // The getter returns the rounded number last shown, but it is read once at the start, so
    // rounding does not build up from frame to frame.
    DOTo([&] { return shown; },
         [&](int v) {
             shown = v;
             seen.push_back(v);
         },
         10, 1.0f)
        ->SetEase(Ease::Linear);
    Frames(8);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10}));  // 1.25 -> 1, 2.5 -> 3, ...
}

TEST_F(TweenTest, TweenMadeDuringTheUpdateStartsOnTheNextFrame) {
    float first = 0.0f;
    float second = 0.0f;
    // The inner tween is made while the manager is looping, so it waits in the pending list and
    // gets none of this frame's time.
    LinearTo(&first, 1.0f, 0.125f)->OnComplete([&] { LinearTo(&second, 1.0f, 1.0f); });
    Frame();
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
    Frame();
    EXPECT_FLOAT_EQ(second, 0.125f);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndContained) {
    ScopedLogCapture log;
    float value = 0.0f;
    int after = 0;
    LinearTo(&value, 1.0f, 0.25f)->OnComplete([] { throw std::runtime_error("boom"); });
    // Ends in the same frame, after the tween that throws. Its completion shows that the manager's
    // loop went on past the exception.
    LinearTo(&value, 1.0f, 0.25f)->OnComplete([&] { ++after; });
    Frames(2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.CountContaining("boom"), 1);
}

class LinkedTweenTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        object_ = GameObject::Create("plate");
        transform_ = object_->transform();
    }
    GameObject* object_ = nullptr;
    Transform* transform_ = nullptr;
};

TEST_F(LinkedTweenTest, TweenOfADestroyedObjectStopsWithoutCompleting) {
    float value = 0.0f;
    int completions = 0;
    int kills = 0;
    TweenPtr move = DOLocalMove(transform_, glm::vec3(8.0f, 0.0f, 0.0f), 1.0f)
                        ->OnComplete([&] { ++completions; })
                        ->OnKill([&] { ++kills; });
    TweenPtr linked =
        LinearTo(&value, 1.0f, 1.0f)->SetLink(object_)->OnComplete([&] { ++completions; });
    // The interval would end after four frames, well within the ten that follow, so an unlinked
    // sequence would have run its callback.
    SequencePtr sequence = MakeSequence()
                               ->AppendInterval(0.5f)
                               ->AppendCallback([&] { ++completions; })
                               ->SetLink(object_);
    Frames(2);
    // The three tweens are tied to the object in different ways: through the moved transform, by a
    // link, and by a link on a whole sequence. All must die without completing.
    Object::DestroyImmediate(object_);
    Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    // Two frames of progress; nothing may be written after the object is gone.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(linked->IsActive());
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(LinkedTweenTest, KillByTargetFindsTheTweensOfThatTransformOnly) {
    GameObject* other = GameObject::Create("other");
    DOScale(transform_, 2.0f, 1.0f);
    DOLocalMove(transform_, glm::vec3(4.0f), 1.0f);
    TweenPtr untouched = DOScale(other->transform(), 2.0f, 1.0f);
    Frame();
    // The target of these tweens is the Transform, not its GameObject. Both jump to their end
    // values, even though a single frame has passed.
    EXPECT_EQ(TweenManager::Instance().Kill(transform_, true), 2);
    EXPECT_EQ(transform_->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(transform_->localPosition(), glm::vec3(4.0f));
    EXPECT_TRUE(untouched->IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
}

TEST_F(LinkedTweenTest, PunchSwingsAndReturnsToTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
        int loops;
    };
    // Without elasticity the scale must not drop below its start; with full elasticity it swings
    // past it to the other side.
    for (const Case c : {Case{1, 0.0f, 2}, Case{10, 1.0f, 1}}) {
        SCOPED_TRACE(c.vibrato);
        transform_->SetLocalScale(glm::vec3(1.0f));
        float highest = 1.0f;
        float lowest = 1.0f;
        TweenPtr punch =
            DOPunchScale(transform_, glm::vec3(0.35f, 0.35f, 0.0f), 0.5f, c.vibrato, c.elasticity)
                ->SetLoops(c.loops)
                ->OnUpdate([&] {
                    highest = std::max(highest, transform_->localScale().x);
                    lowest = std::min(lowest, transform_->localScale().x);
                });
        // 70 frames of 1/60 s are about 1.17 s, enough for the longer case of two loops of 0.5 s.
        for (int i = 0; i < 70; ++i)
            Frame(1.0 / 60.0);
        EXPECT_FALSE(punch->IsActive());
        EXPECT_GT(highest, 1.2f);
        EXPECT_LE(highest, 1.35f + 1e-5f);
        if (c.elasticity > 0.0f) {
            EXPECT_LT(lowest, 0.9f);
        } else {
            EXPECT_GE(lowest, 1.0f);
        }
        // Compared exactly, since any remainder would add up over repeated punches.
        EXPECT_EQ(transform_->localScale(), glm::vec3(1.0f));
        EXPECT_EQ(transform_->localScale().z, 1.0f);
    }
}

TEST_F(LinkedTweenTest, ShakeStaysWithinStrengthRepeatsForASeedAndEndsAtTheStart) {
    auto run = [&] {
        // Seed and start position are set again for each run; the exact comparison of two paths at
        // the end depends on both.
        Random::Seed(42);
        transform_->SetLocalPosition(glm::vec3(5.0f, 5.0f, 0.0f));
        std::vector<glm::vec3> path;
        DOShakePosition(transform_, 0.5f, glm::vec3(0.0f, 2.0f, 0.0f), 10, 10.0f)->OnUpdate([&] {
            path.push_back(transform_->localPosition());
        });
        // 40 frames of 1/60 s outlast the 0.5 s shake, so its callback is finished with `path`
        // before the lambda returns.
        for (int i = 0; i < 40; ++i)
            Frame(1.0 / 60.0);
        return path;
    };
    const std::vector<glm::vec3> first = run();
    // Must stop the test on failure, because an empty path would make the call to back() below
    // undefined.
    ASSERT_GT(first.size(), 10u);
    float reach = 0.0f;
    for (const glm::vec3& p : first) {
        EXPECT_FLOAT_EQ(p.x, 5.0f);
        EXPECT_LE(std::abs(p.y - 5.0f), 2.0f + 1e-4f);
        reach = std::max(reach, std::abs(p.y - 5.0f));
    }
    // Without this, a shake that never moves would pass the limits above.
    EXPECT_GT(reach, 1.0f);
    EXPECT_EQ(first.back(), glm::vec3(5.0f, 5.0f, 0.0f));
    EXPECT_EQ(run(), first);
}

// Signed difference of two angles in degrees, in (-180, 180].
float AngleBetween(float a, float b) {
    // fmod keeps the sign and stays within one turn, so one correction is enough: 350 against 10
    // gives 340, then -20. This also lets 359.9999 count as close to 0.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

TEST_F(LinkedTweenTest, RotationsTakeTheShortWayOrTurnByTheGivenAngles) {
    transform_->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 350.0f));
    DOLocalRotate(transform_, glm::vec3(0.0f, 0.0f, 10.0f), 1.0f)->SetEase(Ease::Linear);
    Frames(4);  // half way: through 0, not back round through 180
    EXPECT_NEAR(AngleBetween(transform_->localEulerAngles().z, 0.0f), 0.0f, 1e-3f);
    Frames(4);
    EXPECT_NEAR(AngleBetween(transform_->localEulerAngles().z, 10.0f), 0.0f, 1e-3f);

    // Adds to the current 10 degrees instead of aiming at -30, so it ends at -20. The ease does
    // not matter, as only the end is checked.
    DOLocalRotate(transform_, glm::vec3(0.0f, 0.0f, -30.0f), 0.5f, RotateMode::LocalAxisAdd);
    Frames(4);
    EXPECT_NEAR(AngleBetween(transform_->localEulerAngles().z, -20.0f), 0.0f, 1e-3f);
}

// Takes the tween by value, so the suspended coroutine owns a reference to it. `done` is a plain
// pointer and must outlive the routine.
Routine WaitFor(TweenPtr tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST_F(TweenTest, RoutineAwaitingATweenGoesOnOnceItHasEnded) {
    float value = 0.0f;
    bool done = false;
    int host = 0;
    TweenPtr tween = LinearTo(&value, 1.0f, 0.25f);
    RoutineScheduler::Instance().Start(WaitFor(tween, &done), &host);
    // Routines resume before tweens advance. A tween that ends in one frame is therefore noticed
    // by its waiting routine in the next, which is why the second frame still expects false.
    auto frame = [] {
        Time::BeginFrame(0.125);
        RoutineScheduler::Instance().ResumeFrame();
        TweenManager::Instance().Update();
    };
    frame();
    frame();  // the tween ends in this frame's tween update
    EXPECT_FALSE(done);
    frame();
    EXPECT_TRUE(done);

    bool killedDone = false;
    TweenPtr killed = LinearTo(&value, 1.0f, 5.0f);
    RoutineScheduler::Instance().Start(WaitFor(killed, &killedDone), &host);
    // Waiting ends on death of any kind, so a kill without completion must also let the routine go
    // on.
    killed->Kill();
    frame();
    EXPECT_TRUE(killedDone);
}

TEST_F(TweenTest, DeadTweenLetsGoOfCallbacksThatHoldIt) {
    std::weak_ptr<Tween> watch;
    {
        SequencePtr s = MakeSequence()->AppendInterval(0.125f);
        // Both lambdas hold the sequence that owns them, a cycle that reference counting alone
        // cannot free. It is broken when the manager drops the dead sequence and calls Release.
        s->AppendCallback([s] {})->OnComplete([s] {});
        watch = s;
    }
    Frames(2);
    EXPECT_TRUE(watch.expired());
}

TEST_F(LinkedTweenTest, SequenceSkipsAChildWhoseObjectIsDestroyed) {
    GameObject* other = GameObject::Create("other");
    int completions = 0;
    int afterwards = 0;
    TweenPtr doomed = DOScale(transform_, 2.0f, 1.0f)->OnComplete([&] { ++completions; });
    // The first two scales run side by side for 1 s and the callback follows. Losing one child
    // after 0.25 s must not stop the other or hold back the callback; 12 frames, 1.5 s in all,
    // leave time for both.
    MakeSequence()
        ->Append(doomed)
        ->Join(DOScale(other->transform(), 3.0f, 1.0f))
        ->AppendCallback([&] { ++afterwards; });
    Frames(2);
    Object::DestroyImmediate(object_);
    Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(doomed->IsActive());
    EXPECT_EQ(other->transform()->localScale(), glm::vec3(3.0f));
    EXPECT_EQ(afterwards, 1);
}

}  // namespace
}  // namespace platform
