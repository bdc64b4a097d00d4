#include "table/table_ui_builder.h"

#include <string>

#include <glm/vec2.hpp>

#include "engine/team_score.h"
#include "foundation/art/widget_art.h"
#include "foundation/simple_dialog.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/cheering_panel_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/features/tutorial_views.h"
#include "table/panel_kit.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/quit_panel.h"
#include "table/scores_button_controller.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/spades_broken_panel_controller_ui.h"
#include "table/table_hooks.h"
#include "table/ui_manager.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {

namespace art = foundation::art;

namespace {

constexpr glm::vec2 kReference{1920.0f, 1080.0f};
// The table's own canvas draws below; the interface is on top of it.
constexpr int kUiSortingOrder = 10;
constexpr glm::vec2 kBannerSize{1100.0f, 220.0f};

// "uibanner/gold" and "uibanner/blue": the ribbons behind the two banners.
platform::Bitmap PaintBanner(const std::string& key) {
    const std::size_t slash = key.find('/');
    const std::string colour = slash == std::string::npos ? key : key.substr(slash + 1);
    const art::Rgba tint = colour == "blue" ? art::Rgba::Hex(0x2F6FC0) : art::Rgba::Hex(0xD9A431);
    return art::WidgetArt::PaintBanner(tint, static_cast<int>(kBannerSize.x),
                                       static_cast<int>(kBannerSize.y));
}

// Every build registers again: the registry may have been cleared since the last scene.
void RegisterArt() {
    platform::TextureRegistry::RegisterProvider("uibanner", PaintBanner);
}

// A banner in the middle of the table: a ribbon with a bold caption, played by its animator.
template <class Banner>
Banner* BuildBanner(platform::GameObject* canvasRoot, const std::string& name,
                    const std::string& sprite, const std::string& caption, platform::Text** label) {
    platform::GameObject* root =
        PanelKit::Rect(name, canvasRoot, kBannerSize, glm::vec2(0.0f, 80.0f));
    platform::Image* ribbon =
        PanelKit::AddImage(PanelKit::Stretch("Ribbon", root), platform::kWhite);
    ribbon->SetSprite(platform::MakeSprite(sprite, kBannerSize));
    platform::Text* text = PanelKit::Label("Text", root, glm::vec2(kBannerSize.x - 260.0f, 120.0f),
                                           glm::vec2(0.0f, 8.0f), caption, 72, PanelKit::kText,
                                           platform::TextAnchor::MiddleCenter, true);
    auto* animator = root->AddComponent<platform::Animator>();
    auto* banner = root->AddComponent<Banner>();
    banner->animator = animator;
    if (label != nullptr) *label = text;
    root->SetActive(false);
    return banner;
}

}  // namespace

TableUi BuildTableUi(platform::GameObject* parent, engine::TeamScore* usTeamScore,
                     std::shared_ptr<const TableHooks> hooks) {
    platform::Engine::BuildScope scope;
    RegisterArt();
    TableUi ui;

    platform::GameObject* root = platform::GameObject::Create("TableUI", parent, true);
    ui.canvas = root->AddComponent<platform::Canvas>();
    ui.canvas->SetSortingOrder(kUiSortingOrder);
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // The whole reference area stays on screen whatever the window's shape.
    scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
    ui.canvas->Refit();

    // Back to front: what is on the table, then the dialogs, then the modal layers.
    ui.scoreButton = ScoresButtonController::Create(root);
    platform::Text* cheerText = nullptr;
    ui.cheeringPanel = BuildBanner<CheeringPanelControllerUI>(root, "CheeringPanel",
                                                              "uibanner/gold", "", &cheerText);
    ui.cheeringPanel->tmpText = cheerText;
    ui.spadesBrokenPanel = BuildBanner<SpadesBrokenPanelControllerUI>(
        root, "SpadesBrokenPanel", "uibanner/blue", "SPADES BROKEN!", nullptr);
    ui.bidTypePanel = BidTypeSelectionPanelControllerUI::Create(root);
    ui.bidPanel = SetBidPanelControllerUI::Create(root);
    if (usTeamScore != nullptr) ui.bidPanel->usTeamScore = usTeamScore;
    ui.endHandPanel = EndHandPanelControllerUI::Create(root);
    ui.winLosePanel = WinLosePanelControllerUI::Create(root);
    ui.scoresPanel = ScoresPanelControllerUI::Create(root);
    ui.tutorialBidDialog = TutorialViews::CreateBidDialog(root);

    // The names panel belongs on the settings screen, which takes it over when it is built
    // (sized for its column there); until then it waits hidden. The hub keeps its rows in step
    // with renames. Its shadow, 12 units past its frame, stays inside the 620-unit column.
    platform::GameObject* namesHolder = PanelKit::Stretch("NamesPanelHolder", root);
    ui.namesPanel =
        PlayerNamesInfoPanelControllerUI::Create(namesHolder, glm::vec2(596.0f, 470.0f));
    namesHolder->SetActive(false);

    ui.renameDialog = ChangePlayerNameControllerUI::Create(root);
    ui.quitPanel = QuitPanel::Create(root);

    platform::GameObject* hubObject = platform::GameObject::Create("UIManager", root);
    UIManager* hub = hubObject->AddComponent<UIManager>();
    hub->bidPanelController = ui.bidPanel;
    hub->bidTypeSelectionPanelController = ui.bidTypePanel;
    hub->endHandPanelControll = ui.endHandPanel;
    hub->winLosePanelControll = ui.winLosePanel;
    hub->spadesBrokenPanelControll = ui.spadesBrokenPanel;
    hub->scoresPanelController = ui.scoresPanel;
    hub->scoreButtonController = ui.scoreButton;
    hub->quitPanel = ui.quitPanel->gameObject();
    hub->changePlayerNamePanelController = ui.renameDialog;
    hub->playerNamesInfoPanelController = ui.namesPanel;
    hub->tutorialBidDialog = ui.tutorialBidDialog;
    hub->cheeringPanel = ui.cheeringPanel;
    ui.hub = hub;

    // Scene wiring of the buttons that open and close the score sheet.
    platform::WeakRef<UIManager> weakHub(hub);
    if (platform::Button* open = ui.scoreButton->button.Get())
        open->onClick().AddPersistentListener([weakHub] {
            if (UIManager* h = weakHub.Get()) h->ShowScoresPanel();
        });
    if (platform::Button* close = ui.scoresPanel->closeButton.Get())
        close->onClick().AddPersistentListener([weakHub] {
            if (UIManager* h = weakHub.Get()) h->HideScoresPanel();
        });
    if (hooks != nullptr) HandTableHooks(root, hooks);
    return ui;
}

}  // namespace table
