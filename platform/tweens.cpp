/*
 * Builds the tweens that move, turn, scale, punch, shake and fade objects. A factory creates a
 * tween object that holds either a getter and setter or a transform pointer, and Register hands it
 * to TweenManager, which drives it from then on. The start value is read in Startup, not in the
 * factory, so changes made between creation and start are respected. After that, Apply or Render
 * computes the value for the current moment from that stored start and writes it, so rounding does
 * not build up from frame to frame. A null transform yields an already killed tween instead of a
 * null pointer.
 */
#include "platform/tweens.h"

#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"

namespace platform {

namespace {

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    // The factor is not clamped, so an ease that goes beyond 0..1 overshoots the end value.
    return from + (to - from) * t;
}

// As a non-template overload this wins over the template for int, which would otherwise cut the
// fraction off. Going from 0 to 5 at t = 0.5 gives 2.5, shown as 3.
int Interpolate(int from, int to, float t) {
    // Widening to double before subtracting keeps the difference from overflowing when the two
    // ends are far apart, and holds every int exactly.
    const double value = from + (static_cast<double>(to) - from) * t;
    return static_cast<int>(std::lround(value));
}

// Component-wise blending would leave the quaternion off unit length, so rotations get their own
// overload. glm::slerp negates one end when needed to take the shorter arc.
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);
}

// Any value read and written through functions.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

protected:
    // Without a getter the start equals the end, so the value stays constant. Missing relies on
    // both functions being allowed to be empty.
    void Startup() override { from_ = get_ ? get_() : to_; }
    void Apply(float eased) override {
        // The overload is chosen by T: rounded for int, slerp for quaternions, linear for the
        // rest.
        if (set_) set_(Interpolate(from_, to_, eased));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T to_;
    T from_{};
};

