/*
 * Runs the game-over dialog: it shows the win or loss look, counts up the team totals, credits the
 * coins and flies them to the counter. A caller picks the result with SetWinText or SetLoseText
 * before Show, because Show credits the amount that isWin selects. The money is added right away,
 * while the flight comes later through HanndleLaunchCoin, or from OnDisable if the dialog goes
 * first. Three fields reset by Show keep this to one credit per showing. Create builds the object
 * tree and returns the dialog hidden.
 */
#include "table/win_lose_panel_controller_ui.h"

#include <utility>

#include "engine/spades_data.h"
#include "engine/stats_manager.h"
#include "foundation/ui_coin_effect.h"
#include "foundation/ui_coin_effect_initializer.h"
#include "platform/clamped_math.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/answer_once.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"
#include "table/team_base_stats_panel_handler.h"

namespace table {

// Replaces {0} with the first number and {1} with the second in one pass from left to right. For
// example, "{0} or {1}" with 500 and -200 gives "500 or -200". Anything else in braces, such as
// {2}, is copied as it stands.
std::string FormatScoreTemplate(const std::string& pattern, int first, int second) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length is checked before the closing brace is read, so a pattern that ends in "{0"
        // is copied literally and never read past its end.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            out += std::to_string(pattern[i + 1] == '0' ? first : second);
            // Together with the loop's own step this moves past all three characters of the
            // placeholder.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Empty references are skipped, so a list may hold objects that no longer exist.
void WinLosePanelControllerUI::EnableWin(bool enable) {
    for (auto& item : winItems)
        if (platform::GameObject* o = item.Get()) o->SetActive(enable);
}

void WinLosePanelControllerUI::EnableLose(bool enable) {
    for (auto& item : loseItems)
        if (platform::GameObject* o = item.Get()) o->SetActive(enable);
}

// Sets the flag along with the visible items, since the flag later decides the coin amount;
// changing one without the other would show one result and pay for the other.
void WinLosePanelControllerUI::SetWinText() {
    EnableWin(true);
    EnableLose(false);
    isWin = true;
}

void WinLosePanelControllerUI::SetLoseText() {
    EnableWin(false);
    EnableLose(true);
    isWin = false;
}

namespace {

// The wrapper limits each subscription to one answer, however often the button is pressed.
// Subscribing again adds a further listener and doesn't replace the first, so a caller
// unsubscribes between games. Without a button nothing is attached.
void SubscribeOnce(platform::Button* button, std::function<void()> callback) {
    if (button == nullptr) return;
    button->onClick().AddListener(AnswerOnce<>(std::move(callback)));
}

}  // namespace

void WinLosePanelControllerUI::SubscribeOnPlayAgainButton(std::function<void()> callback) {
    SubscribeOnce(playAgainButton.Get(), std::move(callback));
}

void WinLosePanelControllerUI::SubscribeOnShareButton(std::function<void()> callback) {
    SubscribeOnce(shareButton.Get(), std::move(callback));
}

// Removes every listener on the button, including any that were not added through this class.
void WinLosePanelControllerUI::UnsubscribeFromPlayAgainButton() {
    if (platform::Button* b = playAgainButton.Get()) b->onClick().RemoveAllListeners();
}

void WinLosePanelControllerUI::UnsubscribeFromShareButton() {
    if (platform::Button* b = shareButton.Get()) b->onClick().RemoveAllListeners();
}

// Null data leaves the totals as they are but still updates the target text. A team without a last
// round, or without a handler, is passed over and the other is still filled in.
void WinLosePanelControllerUI::SetInfo(const engine::SpadesData* data) {
    if (data != nullptr) {
        for (auto& [side, ref] : statsUIDictionary) {
            TeamBaseStatsPanelHandler* h = ref.Get();
            std::optional<engine::Team::Stats> s = data->GetTeamLastRoundStats(side);
            if (h == nullptr || !s) continue;
            TeamBaseStatsPanelHandler::AnimateText(h->TotalScore(), 0, s->TotalScore,
                                                   kTotalsCountSeconds);
        }
    }
    SetTargetScoreText(Hooks().MatchScore());
}

void WinLosePanelControllerUI::SetTargetScoreText(int value) {
    platform::Text* label = targetScore.Get();
    if (label == nullptr) return;
    // An empty label gets the whole sentence; a label that already has text is used as a pattern,
    // with {0} for the score to reach and {1} for the losing limit.
    if (label->text().empty())
        label->SetText("Reach " + std::to_string(value) + " to Win\n or\n " +
                       std::to_string(kMinimumGameScore) + " to Lose!");
    else
        label->SetText(FormatScoreTemplate(label->text(), value, kMinimumGameScore));
}

void WinLosePanelControllerUI::Show() {
    // The reset has to come before Credit, which does nothing while the flag from the last showing
    // is still set.
    credited_ = false;
    creditedCoins_ = 0;
    flown_ = false;
    // The count of this game appears when the stats have come in.
    if (platform::Text* label = earnText.Get()) label->SetText("0");
    // Paid before any animation starts, so a player who leaves during the intro still has the
    // coins.
    Credit(isWin ? kWinCoins : kLoseCoins);
    FadeInOutPanel::Show();
    if (EndHandPanelControllerUI* inner = endHandPanelControllerUI.Get()) inner->ShowAnim();
}

void WinLosePanelControllerUI::Hide() {
    platform::Animator* anim = animator.Get();
    // Read before the base class hides the panel, because hiding may change the very flag that is
    // asked for here.
    const bool showing = anim != nullptr && anim->GetBool(kEnable);
    FadeInOutPanel::Hide();
    // A hide of a dialog that is not showing plays no clip; its listeners still need the end.
    if (!showing) OnHidingFinished();
}

// Adds the coins at most once per showing and remembers the amount, so that a later flight shows
// the sum that was paid. The addition is clamped: a balance near the limit stops there and doesn't
// overflow.
void WinLosePanelControllerUI::Credit(int count) {
    if (credited_) return;
    credited_ = true;
    creditedCoins_ = count;
    engine::PlayerLogHistory& history = engine::StatsManager::PlayerLogHistory();
    history.SetCoin(platform::AddClamped(history.Coin(), count));
}

// Show has normally paid already, so the Credit call here changes nothing; it pays only if nothing
// has been credited yet.
void WinLosePanelControllerUI::LaunchCoin(int count) {
    if (platform::Text* label = earnText.Get()) label->SetText(std::to_string(count));
    Fly(count);
    Credit(count);
}

void WinLosePanelControllerUI::Fly(int count) {
    // Set even when there is no coin effect, so OnDisable won't try to launch the same coins
    // again.
    flown_ = true;
    if (foundation::UICoinEffectInitializer* coins = coinEffectInitializer.Get())
        coins->LaunchCount(count);
}

// Nothing flies if the coins have already flown, if nothing was credited, or if the dialog is
// being destroyed.
void WinLosePanelControllerUI::OnDisable() {
    // Left before its intro had shown the coins: the credited coins fly to the counter now.
    if (credited_ && !flown_ && !IsBeingDestroyed()) Fly(creditedCoins_);
}

// Makes the same choice as Show, so the number on the label matches the credited sum as long as
// isWin hasn't changed in between.
void WinLosePanelControllerUI::HanndleLaunchCoin() {
    LaunchCoin(isWin ? kWinCoins : kLoseCoins);
}

WinLosePanelControllerUI* WinLosePanelControllerUI::Create(platform::GameObject* canvasRoot,
                                                           platform::GameObject* coinTarget) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("WinLosePanel", canvasRoot);
    platform::GameObject* innerRoot = PanelKit::Stretch("EndHandPanel", root);
    platform::GameObject* body = nullptr;
    // Also hands back the panel's body through the last argument; the result items, totals and
    // buttons are all placed in it.
    EndHandPanelControllerUI* inner = EndHandPanelControllerUI::Build(
        innerRoot, false, glm::vec2(1400.0f, 960.0f), "GAME OVER", &body);
    inner->isEndRoundPanel = false;
    inner->automaticallyUpdateInfo = true;

