/*
 * Switches the offer between shown and hidden, with isVisible making repeated calls harmless.
 * Showing starts two tweens, while hiding stops them and puts the content back where Awake found
 * it.
 */
#include "table/features/reward_bid_button_ui_controller.h"

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace table {

void RewardBidButtonUIController::Awake() {
    if (content != nullptr) startPosition = content->transform()->localPosition();
    if (adIcon != nullptr) adIcon->SetActive(true);
    // Skipped when the offer was shown before Awake ran, which would otherwise make a visible
    // button untappable.
    if (!isVisible) SetTappable(false);
}

void RewardBidButtonUIController::ShowContent() {
    if (isVisible) return;
    // The flag is set even without content, so isVisible still reports the requested state.
    isVisible = true;
    if (content == nullptr) return;
    KillTweens();
    SetTappable(true);
    fade_ = platform::DOFade(content, 1.0f, fadeDuration)->SetEase(fadeEase);
    move_ =
        platform::DOLocalMoveY(content->transform(), moveTargetY, moveDuration)->SetEase(moveEase);
}

void RewardBidButtonUIController::HideContent() {
    if (!isVisible) return;
    isVisible = false;
    if (content == nullptr) return;
    // Must precede the resets below, or a running tween would overwrite them on its next step.
    KillTweens();
    content->SetAlpha(0.0f);
    content->transform()->SetLocalPosition(startPosition);
    SetTappable(false);
}

void RewardBidButtonUIController::UpdateBidText(int newBid) {
    if (text != nullptr) text->SetText(prefix + std::to_string(newBid));
}

void RewardBidButtonUIController::KillTweens() {
    if (fade_) fade_->Kill();
    if (move_) move_->Kill();
    fade_.reset();
    move_.reset();
}

void RewardBidButtonUIController::SetTappable(bool tappable) {
    // An invisible offer must not swallow taps meant for the table under it.
    if (content == nullptr) return;
    content->SetInteractable(tappable);
    content->SetBlocksRaycasts(tappable);
}

}  // namespace table
