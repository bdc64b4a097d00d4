/*
 * Runs a tween's life from start to death. Advance adds frame time to elapsed_ and hands the total
 * to Goto, which waits out the delay, starts the tween once, folds the time into a loop and a
 * position, renders, and then completes and kills it at the end. Complete and Kill(true) take the
 * same path with a forced end, so values and callbacks come out in the same order. The flags
 * started_, completed_ and killed_ decide which steps may still run.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/log.h"

namespace platform {

// Negative, infinite and NaN durations become 0, which Goto treats as ending on the first render.
Tween::Tween(float duration, Ease ease)
    : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f), ease_(ease) {}

Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (!started_) delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (!started_) {
        // Any negative count means forever and is stored as -1; 0 is raised to 1.
        loops_ = loops < 0 ? -1 : std::max(1, loops);
        loopType_ = type;
    }
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetLink(Object* object) {
    // Kept apart from link_, so that a tween never linked differs from one whose object is gone.
    // Passing null removes the link.
    linked_ = object != nullptr;
    link_ = WeakRef<Object>(object);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
    target_ = target;
    // A null target clears target_ but leaves an earlier link in place.
    if (target != nullptr) SetLink(target);
    return shared_from_this();
}

TweenPtr Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return -1.0f;
    return duration_ * static_cast<float>(loops_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !nested_) {
        Complete();
        return;
    }
    // Set before OnKilled and the callback, so a Kill from inside either returns at once.
    killed_ = true;
    OnKilled();
    // Moved out first: the callback runs once, and may drop the last reference to a lambda.
    auto onKill = std::move(onKill_);
    onKill_ = nullptr;
    Invoke(onKill, "OnKill");
}

void Tween::Complete() {
    if (killed_ || nested_) return;
    if (rendering_ > 0) {
        // Called from inside one of its own callbacks: finish once that update is done.
        completeRequested_ = true;
        return;
    }
    // With a dead link the end value is not rendered, as it could write to a destroyed object; the
    // tween is just killed.
    if (!completed_ && LinkAlive()) Goto(elapsed_, true);
    Kill(false);
}

void Tween::Release() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

bool Tween::Advance(float delta) {
    if (killed_) return false;
    if (!LinkAlive()) {
        Kill(false);
        return false;
    }
    elapsed_ += delta;
    Goto(elapsed_, false);
    return !killed_;
}

void Tween::Goto(double time, bool forceEnd) {
    if (killed_) return;
    if (!forceEnd && !started_ && time < delay_) return;
    // Above 0 while own steps or callbacks run. Complete then defers itself and the manager's
    // Compact keeps the tween, so each way out must count down again.
    ++rendering_;
    if (!started_) {
        started_ = true;
        if (!Guard([this] { Startup(); }, "start")) {
            --rendering_;
            return;
        }
        auto onStart = std::move(onStart_);
        onStart_ = nullptr;
        Invoke(onStart, "OnStart");
        if (killed_) {
            --rendering_;
            return;
        }
    }

    // A forced end during the delay gives a negative difference, hence the clamp to 0.
    const double local = std::max(0.0, time - delay_);
    int loop = 0;
    double position = 0.0;
    bool ended = false;
    // Dividing by the duration is impossible here, so it ends at once, even when set to loop
    // forever.
    if (duration_ <= 0.0f) {
        ended = true;
        loop = std::max(0, loops_ - 1);
    } else if (loops_ == 1) {
        // The usual single play needs no loop arithmetic.
        ended = forceEnd || local >= duration_;
        position = ended ? static_cast<double>(duration_) : local;
    } else {
        // With a duration of 0.5 and a local time of 0.625, one loop is done and the position is
        // 0.125.
        const double loopsDone = std::floor(local / duration_);
        if (forceEnd) {
            ended = true;
            // The cap keeps the conversion to int in range for endless tweens.
            loop = loops_ > 0 ? loops_ - 1 : static_cast<int>(std::min(loopsDone, 1e9));
            position = duration_;
        } else if (loops_ > 0 && local >= static_cast<double>(duration_) * loops_) {
            ended = true;
            loop = loops_ - 1;
            position = duration_;
        } else {
            loop = static_cast<int>(std::min(loopsDone, 1e9));
            position =
                std::clamp(local - loopsDone * duration_, 0.0, static_cast<double>(duration_));
        }
    }
    // Odd loops run backwards: position 0.125 of 0.5 becomes 0.375, and a Yoyo of two loops ends
    // where it began.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) position = duration_ - position;

    if (!Guard([&] { Render(position, loop); }, "update")) {
        --rendering_;
        return;
    }
    if (!killed_ && onUpdate_) {
        const auto onUpdate = onUpdate_;  // a copy: the callback may replace itself
        Invoke(onUpdate, "OnUpdate");
    }
    --rendering_;
    if (killed_) return;

    if (completeRequested_ && !ended) {
        completeRequested_ = false;
        // Renders again at the end, so OnUpdate also runs once more, this time with the final
        // value.
        Goto(time, true);
        if (!nested_) Kill(false);
        return;
    }
    completeRequested_ = false;
    if (!ended) {
        completed_ = false;  // a sequence rewound it for its next loop
        return;
    }
    if (completed_) return;
    // Set before OnComplete runs, so a Complete call from inside it skips Goto and does not
    // complete twice.
    completed_ = true;
    if (nested_) {
        // A looping sequence completes its children once per loop.
        const auto onComplete = onComplete_;
        Invoke(onComplete, "OnComplete");
        return;
    }
    auto onComplete = std::move(onComplete_);
    onComplete_ = nullptr;
    Invoke(onComplete, "OnComplete");
    Kill(false);
}

void Tween::Render(double position, int loop) {
    (void)loop;
    // A zero duration shows the end value.
    const float progress = duration_ > 0.0f ? static_cast<float>(position / duration_) : 1.0f;
    Apply(Evaluate(ease_, progress));
}

// Unlike Invoke, which logs a throwing callback and lets the tween go on, a failed step kills the
// tween, since its values can no longer be relied on.
template <class F>
bool Tween::Guard(F&& step, const char* what) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween ") + what + " failed, tween killed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween ") + what + " failed, tween killed");
    }
    Kill(false);
    return false;
}

void Tween::Invoke(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween ") + what + " callback failed");
    }
}

}  // namespace platform
