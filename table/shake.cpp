/*
 * Drives the nudge from one timer that Update advances by the frame time. The same timer measures
 * both the rest and the play: reaching the idle time starts the clip, reaching animDuration stops
 * it, and each of these switches restarts the count. Run begins with a nudge at once, and Stop
 * holds the object still until the next Run.
 */
#include "table/shake.h"

#include <glm/vec3.hpp>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace table {

float Shake::AfkTimeSec() const {
    return afkTimeSource ? afkTimeSource() : kDefaultAfkTimeSec;
}

foundation::AnimationClipPlayer::ClipBuilder Shake::NudgeClip() {
    return [](platform::GameObject* object) -> platform::SequencePtr {
        platform::Transform* t = object->transform();
        // The turns are offsets from the angles read here, not from one another, so the last one
        // lands back on them. One pass takes 0.08 + 0.16 + 0.14 + 0.1 + 0.3 = 0.78 s.
        const glm::vec3 base = t->localEulerAngles();
        auto turn = [t, base](float degrees, float seconds) {
            return platform::DOLocalRotate(t, base + glm::vec3(0.0f, 0.0f, degrees), seconds)
                ->SetEase(platform::Ease::InOutSine);
        };
        platform::SequencePtr s = platform::MakeSequence();
        s->Append(turn(6.0f, 0.08f))
            ->Append(turn(-6.0f, 0.16f))
            ->Append(turn(4.0f, 0.14f))
            ->Append(turn(0.0f, 0.1f))
            ->AppendInterval(0.3f);
        return s;
    };
}

void Shake::Awake() {
    if (anim.Get() == nullptr) anim = gameObject()->GetComponent<foundation::AnimationClipPlayer>();
    if (anim.Get() == nullptr) {
        auto* player = gameObject()->AddComponent<foundation::AnimationClipPlayer>();
        player->clip = NudgeClip();
        anim = player;
    }
    rotationDefault = transform()->rotation();
}

void Shake::Start() {
    // A nudge that is already running may have turned the object, and that angle must not become
    // the rest pose.
    if (!isAnimRunning_) rotationDefault = transform()->rotation();
}

void Shake::Update() {
    if (isStopped_) return;
    const float dt = platform::Time::DeltaTime();
    if (timer >= AfkTimeSec() && !isAnimRunning_) {
        StartAnim();
        // The current frame already counts towards the new phase.
        timer = dt;
    } else if (timer >= animDuration && isAnimRunning_) {
        StopAnim();
        timer = dt;
    } else {
        timer += dt;
    }
}

void Shake::Run() {
    StartAnim();
    isStopped_ = false;
}

void Shake::Stop() {
    StopAnim();
    timer = 0.0f;
    isStopped_ = true;
}

void Shake::StartAnim() {
    foundation::AnimationClipPlayer* player = anim.Get();
    transform()->SetRotation(rotationDefault);
    if (player != nullptr) {
        player->SetEnabled(true);
        player->Play();
    }
    isAnimRunning_ = true;
}

void Shake::StopAnim() {
    if (foundation::AnimationClipPlayer* player = anim.Get()) {
        player->Stop();
        player->SetEnabled(false);
    }
    transform()->SetRotation(rotationDefault);
    isAnimRunning_ = false;
}

}  // namespace table