    auto* dialog = root->AddComponent<WinLosePanelControllerUI>();
    // The link goes both ways: Show starts the inner panel's intro, and the inner panel can reach
    // the dialog.
    dialog->endHandPanelControllerUI = inner;
    inner->winLosePanel = dialog;

    // The result: the title between gold rules for a win, in red for a loss.
    platform::GameObject* win =
        PanelKit::Rect("WinItems", body, glm::vec2(1000.0f, 120.0f), glm::vec2(0.0f, 400.0f));
    PanelKit::Box("RuleLeft", win, glm::vec2(180.0f, 6.0f), glm::vec2(-420.0f, 0.0f),
                  PanelKit::kFrame);
    PanelKit::Box("RuleRight", win, glm::vec2(180.0f, 6.0f), glm::vec2(420.0f, 0.0f),
                  PanelKit::kFrame);
    PanelKit::Label("Title", win, glm::vec2(1000.0f, 120.0f), glm::vec2(0.0f), "YOU WIN!", 92,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    // Takes the same place as the win items. Both groups are active after building, so SetWinText
    // or SetLoseText has to run before the dialog is shown.
    platform::GameObject* lose =
        PanelKit::Rect("LoseItems", body, glm::vec2(1000.0f, 120.0f), glm::vec2(0.0f, 400.0f));
    PanelKit::Label("Title", lose, glm::vec2(1000.0f, 120.0f), glm::vec2(0.0f), "YOU LOSE", 92,
                    platform::Color32(240, 96, 96), platform::TextAnchor::MiddleCenter, true);
    dialog->winItems.emplace_back(win);
    dialog->loseItems.emplace_back(lose);

    // Final totals of both teams.
    const engine::Team::SideType sides[] = {engine::Team::SideType::Us,
                                            engine::Team::SideType::Them};
    // The two boxes mirror each other around the centre, at -430 for our side and 430 for the
    // other, leaving the middle free for the target score.
    for (engine::Team::SideType side : sides) {
        const bool us = side == engine::Team::SideType::Us;
        platform::GameObject* box =
            PanelKit::Rect(us ? "UsTotal" : "ThemTotal", body, glm::vec2(380.0f, 150.0f),
                           glm::vec2(us ? -430.0f : 430.0f, 255.0f));
        PanelKit::AddPlate(box, glm::vec2(380.0f, 150.0f), 18, us ? PanelKit::kUs : PanelKit::kThem,
                           platform::kClear, 0, true);
        PanelKit::Label("Team", box, glm::vec2(380.0f, 50.0f), glm::vec2(0.0f, 45.0f),
                        us ? "US" : "THEM", 36, PanelKit::kText, platform::TextAnchor::MiddleCenter,
                        true);
        auto* handler = box->AddComponent<TeamBaseStatsPanelHandler>();
        handler->totalScore =
            PanelKit::Label("TotalScore", box, glm::vec2(380.0f, 90.0f), glm::vec2(0.0f, -20.0f),
                            "0", 72, PanelKit::kText, platform::TextAnchor::MiddleCenter, true);
        // SetInfo finds the handler for a side through this pair, so a box that isn't added here
        // would keep showing 0.
        dialog->statsUIDictionary.emplace_back(side, handler);
    }
    // Left empty on purpose: SetTargetScoreText then writes its full sentence and doesn't treat
    // the label as a pattern.
    dialog->targetScore = PanelKit::Label("TargetScore", body, glm::vec2(420.0f, 150.0f),
                                          glm::vec2(0.0f, 255.0f), "", 32, PanelKit::kText);

    // Coins earned, and where their flight starts.
    platform::GameObject* earned =
        PanelKit::Rect("Earned", body, glm::vec2(520.0f, 80.0f), glm::vec2(-330.0f, -330.0f));
    PanelKit::Label("Caption", earned, glm::vec2(320.0f, 80.0f), glm::vec2(-90.0f, 0.0f),
                    "Coins earned", 36, PanelKit::kMuted, platform::TextAnchor::MiddleRight);
    // Serves twice: as the picture beside the earned amount and as the point where the coins take
    // off.
    platform::GameObject* coinIcon =
        PanelKit::Rect("CoinIcon", earned, glm::vec2(64.0f), glm::vec2(120.0f, 0.0f));
    PanelKit::AddImage(coinIcon, platform::kWhite)
        ->SetSprite(platform::MakeSprite(foundation::UICoinEffect::kCoinSprite, glm::vec2(64.0f)));
    dialog->earnText =
        PanelKit::Label("EarnText", earned, glm::vec2(100.0f, 80.0f), glm::vec2(210.0f, 0.0f), "0",
                        52, PanelKit::kTitle, platform::TextAnchor::MiddleLeft, true);

    dialog->playAgainButton =
        PanelKit::MakeButton("PlayAgainButton", body, glm::vec2(400.0f, 100.0f),
                             glm::vec2(240.0f, -330.0f), "Play Again", PanelKit::kGreen, 44);
    // Shown once sharing exists.
    dialog->shareButton =
        PanelKit::MakeButton("ShareButton", body, glm::vec2(200.0f, 100.0f),
                             glm::vec2(570.0f, -330.0f), "Share", PanelKit::kBlue, 36);
    // Hidden by default, so whoever provides sharing has to switch it on.
    dialog->shareButton->gameObject()->SetActive(false);

    // The coin flight: coins drawn above the dialog, from the earned label to the counter. It
    // stands beside the dialog, not in it, so coins still fly when the dialog goes first.
    platform::GameObject* flight = PanelKit::Stretch("CoinFlight", canvasRoot);
    auto* coins = flight->AddComponent<foundation::UICoinEffectInitializer>();
    platform::Canvas* canvas = canvasRoot->GetComponentInParent<platform::Canvas>();
    coins->canvas = canvas;
    coins->itemTemplate = foundation::UICoinEffect::CreateTemplate(flight);
    coins->startPoint = coinIcon->transform();
    platform::GameObject* end = coinTarget;
    // Without a counter to aim at, the coins fly to a point near the top right corner: anchored to
    // that corner, then 120 units left and 80 down.
    if (end == nullptr) {
        end = PanelKit::Rect("CoinTarget", flight, glm::vec2(64.0f), glm::vec2(0.0f));
        platform::RectTransform* rt = end->rectTransform();
        rt->SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
        rt->SetAnchoredPosition(glm::vec2(-120.0f, -80.0f));
    }
    coins->endPoint = end->transform();
    dialog->coinEffectInitializer = coins;

    // Switched off last, when all references are in place; the dialog stays hidden until it is
    // shown.
    root->SetActive(false);
    return dialog;
}

}  // namespace table
