#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/sequence.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace foundation {

// Plays one clip on its object: a tween sequence built from the object's current state when
// the clip starts, repeated while `loop` is set, until Stop. Disabling the player (or its
// object) stops the clip where it is; Play on a disabled player does nothing.
class AnimationClipPlayer : public platform::Component {
public:
    using ClipBuilder = std::function<platform::SequencePtr(platform::GameObject* target)>;

    ClipBuilder clip;
    bool loop = true;

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayOnce();

    platform::SequencePtr playing_;
    unsigned generation_ = 0;
};

}  // namespace foundation
