#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween.h"

namespace platform {

class Transform;
class RectTransform;

// How an Euler rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // each axis the short way round (at most 180 degrees)
    FastBeyond360,  // each axis exactly from its start angle to the end angle given
    LocalAxisAdd,   // the angles given are added to the start rotation (a relative turn)
};

// Transform tweens. Each is bound to its transform (Kill(transform) finds it; it dies with it)
// and reads its start value when it starts.
TweenPtr DOMove(Transform* transform, glm::vec3 to, float duration);
TweenPtr DOLocalMove(Transform* transform, glm::vec3 to, float duration);
TweenPtr DOLocalMoveY(Transform* transform, float to, float duration);
TweenPtr DOAnchorPos(RectTransform* transform, glm::vec2 to, float duration);
TweenPtr DOAnchorPosY(RectTransform* transform, float to, float duration);
// Euler degrees, interpolated per axis.
TweenPtr DORotate(Transform* transform, glm::vec3 euler, float duration,
                  RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* transform, glm::vec3 euler, float duration,
                       RotateMode mode = RotateMode::Fast);
// Spherical interpolation along the shorter arc.
TweenPtr DORotateQuaternion(Transform* transform, glm::quat to, float duration);
TweenPtr DOLocalRotateQuaternion(Transform* transform, glm::quat to, float duration);
TweenPtr DOScale(Transform* transform, glm::vec3 to, float duration);
TweenPtr DOScale(Transform* transform, float to, float duration);

// Punch: swings from the start value towards start + punch and back, `vibrato` swings per
// second (at least one), each return overshooting by `elasticity` (0..1) of the swing, and
// ends exactly on the start value. Ease OutQuad per swing unless set.
TweenPtr DOPunchScale(Transform* transform, glm::vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
TweenPtr DOPunchPosition(Transform* transform, glm::vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
// Shake: jumps between random offsets within `strength` (per axis), `vibrato` per second, each
// going the other way from the last; `randomness` (0..180) varies their size; with `fadeOut`
// they shrink towards the end. Ends exactly on the start value. Offsets are drawn from Random
// when the tween is made.
TweenPtr DOShakePosition(Transform* transform, float duration, glm::vec3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakePosition(Transform* transform, float duration, float strength = 1.0f,
                         int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
// Strength in Euler degrees, applied to the local rotation.
TweenPtr DOShakeRotation(Transform* transform, float duration, glm::vec3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* transform, float duration, float strength = 90.0f,
                         int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* transform, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
TweenPtr DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Calls `callback` after `delay` seconds (real time when `unscaled`). Kill(false) cancels it;
// Kill(true) or Complete() calls it at once.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

class CanvasGroup;
// Fades a canvas group's alpha to `to`; the tween dies with the group.
TweenPtr DOFade(CanvasGroup* group, float to, float seconds);

namespace detail {
TweenPtr MakeValueTween(std::function<float()> get, std::function<void(float)> set, float to,
                        float duration);
TweenPtr MakeValueTween(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                        glm::vec2 to, float duration);
TweenPtr MakeValueTween(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                        glm::vec3 to, float duration);
TweenPtr MakeValueTween(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                        glm::vec4 to, float duration);
// Integer counter: the value shown is the interpolated value rounded to the nearest integer.
TweenPtr MakeValueTween(std::function<int()> get, std::function<void(int)> set, int to,
                        float duration);
}  // namespace detail

// Tweens any value read by `get` and written by `set`: float, int (a counter, rounded),
// glm::vec2, glm::vec3 or glm::vec4 (colours). The type is the one `get` returns, so an int
// getter always makes a counter. Bind it to the owner with SetTarget or SetLink when the
// getter or setter reaches into an object that may be destroyed.
//   DOTo([&] { return score; }, [&](int v) { label->SetText(std::to_string(v)); }, 120, 1.0f);
template <class Get, class Set, class End>
requires std::invocable<Get&> TweenPtr DOTo(Get&& get, Set&& set, End to, float duration) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Get&>>;
    return detail::MakeValueTween(std::function<Value()>(std::forward<Get>(get)),
                                  std::function<void(Value)>(std::forward<Set>(set)),
                                  static_cast<Value>(to), duration);
}

}  // namespace platform
