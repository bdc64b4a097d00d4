/*
 * Runs a save-nil offer from pop-in to outcome. Show scales the panel up, and the end of that
 * tween starts the Countdown coroutine. If the bar runs out, the outcome false is raised first and
 * the panel shrinks afterwards; if Save is tapped, the bar stops and the ad's reward shrinks the
 * panel first and raises true afterwards. Tweens and the ad report back later, so they share
 * offer_, saveTapped_ and decided_ to tell whether their offer is still open.
 */
#include "table/features/save_nil_panel_view.h"

#include <utility>

#include "foundation/game_events_logger.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/weak_ref.h"
#include "table/features/ad_offer_kit.h"
#include "table/features/save_nil_storage.h"
#include "table/panel_kit.h"

namespace table {

void SaveNilPanelView::Awake() {
    if (saveButton != nullptr && !saveButton->IsDestroyed())
        saveClick_ = saveButton->onClick().Subscribe(this, &SaveNilPanelView::OnSaveButton);
    if (adsState != nullptr) adsState->SetActive(true);
}

void SaveNilPanelView::OnDestroy() {
    saveClick_.Reset();
    KillScale();
}

void SaveNilPanelView::Show() {
    StopCountdown();
    // A close that is still shrinking would otherwise complete later and deactivate the panel
    // being reopened.
    KillScale();
    // A new offer: it ends in exactly one outcome.
    ++offer_;
    saveTapped_ = false;
    decided_ = false;
    gameObject()->SetActive(true);
    platform::Transform* t = transform();
    // The tween is given just its end value, so the start has to be set here; a panel reopened
    // halfway through closing would otherwise pop in from a partial scale.
    t->SetLocalScale(glm::vec3(0.0f));
    if (timerSliderImage != nullptr) timerSliderImage->SetFillAmount(1.0f);
    // The tween may outlive the panel, so its callback holds a weak reference and checks it before
    // use.
    platform::WeakRef<SaveNilPanelView> self(this);
    scale_ = platform::DOScale(t, 1.0f, showHideAnimationDuration)
                 ->SetEase(platform::Ease::OutBack)
                 ->OnComplete([self] {
                     SaveNilPanelView* panel = self.Get();
                     if (panel == nullptr || !panel->isActiveAndEnabled()) return;
                     // Save tapped during the pop-in: the bar stays stopped for the ad.
                     if (panel->saveTapped_ || panel->decided_) return;
                     panel->countdown_ = panel->StartCoroutine(panel->Countdown());
                 });
}

void SaveNilPanelView::Hide() {
    StopCountdown();
    decided_ = true;  // taken away: a reward still on its way saves nothing
    // A panel that is already inactive has nothing to shrink. The empty callback means no outcome
    // is raised.
    if (gameObject()->activeSelf()) ClosePanel({});
}

platform::Routine SaveNilPanelView::Countdown() {
    float elapsed = 0.0f;
    if (timerSliderImage != nullptr) timerSliderImage->SetFillAmount(1.0f);
    const float duration = static_cast<float>(SaveNilStorage::SaveNilDurationSeconds);
    // With a duration of 0 the loop body never runs, so there is no division by zero and the offer
    // times out at once. With 10 seconds, 2.5 elapsed gives a fill of 1 - 2.5 / 10 = 0.75.
    while (elapsed < duration) {
        elapsed += platform::Time::DeltaTime();
        if (timerSliderImage != nullptr) timerSliderImage->SetFillAmount(1.0f - elapsed / duration);
        co_await platform::NextFrame{};
    }
    // Set before the event is raised, so that a reward arriving from here on is ignored. The
    // outcome goes out while the panel is still at full size.
    decided_ = true;
    OnSaveNilUsed.Raise(false);
    ClosePanel({});
}

void SaveNilPanelView::OnSaveButton() {
    if (decided_) return;
    // Set before the ad is requested: if the pop-in is still running, its completion sees the flag
    // and does not start the countdown.
    saveTapped_ = true;
    platform::WeakRef<SaveNilPanelView> self(this);
    // Copied at tap time. If the tap belongs to offer 3 and Show has since run again, offer_ is 4
    // and the late reward is dropped.
    const int offer = offer_;
    Ads().RunRewarded(kRewardedSourceId, [self, offer] {
        SaveNilPanelView* panel = self.Get();
        // A reward for an offer that already ended (or a later one) saves nothing.
        if (panel != nullptr && panel->offer_ == offer && !panel->decided_) panel->SaveNil();
    });
    // The bar stops where it is; the panel waits for the ad.
    StopCountdown();
}

void SaveNilPanelView::SaveNil() {
    decided_ = true;
    foundation::GameEventsLogger::LogEvent("save_nil", foundation::AnalyticParams{}, true);
    platform::WeakRef<SaveNilPanelView> self(this);
    // True is raised from the close callback, so listeners hear it once the panel is inactive,
    // unlike the time-out.
    ClosePanel([self] {
        if (SaveNilPanelView* panel = self.Get()) panel->OnSaveNilUsed.Raise(true);
    });
}

void SaveNilPanelView::ClosePanel(std::function<void()> onClosed) {
    KillScale();
    platform::WeakRef<SaveNilPanelView> self(this);
    scale_ = platform::DOScale(transform(), 0.0f, showHideAnimationDuration)
                 ->SetEase(platform::Ease::InBack)
                 ->OnComplete([self, onClosed = std::move(onClosed)] {
                     // Deactivation comes before onClosed. The callback runs even if the panel is
                     // gone, so it has to check its own references.
                     if (SaveNilPanelView* panel = self.Get())
                         panel->gameObject()->SetActive(false);
                     if (onClosed) onClosed();
                 });
}

void SaveNilPanelView::StopCountdown() {
    if (countdown_.IsRunning()) StopCoroutine(countdown_);
}

void SaveNilPanelView::KillScale() {
    if (scale_) scale_->Kill();
    // Dropping the pointer keeps a later call from killing the same tween twice.
    scale_.reset();
}

SaveNilPanelView* SaveNilPanelView::Create(platform::GameObject* parent, glm::vec2 pos) {
    platform::Engine::BuildScope scope;
    const glm::vec2 size(320.0f, 210.0f);
    platform::GameObject* root = PanelKit::Rect("SaveNilPanel", parent, size, pos);
    PanelKit::AddPlate(root, size, PanelKit::kDialogRadius, PanelKit::kBody, PanelKit::kFrame, 4,
                       true, true);
    PanelKit::Label("Title", root, glm::vec2(290.0f, 50.0f), glm::vec2(0.0f, 70.0f), "SAVE NIL?",
                    34, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    // The time bar drains from right to left.
    const glm::vec2 bar(260.0f, 22.0f);
    // The backing is 8 units larger than the bar both ways, 268 by 30, and shows as a rim around
    // it.
    PanelKit::Plate("TimerBack", root, bar + glm::vec2(8.0f), glm::vec2(0.0f, 22.0f), 10,
                    platform::Color32(8, 20, 36));
    platform::Image* fill = PanelKit::Box("TimerSlider", root, bar, glm::vec2(0.0f, 22.0f),
                                          platform::Color32(255, 196, 40));
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(1.0f);

    const glm::vec2 buttonSize(220.0f, 76.0f);
    platform::Button* save = PanelKit::MakeButton(
        "SaveButton", root, buttonSize, glm::vec2(0.0f, -52.0f), "Save", PanelKit::kGreen, 38);
    platform::GameObject* badge = AddAdBadge(save->gameObject(), buttonSize);

    auto* view = root->AddComponent<SaveNilPanelView>();
    view->saveButton = save;
    view->timerSliderImage = fill;
    view->adsState = badge;
    root->SetActive(false);
    return view;
}

}  // namespace table