// Maps an angle to the same direction in the range above -180 up to and including 180. For
// example, 350 becomes -10, 540 becomes 180, and -180 becomes 180.
float WrapDegrees180(float degrees) {
    // fmod keeps the sign of its input, so the remainder lies between -360 and 360 and a single
    // correction below is enough.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Euler rotation of a transform, world or local, interpolated per axis.
class EulerTween final : public Tween {
public:
    EulerTween(Transform* transform, bool local, glm::vec3 to, float duration, RotateMode mode)
        : Tween(duration), transform_(transform), local_(local), to_(to), mode_(mode) {}

protected:
    void Startup() override {
        // Kept as a quaternion as well as in Euler form, because LocalAxisAdd turns from the exact
        // start rotation and not from a converted one.
        startRotation_ = local_ ? transform_->localRotation() : transform_->rotation();
        from_ = Transform::QuatToEuler(startRotation_);
        switch (mode_) {
            case RotateMode::Fast:
                // The difference is wrapped per axis: from 350 to 10 the raw change is -340, which
                // becomes +20, so the object turns 20 degrees forward.
                change_ =
                    glm::vec3(WrapDegrees180(to_.x - from_.x), WrapDegrees180(to_.y - from_.y),
                              WrapDegrees180(to_.z - from_.z));
                break;
            case RotateMode::FastBeyond360:
                // Not wrapped, so full turns survive: from 0 to 720 makes two whole revolutions.
                change_ = to_ - from_;
                break;
            case RotateMode::LocalAxisAdd:
                // The given angles are themselves the change; from_ plays no part in this mode.
                change_ = to_;
                break;
        }
    }
    void Apply(float eased) override {
        // Multiplying on the right applies the added turn in the frame of the start rotation,
        // about the object's own axes. The other modes rebuild the whole rotation from
        // interpolated angles.
        const glm::quat rotation = mode_ == RotateMode::LocalAxisAdd
                                       ? startRotation_ * Transform::EulerToQuat(change_ * eased)
                                       : Transform::EulerToQuat(from_ + change_ * eased);
        if (local_) {
            transform_->SetLocalRotation(rotation);
        } else {
            transform_->SetRotation(rotation);
        }
    }

private:
    Transform* transform_;
    bool local_;
    glm::vec3 to_;
    RotateMode mode_;
    // The glm constructor takes w first, so this is the identity until Startup replaces it.
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 from_{0.0f};
    glm::vec3 change_{0.0f};
};

// Offsets from the start value along a path of points, each leg eased on its own; the last
// point is always zero, so the tween ends where it began. Used by punch and shake.
class OffsetPathTween final : public Tween {
public:
    // Selects which property Startup reads and Show writes; the two switches must cover the same
    // channels.
    enum class Channel { LocalPosition, LocalScale, LocalRotation };

    // Points and legs must have the same length, one leg per point. Legs are relative weights, not
    // seconds; OffsetAt scales their sum to the duration.
    OffsetPathTween(Transform* transform, Channel channel, std::vector<glm::vec3> points,
                    std::vector<float> legs, float duration, Ease ease)
        : Tween(duration, ease),
          transform_(transform),
          channel_(channel),
          points_(std::move(points)),
          ends_(std::move(legs)) {
        // Leg lengths become end times.
        float sum = 0.0f;
        // Running sums turn legs of 1, 2, 3 into ends of 1, 3, 6, so the last entry is the total
        // weight.
        for (float& end : ends_) {
            sum += end;
            end = sum;
        }
    }

protected:
    // Captures the resting value that all offsets are added to. Only the member for the chosen
    // channel is filled.
    void Startup() override {
        switch (channel_) {
            case Channel::LocalPosition:
                base_ = transform_->localPosition();
                break;
            case Channel::LocalScale:
                base_ = transform_->localScale();
                break;
            case Channel::LocalRotation:
                baseRotation_ = transform_->localRotation();
                break;
        }
    }

    // Overrides Render rather than Apply because the path needs the plain position: the ease is
    // applied inside each leg, not across the whole tween. The loop number is unused, so the
    // offset depends on the position alone.
    void Render(double position, int loop) override {
        (void)loop;
        Show(OffsetAt(static_cast<float>(position)));
    }

private:
    // Finds the leg that contains the given time and eases between its two points. With ends 1, 3,
    // 6 and a duration of 1.2, time 0.4 scales to 2, which is leg 1 at t = 0.5; OutQuad makes that
    // 0.75 of the way from point 0 to point 1.
    glm::vec3 OffsetAt(float time) const {
        const float duration = Duration(false);
        // Returning an exact zero at the end makes the object land on its start value without
        // rounding error. The other checks prevent a division by zero and a read from an empty
        // ends_.
        if (points_.empty() || duration <= 0.0f || time >= duration) return glm::vec3(0.0f);
        const float scaled = time / duration * ends_.back();
        std::size_t leg = 0;
        // The bound stops at the last leg, even if rounding pushes the scaled time slightly past
        // the final end.
        while (leg + 1 < ends_.size() && scaled > ends_[leg])
            ++leg;
        const float legStart = leg == 0 ? 0.0f : ends_[leg - 1];
        const float legLength = ends_[leg] - legStart;
        // A leg of zero length counts as finished, which avoids dividing by zero.
        const float t = legLength > 0.0f ? (scaled - legStart) / legLength : 1.0f;
        // The first leg starts from no offset, since the path does not store its starting point.
        const glm::vec3 from = leg == 0 ? glm::vec3(0.0f) : points_[leg - 1];
        return from + (points_[leg] - from) * Evaluate(GetEase(), t);
    }

    void Show(glm::vec3 offset) {
        switch (channel_) {
            case Channel::LocalPosition:
                transform_->SetLocalPosition(base_ + offset);
                break;
            case Channel::LocalScale:
                transform_->SetLocalScale(base_ + offset);
                break;
            case Channel::LocalRotation:
                // A zero offset writes the stored rotation itself, so the end is exact and skips
                // the Euler conversion and multiplication.
                transform_->SetLocalRotation(offset == glm::vec3(0.0f)
                                                 ? baseRotation_
                                                 : baseRotation_ * Transform::EulerToQuat(offset));
                break;
        }
    }

    Transform* transform_;
    Channel channel_;
    // Offsets from the base value, where points_[i] is reached at ends_[i].
    std::vector<glm::vec3> points_;
    std::vector<float> ends_;
    glm::vec3 base_{0.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Number of legs for a punch or shake: vibrato times duration, cut to a whole number and kept
// within 2..1000. Vibrato 10 over 0.5 seconds gives 5; over 0.1 seconds it gives 1, raised to 2.
// Two is the least that allows one leg out and one back, and Shake divides by swings - 1.
int Swings(int vibrato, float duration) {
    // Negative inputs count as zero and so end at the minimum of two.
    const float count = static_cast<float>(std::max(0, vibrato)) * std::max(0.0f, duration);
    // The cap is applied while still a float, because converting an out-of-range float to int is
    // undefined.
    return std::max(2, static_cast<int>(std::min(count, 1000.0f)));
}

// What a transform factory returns for a null transform: already dead, so chained setters and
// awaits behave, and nothing is touched.
TweenPtr Missing(const char* what) {
    Log::Warning(std::string(what) + ": no transform given; the tween does nothing");
    // Has no getter, setter or target and is never passed to the manager; it exists only to give
    // callers a valid pointer.
    auto tween = std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.0f, 0.0f);
    tween->Kill(false);
    return tween;
}

// Shared last step of the factories. Returns the same object the manager was given, so setters
// chained by the caller affect the running tween. With a null target the tween stays unbound and
// the caller must tie it to an owner if it needs one.
template <class T>
TweenPtr Register(std::shared_ptr<T> tween, Object* target) {
    if (target != nullptr) tween->SetTarget(target);
    TweenManager::Instance().Add(tween);
    return tween;
}

// Builds a path that alternates between the punch direction and its opposite while shrinking. Five
// swings at elasticity 1 visit 1, -0.8, 0.6 and -0.4 times the punch, then 0. Their legs weigh 1
// to 5 out of 15, so over 0.5 seconds the first takes about 0.03 seconds and the last about 0.17.
TweenPtr Punch(Transform* transform, OffsetPathTween::Channel channel, glm::vec3 punch,
               float duration, int vibrato, float elasticity) {
    if (transform == nullptr) return Missing("Punch");
    const int swings = Swings(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points;
    std::vector<float> legs;
    for (int i = 0; i < swings; ++i) {
        // Later swings are smaller and slower.
        legs.push_back(static_cast<float>(i + 1));
        // The closing zero point makes the last leg glide back to rest.
        if (i == swings - 1) {
            points.emplace_back(0.0f);
        } else {
            const float fade = static_cast<float>(swings - i) / static_cast<float>(swings);
            // Even swings go the punch way and odd ones the opposite way. Elasticity scales only
            // the odd ones; at 0 they return to the start value without passing it.
            points.push_back(i % 2 == 0 ? punch * fade : -punch * fade * elasticity);
        }
    }
    auto tween = std::make_shared<OffsetPathTween>(transform, channel, std::move(points),
                                                   std::move(legs), duration, Ease::OutQuad);
    return Register(std::move(tween), transform);
}

// Builds a path of random offsets with legs of equal length, the last of which returns to zero.
// The null check comes before the first Random call, so a missing transform does not advance the
// random sequence.
TweenPtr Shake(Transform* transform, OffsetPathTween::Channel channel, float duration,
               glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (transform == nullptr) return Missing("Shake");
    const int swings = Swings(vibrato, duration);
    // Share of the strength that may be lost at random: 90 gives 0.5, so each jump has 0.5 to 1
    // times the strength, while 0 keeps full strength.
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // Each axis picks its first direction independently, so the shake is not tied to one diagonal.
    glm::vec3 sign(Random::Value() < 0.5f ? -1.0f : 1.0f, Random::Value() < 0.5f ? -1.0f : 1.0f,
                   Random::Value() < 0.5f ? -1.0f : 1.0f);
    std::vector<glm::vec3> points;
    std::vector<float> legs(static_cast<std::size_t>(swings), 1.0f);
    for (int i = 0; i < swings; ++i) {
        if (i == swings - 1) {
            points.emplace_back(0.0f);
            break;
        }
        // With five swings the factors are 1, 0.75, 0.5 and 0.25 before the final zero. The
        // divisor is at least 1 because Swings returns at least 2.
        const float fade =
            fadeOut ? static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1) : 1.0f;
        glm::vec3 size(Random::Range(1.0f - spread, 1.0f), Random::Range(1.0f - spread, 1.0f),
                       Random::Range(1.0f - spread, 1.0f));
        points.push_back(strength * sign * size * fade);
        sign = -sign;  // each jump goes the other way
    }
    auto tween = std::make_shared<OffsetPathTween>(transform, channel, std::move(points),
                                                   std::move(legs), duration, Ease::OutQuad);
    return Register(std::move(tween), transform);
}

}  // namespace

namespace detail {

// These overloads let the DOTo template in the header reach ValueTween, which is private to this
// source file. The value type picks the overload, and none of them sets a target.
TweenPtr MakeValueTween(std::function<float()> get, std::function<void(float)> set, float to,
                        float duration) {
    return Register(
        std::make_shared<ValueTween<float>>(std::move(get), std::move(set), to, duration), nullptr);
}
TweenPtr MakeValueTween(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                        glm::vec2 to, float duration) {
    return Register(
        std::make_shared<ValueTween<glm::vec2>>(std::move(get), std::move(set), to, duration),
        nullptr);
}
TweenPtr MakeValueTween(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                        glm::vec3 to, float duration) {
    return Register(
        std::make_shared<ValueTween<glm::vec3>>(std::move(get), std::move(set), to, duration),
        nullptr);
}
// All four components are interpolated alike, so a colour's alpha changes along with its other
// channels.
TweenPtr MakeValueTween(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                        glm::vec4 to, float duration) {
    return Register(
        std::make_shared<ValueTween<glm::vec4>>(std::move(get), std::move(set), to, duration),
        nullptr);
}
// Rounding applies only to the value shown; each step is computed from the stored start, so slow
// counters do not get stuck between integers.
TweenPtr MakeValueTween(std::function<int()> get, std::function<void(int)> set, int to,
                        float duration) {
    return Register(std::make_shared<ValueTween<int>>(std::move(get), std::move(set), to, duration),
                    nullptr);
}

}  // namespace detail

namespace {

// Common path for tweens that read and write one transform property. The lambdas hold the raw
// pointer but do not use it until the tween runs, so callers may build them before the null check
// here. Registering the transform as target ties the tween to it.
template <class T>
TweenPtr TransformValue(Transform* transform, std::function<T()> get, std::function<void(T)> set,
                        T to, float duration) {
    if (transform == nullptr) return Missing("Transform tween");
    return Register(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration),
                    transform);
}

}  // namespace

