/*
 * Builds the customization screen in code as one object tree: a dialog with a row of tabs, five
 * grids and the buttons that close it. Build creates the panel component first, then hands it the
 * toggles from MakeTab and the grids from MakeGrid. MakeGrid creates no cells; it stores a factory
 * that calls MakeCell whenever the grid wants one. The root, the grids and the state objects in
 * each cell all start inactive.
 */
#include "menus/customization_screen.h"
#include "foundation/back_key_closer.h"

#include <string>

#include "foundation/animation_clip_player.h"
#include "menus/modification_item_view.h"
#include "menus/visibility_item_checker_in_scroll.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/sequence.h"
#include "platform/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "table/panel_kit.h"

namespace menus {

namespace {

using platform::GameObject;
using table::PanelKit;

constexpr glm::vec2 kDialogSize{1600.0f, 960.0f};
constexpr glm::vec2 kGridArea{1500.0f, 650.0f};
// Positions count from the dialog's centre, y up. The grid spans -445 to 205, which clears the
// dialog's bottom edge at -480 and the lower edge of the tab row at 230 (480 - 190 - 60).
constexpr float kGridY = -120.0f;

// The size is a box to fit into: the picture keeps its own proportions inside it.
platform::Image* Sprite(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos,
                        const std::string& sprite) {
    GameObject* go = PanelKit::Rect(name, parent, size, pos);
    platform::Image* image = PanelKit::AddImage(go, platform::kWhite);
    image->SetSprite(platform::MakeSprite(sprite));
    image->SetPreserveAspect(true);
    return image;
}

// A cell: its plate, the preview (with the item's name under it when it has one), and one object
// per state.
template <class View>
ModificationItemView* MakeCell(GameObject* parent, glm::vec2 size, bool caption = false) {
    GameObject* root = PanelKit::Rect("Cell", parent, size);
    // View is the component to attach, so music cells get their own class with the same layout. It
    // must convert to ModificationItemView.
    auto* cell = root->AddComponent<View>();
    cell->rectTransform = root->rectTransform();
    // The plate is 8 units smaller than the cell on each side, which lets the full-size selection
    // frame show around it. A 330 x 240 cell gets a 314 x 224 plate.
    const glm::vec2 inner = size - glm::vec2(16.0f);
    // The plate takes the taps (and lets a drag reach the scroll view).
    PanelKit::Plate("Plate", root, inner, glm::vec2(0.0f), 18, PanelKit::kRow,
                    platform::Color32(255, 255, 255, 40), 2)
        ->SetRaycastTarget(true);
    GameObject* previewGo = PanelKit::Rect("Preview", root, inner - glm::vec2(24.0f));
    platform::Image* preview = PanelKit::AddImage(previewGo, platform::kWhite);
    preview->SetPreserveAspect(true);
    cell->previewImage = preview;
    if (caption)
        cell->textCaption = PanelKit::Label(
            "Caption", root, {inner.x - 24.0f, 40.0f}, {0.0f, -size.y * 0.5f + 58.0f}, "", 26,
            PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);

    GameObject* selected = PanelKit::Rect("Selected", root, glm::vec2(64.0f),
                                          {size.x * 0.5f - 34.0f, size.y * 0.5f - 34.0f});
    PanelKit::AddImage(selected, platform::kWhite)
        ->SetSprite(platform::MakeSprite("custom/ui/check"));

    // The price sits clear of the name under the preview.
    const float iconY = caption ? 48.0f : 26.0f;
    // In a 250-high music cell the caption is centred at -67 and reaches up to -47. A 50-high
    // price at -18 ends at -43, just above it; at -48 it would cover the name.
    const float priceY = caption ? -18.0f : -48.0f;
    // Shade, padlock and price share one parent, so switching that object switches them together.
    // It is added after the preview in order to draw over it.
    GameObject* lock = PanelKit::Stretch("Lock", root);
    PanelKit::Plate("Shade", lock, inner, glm::vec2(0.0f), 18, platform::Color32(6, 14, 26, 170));
    Sprite("LockIcon", lock, {72.0f, 84.0f}, {0.0f, iconY}, "custom/ui/lock");
    Sprite("Coin", lock, {44.0f, 44.0f}, {-40.0f, priceY}, "effect/coin");
    cell->textCountNeedWin =
        PanelKit::Label("Count", lock, {110.0f, 50.0f}, {50.0f, priceY}, "0", 38, PanelKit::kTitle,
                        platform::TextAnchor::MiddleLeft, true);

    GameObject* fresh = PanelKit::Rect("New", root, {112.0f, 52.0f},
                                       {-size.x * 0.5f + 66.0f, size.y * 0.5f - 34.0f});
    PanelKit::AddImage(fresh, platform::kWhite)->SetSprite(platform::MakeSprite("custom/ui/new"));
    // Newly seen: the badge gives a little bounce.
    auto* anim = fresh->AddComponent<foundation::AnimationClipPlayer>();
    anim->loop = false;
    // The clip is a factory: each call builds a new sequence for the object it is given.
    anim->clip = [](GameObject* target) {
        return platform::MakeSequence()->Append(
            platform::DOPunchScale(target->transform(), glm::vec3(0.35f), 0.6f, 6));
    };
    cell->Animation = anim;
    cell->animationObjects = {fresh};

    // The plain state, No, has no entry, so such a cell shows none of these objects. Keep the
    // order: the panel test reads entries by index and expects the lock at 1.
    cell->tupleStates = {
        {ModificationItemState::Selection, selected, {}},
        {ModificationItemState::Lock, lock, {}},
        {ModificationItemState::NewOpen, fresh, {}},
    };
    for (auto& tuple : cell->tupleStates)
        tuple.value->SetActive(false);
    return cell;
}

// What differs between the grids. The title is not shown on screen: it becomes titleEventOpened,
// the event name under which the grid's opening is logged. The music flag selects the captioned
// cell.
struct GridSpec {
    const char* name;
    const char* title;
    glm::vec2 cell;
    int columns;
    bool music;
};

// Returns an inactive grid with no cells yet. The area is the visible window, not the size of the
// content, and y is its centre within the parent.
ModificationPanelControllerUI* MakeGrid(GameObject* parent, const GridSpec& spec, glm::vec2 area,
                                        float y) {
    GameObject* panelGo = PanelKit::Rect(spec.name, parent, area, {0.0f, y});
    auto* grid = panelGo->AddComponent<ModificationPanelControllerUI>();
    grid->titleEventOpened = spec.title;

    GameObject* viewport = PanelKit::Stretch("Scroll", panelGo);
    // Catches drags in the gaps between cells.
    PanelKit::AddImage(viewport, platform::kClear, true);
    auto* scroll = viewport->AddComponent<platform::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    GameObject* content = GameObject::Create("Grid", viewport, true);
    platform::RectTransform* rt = content->rectTransform();
    // Anchored along the viewport's top edge with the pivot at the top, so the width follows the
    // viewport and extra height extends downwards. The first row then stays at the top.
    rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetSizeDelta({0.0f, area.y});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->AddComponent<platform::GridLayoutGroup>();
    layout->SetCellSize(spec.cell);
    layout->SetSpacing({24.0f, 24.0f});
    layout->SetPadding({10.0f, 10.0f, 16.0f, 16.0f});
    // The column count is fixed and rows are added as needed, so the columns must fit the width:
    // four of 330 with three gaps of 24 take 1392 of 1500.
    layout->SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(spec.columns);
    layout->SetChildAlignment(platform::TextAnchor::UpperCenter);
    scroll->SetContent(rt);
    scroll->SetViewport(viewport->rectTransform());
    grid->container = layout;

    // Copied so that the factories below capture the size by value. The spec refers to a temporary
    // in Build's call, which is gone once that statement ends, while the factories live on in the
    // grid.
    const glm::vec2 cell = spec.cell;
    if (spec.music) {
        grid->cellTemplate = [cell](GameObject* p) {
            return MakeCell<MusicModificationItemView>(p, cell, true);
        };
    } else {
        grid->cellTemplate = [cell](GameObject* p) {
            return MakeCell<ModificationItemView>(p, cell);
        };
    }

    // The frame around the current cell, drawn behind its plate.
    GameObject* frame = PanelKit::Rect("Selection", panelGo, cell);
    PanelKit::AddPlate(frame, cell, 24, platform::Color32(255, 214, 102, 70), PanelKit::kFrame, 7);
    frame->SetActive(false);
    // One frame serves the whole grid. The panel test expects to find it as the first child of the
    // current cell, which keeps it behind the plate.
    grid->selection = frame;

    auto* checker = panelGo->AddComponent<VisibilityItemCheckerInScroll>();
    checker->scrollRect = scroll;
    grid->checker = checker;
    panelGo->SetActive(false);
    return grid;
}

// One tab: a plate, the current item's thumbnail and the name; lit while on.
platform::Toggle* MakeTab(GameObject* parent, const std::string& name, const std::string& caption,
                          float x, platform::ToggleGroup* group, platform::Image** thumbnail) {
    const glm::vec2 size{340.0f, 116.0f};
    GameObject* go = PanelKit::Rect(name, parent, size, {x, 0.0f});
    PanelKit::AddPlate(go, size, 20, PanelKit::kRow, platform::Color32(255, 255, 255, 40), 2, true,
                       true);
    // Added before the thumbnail and label so that both draw on top of the lit plate.
    GameObject* lit = PanelKit::Stretch("On", go);
    platform::Image* litImage =
        PanelKit::AddPlate(lit, size, 20, PanelKit::kBlue, PanelKit::kFrame, 5, true);
    // The image goes back through the out parameter, which must not be null. Build passes it on to
    // the previews handler.
    GameObject* thumb = PanelKit::Rect("Thumbnail", go, {120.0f, 90.0f}, {-100.0f, 0.0f});
    *thumbnail = PanelKit::AddImage(thumb, platform::kWhite);
    (*thumbnail)->SetPreserveAspect(true);
    PanelKit::Label("Label", go, {190.0f, 60.0f}, {66.0f, 0.0f}, caption, 38, PanelKit::kText,
                    platform::TextAnchor::MiddleCenter, true);
    auto* toggle = go->AddComponent<platform::Toggle>();
    toggle->SetGraphic(litImage);
    toggle->SetGroup(group);
    return toggle;
}

}  // namespace

CustomizationScreen CustomizationScreen::Build(GameObject* canvasRoot) {
    CustomizationScreen screen;
    GameObject* root = PanelKit::Stretch("CustomizationPanel", canvasRoot);
    auto* panel = root->AddComponent<CustomizationPanelControllerUI>();
    screen.panel = panel;
    PanelKit::Shade(root);
    GameObject* body = PanelKit::Dialog("Dialog", root, kDialogSize);
    PanelKit::Label("Title", body, {900.0f, 80.0f}, {0.0f, kDialogSize.y * 0.5f - 62.0f},
                    "Customize", 58, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    screen.closeButton = PanelKit::MakeButton(
        "CloseButton", body, {96.0f, 96.0f},
        {kDialogSize.x * 0.5f - 72.0f, kDialogSize.y * 0.5f - 66.0f}, "X", PanelKit::kRed, 48);
    // The captured raw pointer is to the component on root, and the button sits in that same tree.
    screen.closeButton->onClick().AddPersistentListener([panel] { panel->Hide(); });
    foundation::BackKeyCloser::Add(root, screen.closeButton);

    // The tabs.
    GameObject* tabs = PanelKit::Rect("SelectionPanel", body, {1500.0f, 120.0f},
                                      {0.0f, kDialogSize.y * 0.5f - 190.0f});
    screen.tabsRoot = tabs;
    auto* group = tabs->AddComponent<platform::ToggleGroup>();
    // Tapping the lit tab leaves it on, so a tab stays chosen once one is on.
    group->SetAllowSwitchOff(false);
    auto* images = tabs->AddComponent<CustomizationPanelImagesHandler>();
    screen.images = images;
    // Filled in tab order: table, cards, backs, music. The preview assignments below rely on these
    // indices.
    platform::Image* thumbs[4] = {};
    // Tab centres are 370 apart and tabs 340 wide, leaving gaps of 30. The row runs from -725 to
    // 725 within its 1500.
    platform::Toggle* tableTab = MakeTab(tabs, "TableToggle", "Table", -555.0f, group, &thumbs[0]);
    platform::Toggle* frontTab =
        MakeTab(tabs, "CardFrontToggle", "Cards", -185.0f, group, &thumbs[1]);
    platform::Toggle* backTab = MakeTab(tabs, "CardBackToggle", "Backs", 185.0f, group, &thumbs[2]);
    platform::Toggle* musicTab = MakeTab(tabs, "MusicToggle", "Music", 555.0f, group, &thumbs[3]);
    // Sets the starting tab without a change notification. The panel test expects the first
    // opening to show the table grid but log no tab choice.
    tableTab->SetIsOnWithoutNotify(true);
    images->tablePreview = thumbs[0];
    images->frontsPreview = thumbs[1];
    images->backsPreview = thumbs[2];
    images->musicPreview = thumbs[3];
    panel->backgroundToggle = tableTab;
    panel->cardFrontToggle = frontTab;
    panel->cardBackToggle = backTab;
    panel->musicToggle = musicTab;
    // The panel needs the row as a whole because the avatar grid is shown without it.
    panel->selectionPanel = tabs;

    // The four tab grids occupy the same area, so showing one means hiding the others.
    panel->tablePanel =
        MakeGrid(body, {"TablePanel", "setting_table_opened", {330.0f, 240.0f}, 4, false},
                 kGridArea, kGridY);
    panel->cardFrontPanel =
        MakeGrid(body, {"CardFrontPanel", "setting_face_opened", {330.0f, 250.0f}, 4, false},
                 kGridArea, kGridY);
    panel->cardBackPanel =
        MakeGrid(body, {"CardBackPanel", "setting_back_opened", {200.0f, 270.0f}, 6, false},
                 kGridArea, kGridY);
    panel->musicPanel =
        MakeGrid(body, {"MusicPanel", "customization_music_opened", {250.0f, 250.0f}, 5, true},
                 kGridArea, kGridY);

    // The avatar grid has the room of the tabs too, and its own save button.
    ModificationPanelControllerUI* avatars =
        MakeGrid(body, {"AvatarPanel", "customization_avatars_opened", {200.0f, 200.0f}, 6, false},
                 {1500.0f, 650.0f}, -10.0f);
    panel->avatarPanel = avatars;
    PanelKit::Label("AvatarTitle", avatars->gameObject(), {900.0f, 60.0f}, {0.0f, 360.0f},
                    "Choose an avatar", 40, PanelKit::kText, platform::TextAnchor::MiddleCenter,
                    true);
    // Being children of the avatar grid, title and button appear and vanish with it. Their
    // positions are relative to its centre at -10: the button spans -450 to -354 in the dialog,
    // between the grid's lower edge at -335 and the dialog's at -480.
    screen.saveButton = PanelKit::MakeButton("SaveButton", avatars->gameObject(), {320.0f, 96.0f},
                                             {0.0f, -392.0f}, "Save", PanelKit::kGreen, 44);
    // Runs the same Hide as the close button; this handler stores nothing itself.
    screen.saveButton->onClick().AddPersistentListener([panel] { panel->Hide(); });

    // The grids carry their own inactive flags, so turning the root on leaves each one off until
    // it is activated itself.
    root->SetActive(false);
    return screen;
}

}  // namespace menus
