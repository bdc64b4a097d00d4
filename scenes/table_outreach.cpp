/*
 * Adds rating, sharing, contact mail, promoted games and the terms link to the interface of a
 * table scene. InstallOutreach is the way in: it takes the canvas, hub, contact button and
 * settings content from the parts it is given, and passes over whatever hangs on one that is null.
 * The rating and sharing services start from the canvas object, and the hub, if there is one, gets
 * pointers to them. The settings content receives the strip of games and then the terms button.
 * The strip's view is handed MakeTile as a function, so tiles are made on demand and not while the
 * strip is put together.
 */
#include <string>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/table_scene_parts.h"
#include "services/other_game_item_view.h"
#include "services/other_games_loader_view.h"
#include "services/rate_controller.h"
#include "services/share_service.h"
#include "services/support_manager.h"
#include "services/terms_of_use_buttons.h"
#include "table/panel_kit.h"
#include "table/ui_manager.h"

namespace scenes {

namespace {

using table::PanelKit;

// Scene data of the outreach services.
constexpr const char* kRateMailSubject = "Spades Feedback";
constexpr const char* kContactSubject = "Contact Us";
constexpr const char* kTermsOfUseLink = "https://spades.example.com/terms-of-use";
constexpr const char* kStoreLink = "https://spades.example.com/";
constexpr float kStripHeight = 130.0f;
// Wide enough for two tiles and the gap between them: 230 + 12 + 230 = 472 of 476. A change to the
// tile width or the row's spacing should be checked against this.
constexpr float kStripViewWidth = 476.0f;
constexpr glm::vec2 kTileSize{230.0f, 124.0f};

// A tile of the promoted games strip: picture beside the name.
services::OtherGameItemView* MakeTile(platform::GameObject* parent) {
    platform::GameObject* tile = PanelKit::Rect("OtherGame", parent, kTileSize);
    PanelKit::AddPlate(tile, kTileSize, 14, PanelKit::kRow, PanelKit::kFrame, 2, false, true);
    auto* view = tile->AddComponent<services::OtherGameItemView>();
    view->button = tile->AddComponent<platform::Button>();
    // Offsets are from the tile's centre, whose half width is 115: the picture covers -107 to -7
    // and the name 1 to 111, so the two stay apart and inside the plate.
    platform::GameObject* picture =
        PanelKit::Rect("Image", tile, glm::vec2(100.0f), glm::vec2(-57.0f, 0.0f));
    auto* raw = picture->AddComponent<platform::RawImage>();
    // The picture takes no pointer hits, so a press on it goes to what lies behind it in the tile.
    raw->SetRaycastTarget(false);
    view->image = raw;
    platform::Text* name = PanelKit::Label("Name", tile, glm::vec2(110.0f, 110.0f),
                                           glm::vec2(56.0f, 0.0f), "", 24, PanelKit::kText);
    // Names come from remote data: shown as written, never as markup.
    name->SetRichText(false);
    view->name = name;
    return view;
}

// The strip: a scrolling row of tiles between two arrows.
void AddPromotedGames(platform::GameObject* content) {
    platform::GameObject* strip =
        PanelKit::Rect("OtherGames", content, glm::vec2(560.0f, kStripHeight));
    platform::GameObject* viewport =
        PanelKit::Rect("Viewport", strip, glm::vec2(kStripViewWidth, kStripHeight));
    auto* scroll = viewport->AddComponent<platform::ScrollRect>();
    scroll->SetVertical(false);
    // The row starts with no width. Anchor and pivot both sit at the left middle, so as it widens
    // its left edge stays at the viewport's and the growth goes to the right.
    platform::GameObject* items = PanelKit::Rect("Items", viewport, glm::vec2(0.0f, kStripHeight));
    auto* itemsRect = items->GetComponent<platform::RectTransform>();
    itemsRect->SetAnchorMin(glm::vec2(0.0f, 0.5f));
    itemsRect->SetAnchorMax(glm::vec2(0.0f, 0.5f));
    itemsRect->SetPivot(glm::vec2(0.0f, 0.5f));
    itemsRect->SetAnchoredPosition(glm::vec2(0.0f));
    auto* row = items->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(12.0f);
    row->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    scroll->SetContent(itemsRect);

    auto* view = strip->AddComponent<services::OtherGamesLoaderView>();
    view->scrollRect = scroll;
    view->itemsContainer = itemsRect;
    view->tileTemplate = MakeTile;
    platform::Text* busy = PanelKit::Label("Loading", strip, glm::vec2(300.0f, 40.0f),
                                           glm::vec2(0.0f), "...", 28, PanelKit::kMuted);
    view->loader = busy->gameObject();
    // Halfway between the viewport's edge (238) and the strip's (280): 1036 * 0.25 = 259. Each
    // arrow is 40 wide in a margin of 42, so it covers no tile.
    const float arrowX = (560.0f + kStripViewWidth) * 0.25f;
    view->leftIndicator =
        PanelKit::Label("LeftArrow", strip, glm::vec2(40.0f, 60.0f), glm::vec2(-arrowX, 0.0f), "<",
                        44, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true)
            ->gameObject();
    view->rightIndicator =
        PanelKit::Label("RightArrow", strip, glm::vec2(40.0f, 60.0f), glm::vec2(arrowX, 0.0f), ">",
                        44, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true)
            ->gameObject();
}

void AddTermsOfUse(platform::GameObject* content) {
    platform::Button* button =
        PanelKit::MakeButton("TermsOfUseButton", content, glm::vec2(560.0f, 76.0f), glm::vec2(0.0f),
                             "Terms of Use", PanelKit::kGrey, 36);
    auto* terms = button->gameObject()->AddComponent<services::TermsOfUseButtons>();
    terms->button = button;
    terms->androidLink = kTermsOfUseLink;
}

}  // namespace

void InstallOutreach(TableSceneParts& parts) {
    table::UIManager* hub = parts.ui.hub;
    platform::GameObject* canvasRoot = parts.ui.canvas ? parts.ui.canvas->gameObject() : nullptr;

    if (canvasRoot != nullptr) {
        services::RateController* rate =
            services::RateController::Create(canvasRoot, kRateMailSubject);
        if (hub != nullptr) hub->rateController = rate;
        // The panel is found by its name under the rate controller, so this has to follow Create,
        // and the name here must match the one used there.
        KeepClearOfBanner(rate->gameObject()->Find("RatePanel"));

        auto* share = canvasRoot->AddComponent<services::ShareService>();
        share->storeLink = kStoreLink;
        if (hub != nullptr) hub->shareService = share;
    }

    if (platform::Button* contact = parts.contactButton) {
        // The manager is looked up at each press and not captured, so the button holds no pointer
        // that could go stale; with no manager at that moment the press does nothing.
        contact->onClick().AddListener([] {
            if (services::SupportManager* support = services::SupportManager::Instance())
                support->SendMail(kContactSubject);
        });
    }

    if (parts.settingsContent != nullptr) {
        AddPromotedGames(parts.settingsContent);
        AddTermsOfUse(parts.settingsContent);
    }
}

}  // namespace scenes
