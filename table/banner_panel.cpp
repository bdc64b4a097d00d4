#include "table/banner_panel.h"

#include <cmath>
#include <utility>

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
    // Read before the scale is set to zero, since it is both the target of the pop-in and the size
    // restored afterwards.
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

bool BannerPanel::IsShowing() const {
    return replacing_ || (animator != nullptr && animator->GetBool(kEnable));
}

void BannerPanel::ShowWith(engine::GameplayAnimationTypes timing, std::function<void()> done) {
    playbackSpeed_ =
        SanitizeSpeed(engine::CardViewSettings::GetGameplayTiming(timing).CurrentDuration);
    if (animator == nullptr) {
        // Nothing to play: the request is done at once rather than never.
        pending_ = std::move(done);
        OnShowingFinished();
        return;
    }
    Wire();
    // A show still running ends first (with its event and its continuation), so every request
    // gets its own end.
    replacing_ = true;
    if (animator->GetBool(kEnable)) animator->SetBool(kEnable, false);
    if (pending_) OnShowingFinished();
    replacing_ = false;
    // In place before the flag: a clip that cannot play ends at once.
    pending_ = std::move(done);
    animator->SetBool(kEnable, true);
}

void BannerPanel::OnShowingFinished() {
    // Taken first: whatever the end or the continuation starts belongs to the next show.
    std::function<void()> done = std::exchange(pending_, nullptr);
    if (animator != nullptr && animator->GetBool(kEnable)) animator->SetBool(kEnable, false);
    showingFinished.Invoke();
    if (done) done();
}

}  // namespace table
