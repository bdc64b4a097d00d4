#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/card_view_settings.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "foundation/simple_dialog.h"
#include "foundation/ui_coin_effect.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/weak_ref.h"
#include "scenes/table_scene_parts.h"
#include "services/fit_above_banner.h"
#include "services/observer_admob_reward_available.h"
#include "services/shift_rect.h"
#include "services/show_banner_startup.h"
#include "services/win_ads_handler.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/panel_kit.h"
#include "table/quit_panel.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/table_controller.h"
#include "table/win_lose_panel_controller_ui.h"

namespace scenes {

namespace {

using table::PanelKit;

// Room kept between the top of South's cards and a dialog over them (canvas units).
constexpr float kOverTheHand = 10.0f;

// The top of South's cards as they lie in the hand, in screen pixels from the bottom: the
// middle card of the fan (or any card of a straight row) stands on the hand's row, at the
// card scale the hand shows.
std::function<std::optional<float>()> TopOfHand(engine::Player* south) {
    platform::WeakRef<engine::Hand> hand(south != nullptr ? south->Hand() : nullptr);
    return [hand]() -> std::optional<float> {
        const engine::Hand* h = hand.Get();
        const platform::RectTransform* row =
            h != nullptr ? h->gameObject()->rectTransform() : nullptr;
        if (row == nullptr) return std::nullopt;
        const float top = row->rect().height * 0.5f * engine::CardViewSettings::Scale();
        return row->TransformPoint(glm::vec3(0.0f, top + kOverTheHand, 0.0f)).y;
    };
}

// The bottom of the table's header, where the plates show the bids, in screen pixels.
std::function<std::optional<float>()> UnderHeader(table::TableController* background) {
    platform::WeakRef<platform::GameObject> header(
        background != nullptr ? background->headerBackground.Get() : nullptr);
    return [header]() -> std::optional<float> {
        const platform::GameObject* h = header.Get();
        const platform::RectTransform* rect = h != nullptr ? h->rectTransform() : nullptr;
        if (rect == nullptr) return std::nullopt;
        float bottom = std::numeric_limits<float>::max();
        for (const glm::vec3& corner : rect->GetWorldCorners())
            bottom = std::min(bottom, corner.y);
        return bottom;
    };
}

// Every dialog a player answers stays clear of the banner; those South bids in also leave the
// hand's cards and the header's plates in sight.
void KeepDialogsClear(const TableSceneParts& parts) {
    const table::TableUi& ui = parts.ui;
    const auto bidding = [&parts](services::FitAboveBanner* fit) {
        if (fit == nullptr) return;
        fit->keepAbove = TopOfHand(parts.seats[0]);
        fit->keepBelow = UnderHeader(parts.background);
    };
    if (ui.bidPanel != nullptr) bidding(KeepClearOfBanner(ui.bidPanel->gameObject()));
    if (ui.tutorialBidDialog != nullptr)
        bidding(KeepClearOfBanner(ui.tutorialBidDialog->gameObject(), "Window"));
    if (ui.bidTypePanel != nullptr)
        if (services::FitAboveBanner* fit = KeepClearOfBanner(ui.bidTypePanel->gameObject()))
            fit->keepBelow = UnderHeader(parts.background);
    if (ui.quitPanel != nullptr) KeepClearOfBanner(ui.quitPanel->gameObject());
    if (ui.renameDialog != nullptr) KeepClearOfBanner(ui.renameDialog->gameObject());
    if (ui.scoresPanel != nullptr) KeepClearOfBanner(ui.scoresPanel->gameObject());
}

// The result dialog's extra coin: "+1" for a watched ad, next to the coin balance. The button is
// offered only while a rewarded ad is ready.
void BuildWinAdsButton(table::WinLosePanelControllerUI* dialog) {
    platform::Button* playAgain = dialog->playAgainButton.Get();
    if (playAgain == nullptr || playAgain->transform()->parent() == nullptr) return;
    platform::GameObject* body = playAgain->transform()->parent()->gameObject();

    platform::GameObject* group =
        PanelKit::Rect("WinAdsHandler", body, glm::vec2(400.0f, 84.0f), glm::vec2(240.0f, -222.0f));
    auto* handler = group->AddComponent<services::WinAdsHandler>();

    platform::Button* button =
        PanelKit::MakeButton("AdsButton", group, glm::vec2(250.0f, 76.0f), glm::vec2(-75.0f, 0.0f),
                             "+1 Watch Ad", PanelKit::kBlue, 30);
    button->gameObject()->AddComponent<services::ObserverAdmobRewardAvailable>();
    handler->adsButton = button;

    platform::GameObject* balance =
        PanelKit::Rect("Balance", group, glm::vec2(140.0f, 76.0f), glm::vec2(130.0f, 0.0f));
    platform::GameObject* icon =
        PanelKit::Rect("CoinIcon", balance, glm::vec2(48.0f), glm::vec2(-40.0f, 0.0f));
    PanelKit::AddImage(icon, platform::kWhite)
        ->SetSprite(platform::MakeSprite(foundation::UICoinEffect::kCoinSprite, glm::vec2(48.0f)));
    handler->textCount =
        PanelKit::Label("CoinCount", balance, glm::vec2(90.0f, 76.0f), glm::vec2(30.0f, 0.0f), "0",
                        40, PanelKit::kTitle, platform::TextAnchor::MiddleLeft, true);
    handler->uiCoinEffectInitializer = dialog->coinEffectInitializer;
}

}  // namespace

void InstallAds(TableSceneParts& parts) {
    platform::GameObject* canvas = parts.ui.canvas->gameObject();
    platform::GameObject* banner = platform::GameObject::Create("BannerStartup", canvas, true);
    banner->AddComponent<services::ShowBannerStartup>();

    // South's seat (hand, plate and tip) sits right above the bottom banner.
    if (engine::Player* south = parts.seats[0])
        if (platform::Transform* place = south->transform()->parent())
            place->gameObject()->AddComponent<services::ShiftRect>();

    if (parts.ui.winLosePanel != nullptr) {
        BuildWinAdsButton(parts.ui.winLosePanel);
        if (table::EndHandPanelControllerUI* inner =
                parts.ui.winLosePanel->endHandPanelControllerUI.Get())
            KeepClearOfBanner(inner->gameObject(), "ScoreArea");
    }
    if (parts.ui.endHandPanel != nullptr)
        KeepClearOfBanner(parts.ui.endHandPanel->gameObject(), "ScoreArea");
    KeepDialogsClear(parts);
}

services::FitAboveBanner* KeepClearOfBanner(platform::GameObject* screen,
                                            const std::string& dialog) {
    if (screen == nullptr) return nullptr;
    for (int i = 0; i < screen->childCount(); ++i) {
        platform::GameObject* child = screen->GetChild(i);
        if (child->name() != dialog) continue;
        if (auto* fit = child->GetComponent<services::FitAboveBanner>()) return fit;
        return child->AddComponent<services::FitAboveBanner>();
    }
    return nullptr;
}

}  // namespace scenes
