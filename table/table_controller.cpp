#include "table/table_controller.h"

#include "foundation/device_orientation_handler.h"
#include "platform/render/texture_registry.h"
#include "table/table_effects_art.h"

namespace table {

namespace {

// Child 0 for the original skin, child 1 for the others.
void ShowOriginChild(platform::GameObject* object, bool origin) {
    if (object == nullptr) return;
    if (object->childCount() > 0) object->GetChild(0)->SetActive(origin);
    if (object->childCount() > 1) object->GetChild(1)->SetActive(!origin);
}

}  // namespace

ITableCollection* TableController::Collection() const {
    if (collectionSource) return collectionSource();
    return &DefaultTableCollection::Instance();
}

void TableController::Start() {
    TableEffectsArt::Register();
    ShowLayout();
    ITableCollection* collection = Collection();
    if (collection == nullptr) return;
    ChangeSkin(collection->GetCurrentItem());
    tableChanged_ =
        collection->onCurrentChanged().Subscribe(this, &TableController::OnTableChanged);
    collection_ = collection;
}

void TableController::FollowShape(bool landscape) {
    isOnlyPhone = !landscape;
    ShowLayout();
    if (ITableCollection* collection = Collection()) ChangeSkin(collection->GetCurrentItem());
}

void TableController::ShowLayout() {
    const bool tablet = foundation::DeviceOrientationHandler::IsTablet();
    if (tablet && tabletLayout.Get() != nullptr && !isOnlyPhone) {
        currentImage_ = tabletImage;
        if (platform::GameObject* phone = phoneLayout.Get()) phone->SetActive(false);
        tabletLayout->SetActive(true);
    } else if (phoneLayout.Get() != nullptr) {
        currentImage_ = phoneImage;
        phoneLayout->SetActive(true);
        if (platform::GameObject* layout = tabletLayout.Get()) layout->SetActive(false);
    }
}

void TableController::OnDestroy() {
    Unsubscribe();
}

void TableController::Unsubscribe() {
    // The token does nothing once the collection is gone.
    tableChanged_.Reset();
    collection_ = nullptr;
}

void TableController::OnTableChanged(int id) {
    // The header bar of the other skins is painted in the current skin's colours.
    platform::TextureRegistry::Invalidate("table_header/skin");
    ITableCollection* collection = Collection();
    // An unknown id gives a null item, which leaves the background as it is.
    ChangeSkin(collection != nullptr ? collection->GetItemByID(id) : nullptr);
}

void TableController::ChangeSkin(const ITableItem* item) {
    // The background and the header go off while the skin changes and come back with it, so
    // whatever listens to their showing sees the new skin.
    platform::GameObject* header = headerBackground.Get();
    if (header != nullptr) header->SetActive(false);
    gameObject()->SetActive(false);
    ApplySkin(item);
    if (header != nullptr) header->SetActive(true);
    gameObject()->SetActive(true);
}

void TableController::ApplySkin(const ITableItem* item) {
    platform::RawImage* image = currentImage_.Get();
    if (item == nullptr || image == nullptr) return;
    const bool landscape = foundation::DeviceOrientationHandler::IsTablet() && !isOnlyPhone;
    platform::SpritePtr texture =
        landscape ? item->GetHorizontalTexture() : item->GetVerticalTexture();
    if (texture == nullptr || !forceUpdateSharedMaterial) return;
    ShowOriginChild(gameObject(), item->IsOrigin());
    ShowOriginChild(headerBackground.Get(), item->IsOrigin());
    image->SetTexture(std::move(texture));
}

}  // namespace table