TweenPtr DOMove(Transform* transform, glm::vec3 to, float duration) {
    return TransformValue<glm::vec3>(
        transform, [transform] { return transform->position(); },
        [transform](glm::vec3 v) { transform->SetPosition(v); }, to, duration);
}

TweenPtr DOLocalMove(Transform* transform, glm::vec3 to, float duration) {
    return TransformValue<glm::vec3>(
        transform, [transform] { return transform->localPosition(); },
        [transform](glm::vec3 v) { transform->SetLocalPosition(v); }, to, duration);
}

TweenPtr DOLocalMoveY(Transform* transform, float to, float duration) {
    return TransformValue<float>(
        transform, [transform] { return transform->localPosition().y; },
        [transform](float y) {
            // Reads the position afresh on each write and replaces only y, so x and z can be
            // changed by other code or another tween meanwhile.
            glm::vec3 p = transform->localPosition();
            p.y = y;
            transform->SetLocalPosition(p);
        },
        to, duration);
}

TweenPtr DOAnchorPos(RectTransform* transform, glm::vec2 to, float duration) {
    return TransformValue<glm::vec2>(
        transform, [transform] { return transform->anchoredPosition(); },
        [transform](glm::vec2 v) { transform->SetAnchoredPosition(v); }, to, duration);
}

