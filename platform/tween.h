#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/ease.h"
#include "platform/object.h"
#include "platform/weak_ref.h"

namespace platform {

class Tween;
class Sequence;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A value animated over time. Made by the factories of tweens.h (or MakeSequence) and driven by
// the TweenManager from the frame it is made on: its first frame update already advances it.
// Start values are read when the tween starts, that is after its delay.
//
// Lifetime: a tween is active until it completes or is killed; the manager then drops it. A
// tween bound to an object (SetLink, SetTarget, or the transform of a transform tween) is killed
// without completing once that object is destroyed. Setters return the tween for chaining:
//   DOScale(t, 1.0f, 0.2f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease);
    // Seconds before it starts (before start values are read).
    TweenPtr SetDelay(float seconds);
    // Number of times it plays; -1 repeats forever (a single play inside a sequence). Set it
    // before adding the tween to a sequence.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances by real time, regardless of the time scale.
    TweenPtr SetUpdate(bool unscaled);
    // Dies (without completing) when `object` is destroyed.
    TweenPtr SetLink(Object* object);
    // The object Kill(target) finds it by; it is also linked to it.
    TweenPtr SetTarget(Object* target);

    // When it starts, after its delay.
    TweenPtr OnStart(std::function<void()> callback);
    // After every update of its value.
    TweenPtr OnUpdate(std::function<void()> callback);
    // Once, when it reaches its end (or is completed by Complete or Kill(true)).
    TweenPtr OnComplete(std::function<void()> callback);
    // Once, when it dies in any way (after its completion, if it completed).
    TweenPtr OnKill(std::function<void()> callback);

    // Stops it. With `complete` it first jumps to its end and runs its completion (a tween
    // nested in a sequence is only stopped: completing is its sequence's business). Safe inside
    // its own callbacks. Nothing happens to a tween that is no longer active.
    void Kill(bool complete = false);
    // Jumps to the end, runs the completion, and kills it. A tween with infinite loops ends at
    // the end of its current loop. Does nothing to a tween nested in a sequence (its sequence
    // decides) or to one no longer active.
    void Complete();

    // Not killed yet (completing kills it, unless it is nested in a sequence).
    bool IsActive() const { return !killed_; }
    // Active and not yet at its end.
    bool IsPlaying() const { return !killed_ && !completed_; }
    bool IsComplete() const { return completed_; }
    // Past its delay (start values have been read).
    bool IsStarted() const { return started_; }
    // Driven by a sequence instead of the manager.
    bool IsNested() const { return nested_; }

    // Length without the delay; with loops, -1 when it loops forever.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    bool IsUnscaled() const { return unscaled_; }
    // Seconds it has been advanced by, delay included.
    double Elapsed() const { return elapsed_; }
    const Object* Target() const { return target_; }

protected:
    explicit Tween(float duration, Ease ease = kDefaultEase);

    // Reads the start values; called once, when it starts.
    virtual void Startup() {}
    // Shows the state at `position` seconds into a loop (0..duration; Yoyo already folded in).
    virtual void Render(double position, int loop);
    // Shows the value at eased progress (value tweens).
    virtual void Apply(float eased) { (void)eased; }
    // After it has been marked dead (sequences kill their children here).
    virtual void OnKilled() {}
    // Lets go of callbacks and children once the manager has dropped the dead tween, so that a
    // callback holding its own tween does not keep it alive forever.
    virtual void Release();

    void SetDurationInternal(float duration) { duration_ = duration; }
    // Runs a callback so that no exception leaves it.
    static void Invoke(const std::function<void()>& callback, const char* what);

private:
    friend class TweenManager;
    friend class Sequence;

    // One frame of the manager; false once dead.
    bool Advance(float delta);
    // Shows the state `time` seconds after it was made (delay included).
    void Goto(double time, bool forceEnd);
    // Runs a step of its own (reading or writing values); a throw kills the tween.
    template <class F>
    bool Guard(F&& step, const char* what);
    bool LinkAlive() const { return !linked_ || link_.Get() != nullptr; }

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool unscaled_ = false;
    bool linked_ = false;
    WeakRef<Object> link_;
    const Object* target_ = nullptr;

    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;

    double elapsed_ = 0.0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    int rendering_ = 0;
    bool completeRequested_ = false;
};

// Lets a routine wait for a tween: `co_await tween;` goes on once it has died (completed or
// killed), or, for a tween nested in a sequence, once it has reached its end. A null tween
// does not wait. Found by routine.h through argument-dependent lookup.
template <class T>
requires std::derived_from<T, Tween>
bool PollDone(const std::shared_ptr<T>& tween) {
    return !tween || !tween->IsActive() || (tween->IsNested() && tween->IsComplete());
}

}  // namespace platform
