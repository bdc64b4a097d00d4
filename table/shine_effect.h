#pragma once

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/weak_ref.h"

namespace platform {
class Image;
}  // namespace platform

namespace table {

// A short gleam over a widget: a light overlay that flashes up and fades away.
class ShineEffect : public platform::Component {
public:
    static constexpr float kSeconds = 0.6f;

    // Scene data: the overlay image (kept transparent between plays).
    platform::WeakRef<platform::Image> overlay;

    // Plays the gleam from the start.
    void Play();
    int playCount() const { return playCount_; }

    // An overlay covering `object`, with the effect on it.
    static ShineEffect* Create(platform::GameObject* object);

    void OnDisable() override;

private:
    platform::TweenPtr tween_;
    int playCount_ = 0;
};

}  // namespace table