TweenPtr DOAnchorPosY(RectTransform* transform, float to, float duration) {
    return TransformValue<float>(
        transform, [transform] { return transform->anchoredPosition().y; },
        [transform](float y) {
            // As in DOLocalMoveY, the current x is kept so that it can be animated separately.
            glm::vec2 p = transform->anchoredPosition();
            p.y = y;
            transform->SetAnchoredPosition(p);
        },
        to, duration);
}

// Works on the world rotation; DOLocalRotate differs only in the flag that makes EulerTween use
// the local one.
TweenPtr DORotate(Transform* transform, glm::vec3 euler, float duration, RotateMode mode) {
    if (transform == nullptr) return Missing("Rotate");
    return Register(std::make_shared<EulerTween>(transform, false, euler, duration, mode),
                    transform);
}

TweenPtr DOLocalRotate(Transform* transform, glm::vec3 euler, float duration, RotateMode mode) {
    if (transform == nullptr) return Missing("Rotate");
    return Register(std::make_shared<EulerTween>(transform, true, euler, duration, mode),
                    transform);
}

// Blends whole rotations instead of separate angles, so unlike DORotate it cannot make more than
// half a turn.
TweenPtr DORotateQuaternion(Transform* transform, glm::quat to, float duration) {
    return TransformValue<glm::quat>(
        transform, [transform] { return transform->rotation(); },
        [transform](glm::quat q) { transform->SetRotation(q); }, to, duration);
}

