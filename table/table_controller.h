#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/weak_ref.h"
#include "table/table_collection.h"

namespace table {

// The table background: picks the phone or tablet layout once when it starts, then shows the
// current table skin and follows skin changes for as long as it lives.
class TableController : public platform::Component {
public:
    // Where the table skins come from (the scene hands it the customization's collection); it
    // must return null once that collection is gone. Empty: the default collection.
    std::function<ITableCollection*()> collectionSource;
    ITableCollection* Collection() const;

    platform::WeakRef<platform::GameObject> phoneLayout;
    platform::WeakRef<platform::GameObject> tabletLayout;
    platform::WeakRef<platform::RawImage> phoneImage;
    platform::WeakRef<platform::RawImage> tabletImage;
    // Two children: 0 for the original skin, 1 for the others.
    platform::WeakRef<platform::GameObject> headerBackground;
    bool isOnlyPhone = false;
    bool forceUpdateSharedMaterial = true;

    void OnTableChanged(int id);
    void ChangeSkin(const ITableItem* item);
    // The felt of a landscape window or of a portrait one, in the current skin.
    void FollowShape(bool landscape);

    platform::RawImage* currentImage() const { return currentImage_.Get(); }
    // The collection it listens to (null when none).
    ITableCollection* subscribedCollection() const { return collection_; }

    void Start() override;
    void OnDestroy() override;

private:
    void ShowLayout();
    void ApplySkin(const ITableItem* item);
    void Unsubscribe();

    platform::WeakRef<platform::RawImage> currentImage_;
    ITableCollection* collection_ = nullptr;
    platform::Subscription tableChanged_;
};

}  // namespace table
