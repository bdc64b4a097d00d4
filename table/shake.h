#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "foundation/animation_clip_player.h"
#include "platform/component.h"
#include "platform/weak_ref.h"

namespace table {

// The idle nudge: while running, plays its clip for animDuration seconds, rests for the idle
// time, and plays again, until stopped.
class Shake : public platform::Component {
public:
    // Idle seconds before a nudge; the human seat's idle timer uses the same time.
    static constexpr float kDefaultAfkTimeSec = 5.0f;
    // Where the idle time is read at every rest (the installer hands it the idle timer's);
    // empty: the default.
    std::function<float()> afkTimeSource;
    float AfkTimeSec() const;

    // Scene data; the player on its own object when not set (added, with the standard nudge
    // clip, when there is none).
    platform::WeakRef<foundation::AnimationClipPlayer> anim;
    float animDuration = 2.0f;

    // A small wiggle about z.
    static foundation::AnimationClipPlayer::ClipBuilder NudgeClip();

    void Run();
    void Stop();
    bool isAnimRunning() const { return isAnimRunning_; }
    bool isStopped() const { return isStopped_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartAnim();
    void StopAnim();

    glm::quat rotationDefault{1.0f, 0.0f, 0.0f, 0.0f};
    float timer = 0.0f;
    bool isAnimRunning_ = false;
    bool isStopped_ = true;
};

}  // namespace table
