#include <array>
#include <string>

#include "engine/player.h"
#include "foundation/sound_manager.h"
#include "menus/avatar_controller.h"
#include "menus/customization_dots.h"
#include "menus/customization_hooks.h"
#include "menus/customization_screen.h"
#include "menus/icon_avatar.h"
#include "menus/modification_art.h"
#include "menus/modification_card_skins.h"
#include "menus/modifications_manager.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/table_scene_parts.h"
#include "services/ads_provider.h"
#include "table/panel_kit.h"
#include "table/ui_manager.h"

namespace scenes {

namespace {

using platform::GameObject;
using table::PanelKit;

// Builds the customization grids once every object of the scene has woken (the manager's
// collections are initialised by then).
class CustomizationStarter : public platform::Component {
public:
    platform::WeakRef<menus::CustomizationPanelControllerUI> panel;

    void Start() override {
        if (menus::CustomizationPanelControllerUI* p = panel.Get())
            p->InitModifications(menus::ModificationsManager::Instance());
    }
};

menus::ModificationsManager* EnsureManager() {
    // A manager kept from the last table scene serves again; one on its way out does not.
    menus::ModificationsManager* existing = menus::ModificationsManager::Existing();
    if (existing != nullptr && !existing->IsBeingDestroyed()) return existing;
    GameObject* go = GameObject::Create("ModificationsManager");
    auto* manager = go->AddComponent<menus::ModificationsManager>();
    manager->FillDefaults();
    // The chosen track plays at once.
    manager->MusicCollection().onCurrentChanged().AddPersistentListener(
        [](int id) { foundation::SoundManager::OnMusicChanged(id); });
    return manager;
}

// On the name button, so it hides, shows and flies with the seat's name in the team intro.
GameObject* AvatarHolder(engine::Player* seat) {
    if (seat->editNameButton != nullptr) return seat->editNameButton->gameObject();
    return seat->panelBid != nullptr ? seat->panelBid : seat->gameObject();
}

// Sizes a seat's avatar to its name plate and puts it beside the plate.
void PlaceAvatar(engine::Player* seat, float tableCentreX) {
    GameObject* go = AvatarHolder(seat)->Find("Avatar");
    if (go == nullptr) return;
    GameObject* plate = seat->panelBid != nullptr ? seat->panelBid : seat->gameObject();
    glm::vec2 plateSize(250.0f, 96.0f);
    if (seat->panelBid != nullptr && plate->rectTransform() != nullptr)
        plateSize = plate->rectTransform()->size();
    const float size = plateSize.y + 10.0f;
    // On the plate's side that faces the middle of the table, clear of the screen's edge and
    // of the hand along it, and clear of the plate, which is a button of its own.
    float facing = -1.0f;
    if (platform::RectTransform* rect = plate->rectTransform())
        facing = rect->WorldRect().center().x < tableCentreX ? 1.0f : -1.0f;
    constexpr float kGap = 6.0f;
    go->rectTransform()->SetSizeDelta(glm::vec2(size));
    go->rectTransform()->SetAnchoredPosition(
        {facing * (plateSize.x * 0.5f + size * 0.5f + kGap), 0.0f});
}

// A round avatar by the seat's name plate; tapping it opens the avatar picker for that seat.
menus::IconAvatar* BuildIcon(engine::Player* seat, engine::Team::SideType side, int number) {
    GameObject* go = PanelKit::Rect("Avatar", AvatarHolder(seat), glm::vec2(0.0f));
    auto* image = PanelKit::AddImage(go, platform::kWhite, true);
    image->SetPreserveAspect(true);
    auto* icon = go->AddComponent<menus::IconAvatar>();
    icon->id = number;
    icon->typeSide = side;
    icon->isClick = true;
    icon->iconImage = image;
    icon->button = go->AddComponent<platform::Button>();
    return icon;
}

}  // namespace

void InstallCustomization(TableSceneParts& parts) {
    menus::ModificationArt::Register();
    menus::ModificationsManager* manager = EnsureManager();
    // A kept manager gets it again, so a table never depends on the one before it.
    manager->HandAds(services::AdsProvider::Port());
    menus::InstallCustomizationHooks();
    menus::ModificationCardSkins::Instance().Attach(manager);
    // The background and the music read this table's collections; the sound manager outlives the
    // scene, and the next table scene hands it its own.
    if (parts.background != nullptr) menus::ConnectTableSkins(*parts.background, manager);
    if (foundation::SoundManager* sound = foundation::SoundManager::Instance())
        menus::ConnectMusic(*sound, manager);

    GameObject* canvasRoot =
        parts.ui.canvas != nullptr ? parts.ui.canvas->gameObject() : parts.table;
    if (canvasRoot == nullptr) return;
    menus::CustomizationScreen screen = menus::CustomizationScreen::Build(canvasRoot);
    parts.customizationPanel = screen.panel;
    KeepClearOfBanner(screen.panel != nullptr ? screen.panel->gameObject() : nullptr);
    if (parts.ui.hub != nullptr) parts.ui.hub->customizationPanelController = screen.panel;

    // The tabs tell which collection has something new.
    const std::array<std::pair<const char*, menus::CustomizationDots::Kind>, 4> tabs = {{
        {"TableToggle", menus::CustomizationDots::Kind::Table},
        {"CardFrontToggle", menus::CustomizationDots::Kind::FrontsCard},
        {"CardBackToggle", menus::CustomizationDots::Kind::CardBack},
        {"MusicToggle", menus::CustomizationDots::Kind::Music},
    }};
    for (const auto& [name, kind] : tabs) {
        for (int i = 0; i < screen.tabsRoot->childCount(); ++i) {
            GameObject* tab = screen.tabsRoot->GetChild(i);
            if (tab->name() == name) menus::CustomizationDots::AddDot(tab, kind, {150.0f, 40.0f});
        }
    }

    GameObject* starterGo = GameObject::Create("CustomizationStarter", canvasRoot, true);
    starterGo->AddComponent<CustomizationStarter>()->panel = screen.panel;

    // The seats' avatars: South and North are "Us" 0 and 1, West and East "Them" 0 and 1.
    GameObject* avatarsGo = GameObject::Create("AvatarController", canvasRoot, true);
    auto* avatars = avatarsGo->AddComponent<menus::AvatarController>();
    avatars->customizationPanelController = screen.panel;
    avatars->buttonSave = screen.saveButton;
    const std::array<std::pair<engine::Team::SideType, int>, 4> seatsSides = {{
        {engine::Team::SideType::Us, 0},
        {engine::Team::SideType::Them, 0},
        {engine::Team::SideType::Us, 1},
        {engine::Team::SideType::Them, 1},
    }};
    for (std::size_t i = 0; i < parts.seats.size(); ++i) {
        if (parts.seats[i] == nullptr) continue;
        avatars->avatars.emplace_back(
            BuildIcon(parts.seats[i], seatsSides[i].first, seatsSides[i].second));
    }
    PlaceAvatars(parts.seats, parts.table);
}

void PlaceAvatars(const std::array<engine::Player*, 4>& seats, GameObject* table) {
    float centreX = 0.0f;
    if (table != nullptr && table->rectTransform() != nullptr)
        centreX = table->rectTransform()->WorldRect().center().x;
    for (engine::Player* seat : seats)
        if (seat != nullptr) PlaceAvatar(seat, centreX);
}

}  // namespace scenes
