/*
 * Keeps one avatar id per seat in the player preferences and shows it on the icons that share the
 * seat's key. Start fills the icons from the stored ids or from the defaults. A click makes its
 * icon the edited one and selects that seat's avatar in the collection; saving passes the
 * collection's current item to Set, which updates the icons and the stored id of the edited seat.
 */
#include "menus/avatar_controller.h"

#include "menus/customization_panel_controller_ui.h"
#include "menus/modifications_manager.h"
#include "platform/player_prefs.h"

namespace menus {

std::optional<std::int32_t> AvatarController::DefaultAvatar(engine::Team::SideType side,
                                                            std::int32_t id) {
    // Picture numbers 1, 23, 25 and 7; the stored id is one less.
    const bool us = side == engine::Team::SideType::Us;
    if (id == 0) return us ? 0 : 24;
    if (id == 1) return us ? 22 : 6;
    return std::nullopt;
}

// Null before Start has run and after the manager is destroyed, so callers check it each time.
AvatarModificationCollection* AvatarController::Collection() const {
    auto* manager = static_cast<ModificationsManager*>(manager_.Get());
    return manager != nullptr ? &manager->AvatarModification() : nullptr;
}

void AvatarController::Start() {
    manager_ = ModificationsManager::Instance();
    for (auto& ref : avatars) {
        IconAvatar* icon = ref.Get();
        if (icon == nullptr) continue;
        if (platform::PlayerPrefs::HasKey(icon->Key())) {
            icon->SetIcon(GetSprite(GetCurrentId(*icon)));
        } else if (const auto fallback = DefaultAvatar(icon->typeSide, icon->id)) {
            // Set works on the seat in editing_, so it is pointed at this icon first. Set also
            // stores the key, so a later icon of the same seat takes the branch above.
            editing_ = icon;
            Set(*fallback);
        }
        clicks_.push_back(icon->OnClick.Subscribe([this](IconAvatar* i) { Click(i); }));
    }
    if (platform::Button* save = buttonSave.Get())
        clicks_.push_back(save->onClick().Subscribe([this] { SaveAndClose(); }));
}

void AvatarController::OnDestroy() {
    clicks_.clear();
}

void AvatarController::Click(IconAvatar* icon) {
    if (icon == nullptr) return;
    editing_ = icon;
    if (CustomizationPanelControllerUI* panel = customizationPanelController.Get())
        panel->ShowAvatar();
    if (AvatarModificationCollection* collection = Collection())
        collection->SetCurrent(GetCurrentId(*icon), false);
}

void AvatarController::SaveAndClose() {
    AvatarModificationCollection* collection = Collection();
    if (collection == nullptr) return;
    // With no current item nothing is written and the seat keeps its avatar.
    if (AvatarModificationItem* item = collection->GetCurrentItem()) Set(item->id);
}

platform::SpritePtr AvatarController::GetSprite(std::int32_t id) {
    AvatarModificationCollection* collection = Collection();
    if (collection == nullptr) return nullptr;
    AvatarModificationItem* item = collection->GetItemByID(id);
    return item != nullptr ? item->GetMainSprite() : nullptr;
}

void AvatarController::Set(std::int32_t id) {
    IconAvatar* edited = editing_.Get();
    if (edited == nullptr) return;
    const std::string key = edited->Key();
    platform::SpritePtr sprite = GetSprite(id);
    // Icons are matched by key, not by identity, so every icon of the seat changes together.
    for (auto& ref : avatars)
        if (IconAvatar* icon = ref.Get(); icon != nullptr && icon->Key() == key)
            icon->SetIcon(sprite);
    platform::PlayerPrefs::SetInt(key, id);
}

std::int32_t AvatarController::GetCurrentId(const IconAvatar& icon) const {
    // A result of 0 can mean avatar 0 or nothing stored, which is why Start asks HasKey first.
    return platform::PlayerPrefs::GetInt(icon.Key(), 0);
}

}  // namespace menus
