/*
 * Mirrors the current item of four collections into four preview images. Awake finds the manager
 * and subscribes one handler per collection, Start paints all four previews once, and after that
 * each event repaints just the preview it concerns. Both routes end in ShowCurrent, which asks the
 * collection for its current item at that moment.
 */
#include "menus/customization_panel_images_handler.h"

#include "menus/modifications_manager.h"

namespace menus {

namespace {

// A missing image or an empty selection leaves things as they are, so an unwired preview is
// skipped and an old picture is not cleared.
void ShowCurrent(platform::Image* image, ModificationCollectionBase& collection) {
    if (image == nullptr) return;
    ModificationItemBase* item = collection.GetCurrentItemBase();
    if (item == nullptr) return;
    image->SetSprite(item->GetPreviewSprite());
    image->SetPreserveAspect(true);
}

}  // namespace

void CustomizationPanelImagesHandler::Awake() {
    ModificationsManager* manager = ModificationsManager::Instance();
    manager_ = manager;
    // With no manager nothing is subscribed, and Start returns early on the same null reference.
    if (manager == nullptr) return;
    changes_.push_back(manager->TableCollection().onCurrentChanged().Subscribe(
        this, &CustomizationPanelImagesHandler::OnTableChanged));
    changes_.push_back(manager->MusicCollection().onCurrentChanged().Subscribe(
        this, &CustomizationPanelImagesHandler::OnMusicChanged));
    changes_.push_back(manager->CardBackCollection().onCurrentChanged().Subscribe(
        this, &CustomizationPanelImagesHandler::OnBacksChanged));
    changes_.push_back(manager->FrontsCardCollection().onCurrentChanged().Subscribe(
        this, &CustomizationPanelImagesHandler::OnFrontsChanged));
}

// The handlers run only when an event arrives, so the selection already in force is painted here.
void CustomizationPanelImagesHandler::Start() {
    ModificationsManager* manager = manager_.Get();
    if (manager == nullptr) return;
    ShowCurrent(tablePreview.Get(), manager->TableCollection());
    ShowCurrent(frontsPreview.Get(), manager->FrontsCardCollection());
    ShowCurrent(backsPreview.Get(), manager->CardBackCollection());
    ShowCurrent(musicPreview.Get(), manager->MusicCollection());
}

// The id is ignored and the item read back, so the collection must hold its new current item
// before it raises the event.
void CustomizationPanelImagesHandler::OnTableChanged(int) {
    if (ModificationsManager* m = manager_.Get())
        ShowCurrent(tablePreview.Get(), m->TableCollection());
}

void CustomizationPanelImagesHandler::OnFrontsChanged(int) {
    if (ModificationsManager* m = manager_.Get())
        ShowCurrent(frontsPreview.Get(), m->FrontsCardCollection());
}

void CustomizationPanelImagesHandler::OnBacksChanged(int) {
    if (ModificationsManager* m = manager_.Get())
        ShowCurrent(backsPreview.Get(), m->CardBackCollection());
}

void CustomizationPanelImagesHandler::OnMusicChanged(int) {
    if (ModificationsManager* m = manager_.Get())
        ShowCurrent(musicPreview.Get(), m->MusicCollection());
}

void CustomizationPanelImagesHandler::OnDestroy() {
    changes_.clear();
}

}  // namespace menus
