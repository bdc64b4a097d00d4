#include <glm/vec2.hpp>

#include "engine/i_save_nil_panel_view.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/team_score.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "scenes/table_scene_parts.h"
#include "services/ads_provider.h"
#include "table/features/admin_panel.h"
#include "table/features/debug_config_info_panel.h"
#include "table/features/debug_info_show_button.h"
#include "table/features/reward_bid_button.h"
#include "table/features/root_change_hand_button.h"
#include "table/features/root_power_hand_button.h"
#include "table/features/save_nil_panel_view.h"
#include "table/features/save_nil_storage.h"
#include "table/panel_kit.h"
#include "table/set_bid_panel_controller_ui.h"

namespace scenes {

namespace {

using platform::GameObject;
using table::PanelKit;

// Where the offers sit on the bid dialog: right of the bar of buttons, across from the hint.
constexpr glm::vec2 kOfferPos(400.0f, -215.0f);
constexpr glm::vec2 kOfferSize(280.0f, 90.0f);

// Searches direct children and returns the first with that name. A null parent or no match gives
// null, and the callers then fall back to the panel itself.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (GameObject* child : parent->children())
        if (child->name() == name) return child;
    return nullptr;
}

// The offers ask the ads facade for their ads through this port.
using Ads = std::shared_ptr<const foundation::AdsPort>;

void InstallHandOffers(TableSceneParts& parts, const Ads& ads, table::RootPowerHandButton*& power) {
    table::SetBidPanelControllerUI* bidPanel = parts.ui.bidPanel;
    if (bidPanel == nullptr) return;
    GameObject* body = ChildNamed(bidPanel->gameObject(), "Dialog");
    if (body == nullptr) body = bidPanel->gameObject();
    power = table::RootPowerHandButton::Create(body, kOfferPos, kOfferSize);
    table::RootChangeHandButton* change =
        table::RootChangeHandButton::Create(body, kOfferPos, kOfferSize);
    power->ads = ads;
    power->hooks = bidPanel->hooks;  // the running game's scores
    change->ads = ads;
    bidPanel->rootPowerHandButton = power;
    bidPanel->rootChangeHandButton = change;
}

void InstallRewardBid(TableSceneParts& parts, const Ads& ads) {
    if (parts.table == nullptr) return;
    // Right of the player's hand, above the hint button and clear of the bottom banner.
    GameObject* corner = PanelKit::Rect("RewardBidPlace", parts.table, glm::vec2(0.0f));
    corner->rectTransform()->SetAnchors(glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 0.0f));
    corner->rectTransform()->SetAnchoredPosition(glm::vec2(-480.0f, 380.0f));
    table::RewardBidButton::Create(corner, glm::vec2(0.0f), parts.us)->ads = ads;
}

void InstallSaveNil(TableSceneParts& parts, const Ads& ads) {
    engine::Player* south = parts.seats[0];
    if (south == nullptr) return;
    // Above the player's name plate, clear of West's cards and of the player's hand.
    table::SaveNilPanelView* view =
        table::SaveNilPanelView::Create(south->gameObject(), glm::vec2(95.0f, 190.0f));
    view->SetEnabledSource([] { return table::SaveNilStorage::IsEnabled; });
    view->ads = ads;
    south->saveNilPanelView = view;
}

void InstallDebug(TableSceneParts& parts, const Ads& ads, table::RootPowerHandButton* power) {
    if (parts.ui.canvas == nullptr) return;
    GameObject* canvasRoot = parts.ui.canvas->gameObject();
    table::DebugConfigInfoPanel* panel = table::DebugConfigInfoPanel::Create(canvasRoot, power);
    panel->highRewardPropertyDebugView->ads = ads;
    table::Admin* admin = table::Admin::Create(panel->gameObject(), parts.ui.scoreButton);
    admin->spades = parts.spades;
    // The admin panel waits behind a button of the configuration panel.
    GameObject* body = ChildNamed(panel->gameObject(), "Dialog");
    platform::Button* adminButton = PanelKit::MakeButton(
        "AdminButton", body != nullptr ? body : panel->gameObject(), glm::vec2(200.0f, 60.0f),
        glm::vec2(320.0f, 320.0f), "Admin", PanelKit::kGrey, 28);
    GameObject* adminGo = admin->gameObject();
    adminButton->onClick().AddPersistentListener(
        [adminGo] { adminGo->SetActive(!adminGo->activeSelf()); });

    // Three quick taps on team US's score plate open the panel; the plate does nothing else.
    if (parts.us == nullptr) return;
    GameObject* area = PanelKit::Stretch("DebugTapArea", parts.us->gameObject());
    PanelKit::AddImage(area, platform::kClear, true);
    auto* tap = area->AddComponent<platform::Button>();
    auto* opener = area->AddComponent<table::DebugInfoShowButton>();
    opener->button = tap;
    opener->debugInfoPanel = panel->gameObject();
}

}  // namespace

void InstallFeatures(TableSceneParts& parts) {
    const Ads ads = services::AdsProvider::Port();
    table::RootPowerHandButton* power = nullptr;
    InstallHandOffers(parts, ads, power);
    InstallRewardBid(parts, ads);
    InstallSaveNil(parts, ads);
    InstallDebug(parts, ads, power);
}

}  // namespace scenes
