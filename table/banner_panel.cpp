#include "table/banner_panel.h"

#include <cmath>

#include "engine/card_view_settings.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/animator.h"

namespace table {

float BannerPanel::SanitizeSpeed(float speed) {
    return (std::isfinite(speed) && speed > 0.0f) ? speed : 1.0f;
}

void BannerPanel::Awake() {
    Wire();
}

void BannerPanel::Wire() {
    if (animator == nullptr || wired_ == animator) return;
    wired_ = animator;
    if (useDefaultClips) {
        animator->SetBoolClips(
            kEnable, [this](platform::GameObject* target) { return BuildDefaultShow(target); },
            nullptr);
    }
    showEnd_ = animator->GetClip(kEnable, true).onEnd.Subscribe([this] { OnShowingFinished(); });
}

void BannerPanel::OnDestroy() {
    showEnd_.Reset();
    wired_ = nullptr;
}

platform::SequencePtr BannerPanel::BuildDefaultShow(platform::GameObject* target) {
    platform::Transform* t = target->transform();
    const glm::vec3 home = t->localScale();
    const float speed = playbackSpeed_;
    t->SetLocalScale(glm::vec3(0.0f));
    platform::SequencePtr s = platform::MakeSequence();
    s->Append(platform::DOScale(t, home, kPopIn / speed)->SetEase(platform::Ease::OutBack));
    s->AppendInterval(kHold / speed);
    s->Append(
        platform::DOScale(t, glm::vec3(0.0f), kPopOut / speed)->SetEase(platform::Ease::InBack));
    // The next show starts from the authored size again.
    s->OnKill([t, home] { t->SetLocalScale(home); });
    return s;
}

void BannerPanel::ShowWith(engine::GameplayAnimationTypes timing) {
    playbackSpeed_ =
        SanitizeSpeed(engine::CardViewSettings::GetGameplayTiming(timing).CurrentDuration);
    if (animator == nullptr) {
        // Nothing to play: the request is done at once rather than never.
        OnShowingFinished();
        return;
    }
    Wire();
    // A show still running ends first (with its event), so every request gets its end.
    if (animator->GetBool(kEnable)) animator->SetBool(kEnable, false);
    animator->SetBool(kEnable, true);
}

void BannerPanel::OnShowingFinished() {
    if (animator != nullptr && animator->GetBool(kEnable)) animator->SetBool(kEnable, false);
    showingFinished.Invoke();
}

}  // namespace table
