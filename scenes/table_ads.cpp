#include <string>

#include "engine/player.h"
#include "foundation/ui_coin_effect.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "scenes/table_scene_parts.h"
#include "services/fit_above_banner.h"
#include "services/observer_admob_reward_available.h"
#include "services/shift_rect.h"
#include "services/show_banner_startup.h"
#include "services/win_ads_handler.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/panel_kit.h"
#include "table/win_lose_panel_controller_ui.h"

namespace scenes {

namespace {

using table::PanelKit;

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
}

void KeepClearOfBanner(platform::GameObject* screen, const std::string& dialog) {
    if (screen == nullptr) return;
    for (int i = 0; i < screen->childCount(); ++i) {
        platform::GameObject* child = screen->GetChild(i);
        if (child->name() == dialog && child->GetComponent<services::FitAboveBanner>() == nullptr)
            child->AddComponent<services::FitAboveBanner>();
    }
}

}  // namespace scenes
