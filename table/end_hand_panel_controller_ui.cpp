/*
 * Presents the result of a hand: a timed banner intro, then a score panel with a compact and an
 * expanded view. Show starts a tween sequence whose completion calls RoundAppear, which scales the
 * score panel in, and the end of that scaling calls RoundAppearEnd to launch the coins. intro_ and
 * panelScale_ hold the two stages, so IsIntroRunning can report them and OnDisable can stop them.
 * Both views send their continue button to the same onContinue event. Disabling clears the
 * statistics, so they must be set again for the next showing.
 */
#include "table/end_hand_panel_controller_ui.h"

#include <string>

#include "engine/spades_data.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/answer_once.h"
#include "table/end_hand_stats_expanded_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {

void EndHandPanelControllerUI::SubscribeOnContinue(std::function<void()> callback) {
    platform::WeakRef<EndHandPanelControllerUI> self(this);
    // The guard lets this subscription run once. The banner hook is called before the caller's
    // callback, and if the panel has gone the hook is skipped but the callback still runs.
    onContinue.AddListener(AnswerOnce<>([callback, self] {
        if (EndHandPanelControllerUI* panel = self.Get()) panel->Hooks().ShowBanner();
        if (callback) callback();
    }));
}

void EndHandPanelControllerUI::UnsubscribeFromContinue() {
    onContinue.RemoveAllListeners();
}

void EndHandPanelControllerUI::SetPlayersInfo(const engine::SpadesData* data) {
    // Null data leaves the figures already shown as they are.
    if (data == nullptr) return;
    if (platform::Text* label = currentRoundText.Get())
        label->SetText(std::to_string(data->CurrendRoundIndex - 1));
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get()) view->UpdateStats(data);
    if (EndHandStatsExpandedControllerUI* view = expandedStatsPanel.Get()) view->UpdateStats(data);
}

void EndHandPanelControllerUI::Show() {
    ShowAnim();
}

void EndHandPanelControllerUI::ShowAnim() {
    // The base class is named explicitly: a plain Show() would come back here through this class's
    // own Show and never end.
    FadeInOutPanel::Show();
    // An earlier run is stopped first, or two sets of tweens would drive the same alpha and scale.
    // intro_ is replaced at the end of this method, but panelScale_ gets its next tween only in
    // RoundAppear, so it is emptied now.
    if (intro_) intro_->Kill(false);
    if (panelScale_) panelScale_->Kill(false);
    panelScale_.reset();

    platform::CanvasGroup* panel = panelObj.Get();
    platform::CanvasGroup* banner = roundTextCanvasGroup.Get();
    platform::CanvasGroup* bg = bgObject.Get();
    if (panel != nullptr) {
        panel->SetAlpha(0.0f);
        // Nothing in the score panel can be pressed before it is seen.
        panel->SetBlocksRaycasts(false);
    }
    // RoundAppear switches the banner off and leaves it shrunk or faded, so each run has to
    // activate it and set its starting values again.
    if (banner != nullptr) {
        banner->gameObject()->SetActive(true);
        banner->SetAlpha(0.0f);
        banner->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    if (platform::GameObject* label = roundEndText.Get()) label->SetActive(true);
    if (bg != nullptr) bg->SetAlpha(0.0f);

    // Appended steps run one after another: banner fade, background fade, banner pop, hold, then
    // shrink. Each part is optional, and the steps are built around whichever exist.
    platform::SequencePtr s = platform::MakeSequence();
    if (banner != nullptr) s->Append(platform::DOFade(banner, 1.0f, kBannerFadeSeconds));
    if (bg != nullptr) {
        s->Append(platform::DOFade(bg, 1.0f, kBackgroundFadeSeconds)->OnComplete([] {
            foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::RoundEnded);
        }));
    } else {
        // Without a background, a pause of the same length takes the fade's place, so the
        // round-ended sound keeps its moment in the sequence.
        s->AppendInterval(kBackgroundFadeSeconds);
        s->AppendCallback([] {
            foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::RoundEnded);
        });
    }
    if (banner != nullptr) {
        s->Append(platform::DOScale(banner->transform(), 1.0f, kBannerPopSeconds)
                      ->SetEase(platform::Ease::OutBack));
        s->AppendInterval(kBannerHoldSeconds);
        s->Append(platform::DOScale(banner->transform(), 0.0f, kBannerShrinkSeconds)
                      ->SetEase(platform::Ease::InBack));
        // Join runs the fade-out alongside the shrink that was just appended, not after it.
        s->Join(platform::DOFade(banner, 0.0f, kBannerFadeOutSeconds));
    } else {
        // Without a banner, a pause still separates the sound from the score panel.
        s->AppendInterval(kBannerPopSeconds + kBannerHoldSeconds + kBannerFadeOutSeconds);
    }
    platform::WeakRef<EndHandPanelControllerUI> self(this);
    s->OnComplete([self] {
        if (EndHandPanelControllerUI* p = self.Get()) p->RoundAppear();
    });
    // Ties the sequence to the panel's game object, in addition to the weak reference checked on
    // completion.
    s->SetLink(gameObject());
    intro_ = s;
}

