/*
 * Shows the change-hand button once enough hands are played and turns a tap into a rewarded ad
 * followed by a re-deal. TryInit subscribes Click; Click runs the ad, whose reward calls
 * ChangeHand; that hides the button and starts the re-deal, and OnRedealt brings it back and
 * raises the change event. Deinit hides the button and drops the handlers.
 */
#include "table/features/root_change_hand_button.h"

#include "engine/deck.h"
#include "engine/player_log_history.h"
#include "engine/stats_manager.h"
#include "foundation/haptic_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "table/features/ad_offer_kit.h"
#include "table/features/change_hand_storage.h"
#include "table/features/offer_analytics.h"
#include "table/panel_kit.h"

namespace table {

int RootChangeHandButton::RoundsPlayed() {
    return engine::StatsManager::PlayerLogHistory().RoundsPlayed;
}

void RootChangeHandButton::TryInit() {
    const bool shown = RoundsPlayed() >= ChangeHandStorage::StartShowRound;
    if (adsChangeButton != nullptr) adsChangeButton->gameObject()->SetActive(shown);
    if (!shown) return;
    // Clearing first keeps one handler per button; otherwise three calls would make one tap run
    // Click three times.
    RemoveClicks();
    // Built once, so that repeated calls don't list and subscribe the same button twice.
    if (!buttonsBuilt_) {
        if (adsChangeButton != nullptr) _changeButtons.emplace_back(adsChangeButton);
        buttonsBuilt_ = true;
    }
    for (auto& ref : _changeButtons)
        if (platform::Button* button = ref.Get())
            clicks_.push_back(button->onClick().Subscribe(this, &RootChangeHandButton::Click));
}

void RootChangeHandButton::Deinit() {
    Hide();
    RemoveClicks();
}

void RootChangeHandButton::Hide() {
    if (adsChangeButton != nullptr) adsChangeButton->gameObject()->SetActive(false);
}

bool RootChangeHandButton::IsShown() const {
    return adsChangeButton != nullptr && adsChangeButton->gameObject()->activeSelf();
}

void RootChangeHandButton::Click() {
    // One re-deal at a time (the power hand's may still be moving the cards).
    if (IsHandRedealRunning()) return;
    // The component may be destroyed while the ad runs; the weak reference then turns the reward
    // into a no-op.
    platform::WeakRef<RootChangeHandButton> self(this);
    Ads().RunRewarded(kRewardedSourceId, [self] {
        if (RootChangeHandButton* button = self.Get()) button->ChangeHand();
    });
}

void RootChangeHandButton::ChangeHand() {
    if (adsChangeButton != nullptr) {
        platform::Transform* t = adsChangeButton->transform();
        // Read on the first change only, before any rise has moved the button. A position taken in
        // the middle of a later rise would make the button settle lower.
        if (!restTaken_) {
            restPosition_ = t->localPosition();
            restTaken_ = true;
        }
        adsChangeButton->gameObject()->SetActive(false);
    }
    // Tracked before the re-deal is tried, so a failed start is tracked too.
    TrackChangeHands();

    platform::WeakRef<RootChangeHandButton> self(this);
    std::function<void()> onComplete = [self] {
        if (RootChangeHandButton* button = self.Get()) button->OnRedealt();
    };
    if (!StartHandRedeal(engine::Deck::HandMode::ChangeHands, std::move(onComplete))) {
        platform::Log::Warning("[ChangeHand] no re-deal could start");
        // Nothing changes: the offer comes back as it was.
        if (adsChangeButton != nullptr) adsChangeButton->gameObject()->SetActive(true);
    }
}

void RootChangeHandButton::OnRedealt() {
    if (auto* haptics = foundation::HapticManager::Instance())
        haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
    if (adsChangeButton != nullptr) {
        platform::Transform* t = adsChangeButton->transform();
        // With a rest y of 120 the button starts at 70 and rises back to 120. Rest is the tween's
        // fixed target, so repeated changes don't add up.
        t->SetLocalPosition(restPosition_ - glm::vec3(0.0f, kRiseDistance, 0.0f));
        adsChangeButton->gameObject()->SetActive(true);
        platform::DOLocalMoveY(t, restPosition_.y, kRiseSeconds);
    }
    onChangeHand_.Raise();
}

void RootChangeHandButton::TrackChangeHands() {
    OfferAnalytics::TrackPlayEvent("change_hands", "ERROR CANT SEND CHANGE HANDS: ");
}

void RootChangeHandButton::RemoveClicks() {
    clicks_.clear();
}

void RootChangeHandButton::OnDestroy() {
    RemoveClicks();
    onChangeHand_.Clear();
}

RootChangeHandButton* RootChangeHandButton::Create(platform::GameObject* parent, glm::vec2 pos,
                                                   glm::vec2 size) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Rect("RootChangeHandButton", parent, size, pos);
    auto* offer = root->AddComponent<RootChangeHandButton>();
    offer->adsChangeButton =
        AddAdOfferButton(root, size, "Change Hand", platform::Color32(30, 130, 140));
    return offer;
}

}  // namespace table