TweenPtr DOLocalRotateQuaternion(Transform* transform, glm::quat to, float duration) {
    return TransformValue<glm::quat>(
        transform, [transform] { return transform->localRotation(); },
        [transform](glm::quat q) { transform->SetLocalRotation(q); }, to, duration);
}

TweenPtr DOScale(Transform* transform, glm::vec3 to, float duration) {
    return TransformValue<glm::vec3>(
        transform, [transform] { return transform->localScale(); },
        [transform](glm::vec3 v) { transform->SetLocalScale(v); }, to, duration);
}

// Uses the same factor on all three axes.
TweenPtr DOScale(Transform* transform, float to, float duration) {
    return DOScale(transform, glm::vec3(to), duration);
}

TweenPtr DOPunchScale(Transform* transform, glm::vec3 punch, float duration, int vibrato,
                      float elasticity) {
    return Punch(transform, OffsetPathTween::Channel::LocalScale, punch, duration, vibrato,
                 elasticity);
}

TweenPtr DOPunchPosition(Transform* transform, glm::vec3 punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(transform, OffsetPathTween::Channel::LocalPosition, punch, duration, vibrato,
                 elasticity);
}

TweenPtr DOShakePosition(Transform* transform, float duration, glm::vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    return Shake(transform, OffsetPathTween::Channel::LocalPosition, duration, strength, vibrato,
                 randomness, fadeOut);
}

// The single strength is spread to all three axes, each of which still gets its own random size
// and direction.
TweenPtr DOShakePosition(Transform* transform, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
    return DOShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenPtr DOShakeRotation(Transform* transform, float duration, glm::vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    return Shake(transform, OffsetPathTween::Channel::LocalRotation, duration, strength, vibrato,
                 randomness, fadeOut);
}

TweenPtr DOShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
    return DOShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenPtr DOShakeScale(Transform* transform, float duration, glm::vec3 strength, int vibrato,
                      float randomness, bool fadeOut) {
    return Shake(transform, OffsetPathTween::Channel::LocalScale, duration, strength, vibrato,
                 randomness, fadeOut);
}

TweenPtr DOShakeScale(Transform* transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    return DOShakeScale(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// A sequence made of an empty interval followed by the callback. No target or link is set, so a
// callback that uses an object needs the caller to bind the tween to it.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    return MakeSequence()
        ->AppendInterval(delay)
        ->AppendCallback(std::move(callback))
        ->SetUpdate(unscaled);
}

// Built on DOTo instead of TransformValue, since a canvas group is not passed as a transform.
TweenPtr DOFade(CanvasGroup* group, float to, float seconds) {
    // Both lambdas check this reference before each use, so a read or write after the group is
    // gone does nothing harmful: the getter yields 0 and the setter skips.
    WeakRef<CanvasGroup> ref(group);
    return DOTo([ref] { return ref ? ref->alpha() : 0.0f; },
                [ref](float a) {
                    if (ref) ref->SetAlpha(a);
                },
                to, seconds)
        ->SetLink(group);
}

}  // namespace platform