void EndHandPanelControllerUI::RoundAppear() {
    // The first stage is over, so its handle is dropped before the second stage stores its own in
    // panelScale_.
    intro_.reset();
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get()) view->AppearAnim();
    platform::WeakRef<EndHandPanelControllerUI> self(this);
    if (platform::CanvasGroup* panel = panelObj.Get()) {
        panel->SetAlpha(1.0f);
        // Undoes the block set in ShowAnim; without this the score panel would be visible but its
        // buttons would not respond.
        panel->SetBlocksRaycasts(true);
        panel->gameObject()->SetActive(true);
        // Scaling starts from zero each time, since an earlier showing leaves the panel at full
        // size.
        panel->transform()->SetLocalScale(glm::vec3(0.0f));
        panelScale_ = platform::DOScale(panel->transform(), 1.0f, kPanelScaleSeconds)
                          ->SetEase(platform::Ease::InOutBack)
                          ->OnComplete([self] {
                              if (EndHandPanelControllerUI* p = self.Get()) p->RoundAppearEnd();
                          });
    } else {
        // With no panel to scale there is no tween to complete, so the last step is called
        // directly and the coins are still launched.
        RoundAppearEnd();
    }
    if (platform::CanvasGroup* banner = roundTextCanvasGroup.Get())
        banner->gameObject()->SetActive(false);
    // Each intro ends on the compact view, even if the expanded one was open when the dialog was
    // last used.
    SetShrinkView();
}

void EndHandPanelControllerUI::RoundAppearEnd() {
    panelScale_.reset();
    WinLosePanelControllerUI* result = winLosePanel.Get();
    // Neither Build nor Create assigns winLosePanel, so the coins need a caller that sets it.
    if (result == nullptr) return;
    result->LaunchCoin(result->isWin ? WinLosePanelControllerUI::kWinCoins
                                     : WinLosePanelControllerUI::kLoseCoins);
}

bool EndHandPanelControllerUI::IsIntroRunning() const {
    // Both handles are tested for null first because they are empty before the first showing and
    // after each stage ends.
    return (intro_ && intro_->IsActive()) || (panelScale_ && panelScale_->IsActive());
}

// This and SetExpandedView are counterparts: each activates one view and deactivates the other, so
// the two don't overlap. A missing view is skipped.
void EndHandPanelControllerUI::SetShrinkView() {
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get())
        view->gameObject()->SetActive(true);
    if (EndHandStatsExpandedControllerUI* view = expandedStatsPanel.Get())
        view->gameObject()->SetActive(false);
}

void EndHandPanelControllerUI::SetExpandedView() {
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get())
        view->gameObject()->SetActive(false);
    if (EndHandStatsExpandedControllerUI* view = expandedStatsPanel.Get())
        view->gameObject()->SetActive(true);
}

void EndHandPanelControllerUI::OnExpandButton() {
    SetExpandedView();
    Hooks().ShowBanner();
}

void EndHandPanelControllerUI::Awake() {
    FadeInOutPanel::Awake();
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get()) {
        // Both views get the address of the same event, so continue reaches the same subscribers
        // from either of them. The event must therefore stay at this address while the views can
        // use it.
        view->SubscribeOnContinueButton(&onContinue);
        platform::WeakRef<EndHandPanelControllerUI> self(this);
        view->SubscribeOnExpandButton([self] {
            if (EndHandPanelControllerUI* p = self.Get()) p->OnExpandButton();
        });
    }
    if (EndHandStatsExpandedControllerUI* view = expandedStatsPanel.Get())
        view->SubscribeOnContinueButton(&onContinue);
}

void EndHandPanelControllerUI::OnEnable() {
    // GameData may yield null here, which SetPlayersInfo ignores.
    if (automaticallyUpdateInfo) SetPlayersInfo(Hooks().GameData());
    if (auto* haptics = foundation::HapticManager::Instance())
        haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
    // An end-round panel leaves the choice of view to RoundAppear, at the end of its intro.
    if (!isEndRoundPanel) SetShrinkView();
}

void EndHandPanelControllerUI::OnDisable() {
    // A dialog switched off mid-intro starts the next one from the beginning.
    if (intro_) intro_->Kill(false);
    // Emptied as well as killed, so IsIntroRunning reports false while the dialog is off.
    intro_.reset();
    if (panelScale_) panelScale_->Kill(false);
    panelScale_.reset();
    if (EndHandStatsShrinkControllerUI* view = shrinkStatsPanel.Get()) view->ClearStats();
    if (EndHandStatsExpandedControllerUI* view = expandedStatsPanel.Get()) view->ClearStats();
    if (isEndRoundPanel) {
        // ShowAnim turns this label on again, so an end-round panel shows it only when opened
        // through the intro.
        if (platform::GameObject* label = roundEndText.Get()) label->SetActive(false);
    }
}

EndHandPanelControllerUI* EndHandPanelControllerUI::Build(platform::GameObject* root,
                                                          bool withButtons, glm::vec2 dialogSize,
                                                          const std::string& bannerCaption,
                                                          platform::GameObject** scorePanelBody) {
    // Background: the table darkens behind the dialog and no tap reaches it.
    platform::GameObject* background =
        PanelKit::Shade(root, platform::Color32(4, 12, 24, 170), "Background")->gameObject();
    platform::CanvasGroup* bg = background->AddComponent<platform::CanvasGroup>();

    // The hand-end banner: a ribbon with the hand's number.
    platform::GameObject* bannerObject = PanelKit::Rect("Banner", root, glm::vec2(960.0f, 300.0f));
    platform::CanvasGroup* banner = bannerObject->AddComponent<platform::CanvasGroup>();
    // The tail is 1020 wide and the ribbon 900, both centred on x = 0, so 60 units of tail show at
    // each side.
    PanelKit::Plate("RibbonTail", bannerObject, glm::vec2(1020.0f, 150.0f), glm::vec2(0.0f, -10.0f),
                    10, platform::Color32(120, 24, 40));
    PanelKit::Plate("Ribbon", bannerObject, glm::vec2(900.0f, 220.0f), glm::vec2(0.0f), 24,
                    platform::Color32(172, 38, 56), PanelKit::kFrame, 6, true);
    PanelKit::Label("HandCaption", bannerObject, glm::vec2(400.0f, 90.0f),
                    glm::vec2(-215.0f, 40.0f), "HAND", 64, PanelKit::kText,
                    platform::TextAnchor::MiddleRight, true);
    platform::Text* number = PanelKit::Label(
        "CurrentRound", bannerObject, glm::vec2(200.0f, 110.0f), glm::vec2(95.0f, 40.0f), "1", 84,
        PanelKit::kTitle, platform::TextAnchor::MiddleLeft, true);
    platform::Text* complete = PanelKit::Label(
        "RoundEndText", bannerObject, glm::vec2(800.0f, 70.0f), glm::vec2(0.0f, -50.0f),
        bannerCaption, 50, PanelKit::kText, platform::TextAnchor::MiddleCenter, true);

    // The score panel with both views.
    // In an area of its own, which the scene may fit above the banner while the panel's own
    // scale shows it.
    platform::GameObject* area = PanelKit::Rect("ScoreArea", root, dialogSize);
    platform::GameObject* body = PanelKit::Dialog("ScorePanel", area, dialogSize);
    // The group goes on the body's parent, so the intro's alpha, raycast and scale changes cover
    // the whole dialog and not just its content.
    platform::GameObject* scorePanel = body->parent();
    platform::CanvasGroup* panel = scorePanel->AddComponent<platform::CanvasGroup>();

    // Awake subscribes to the views assigned below, so it must not run until they are set. Build
    // opens no BuildScope itself; Create holds one around the call.
    auto* dialog = root->AddComponent<EndHandPanelControllerUI>();
    dialog->bgObject = bg;
    dialog->roundTextCanvasGroup = banner;
    dialog->currentRoundText = number;
    dialog->roundEndText = complete->gameObject();
    dialog->panelObj = panel;
    dialog->shrinkStatsPanel =
        EndHandStatsShrinkControllerUI::Create(body, withButtons, withButtons);
    dialog->expandedStatsPanel =
        EndHandStatsExpandedControllerUI::Create(body, withButtons, withButtons);
    // Starts in the compact state, matching what SetShrinkView would set.
    dialog->expandedStatsPanel->gameObject()->SetActive(false);
    // Lets the caller add its own content to the score panel, as Create does with its title; a
    // null pointer means the caller doesn't need it.
    if (scorePanelBody != nullptr) *scorePanelBody = body;
    return dialog;
}

EndHandPanelControllerUI* EndHandPanelControllerUI::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("EndHandPanel", canvasRoot);
    platform::GameObject* body = nullptr;
    EndHandPanelControllerUI* dialog =
        Build(root, true, glm::vec2(1400.0f, 720.0f), "COMPLETE", &body);
    dialog->isEndRoundPanel = true;
    PanelKit::Label("Title", body, glm::vec2(1000.0f, 80.0f), glm::vec2(0.0f, 280.0f),
                    "HAND RESULTS", 56, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    root->SetActive(false);
    return dialog;
}

}  // namespace table
