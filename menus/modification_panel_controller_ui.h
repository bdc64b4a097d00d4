#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/modification_collection.h"
#include "menus/modification_item_view.h"
#include "menus/visibility_item_checker_in_scroll.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/layout_group.h"
#include "platform/weak_ref.h"

namespace menus {

// One customization grid: a cell per item of its collection, the current one framed.
class ModificationPanelControllerUI : public platform::Component {
public:
    using CellFactory = std::function<ModificationItemView*(platform::GameObject* parent)>;

    // Scene data.
    CellFactory cellTemplate;  // makes one cell under the given parent
    platform::WeakRef<platform::GridLayoutGroup> container;
    std::string titleEventOpened;  // analytics event logged when the grid is shown
    platform::WeakRef<platform::GameObject> selection;  // the frame moved onto the current cell
    platform::WeakRef<VisibilityItemCheckerInScroll> checker;

    // Loads the previews still missing; recomputes every cell's state.
    platform::Event<> onActivatePreviews;
    platform::Event<> onStatesUpdate;

    // Builds the cells of `collection` and selects its current item. `owner` is the
    // component that owns the collection: once it is gone the grid no longer touches it.
    void Init(ModificationCollectionBase& collection, platform::Component* owner = nullptr);
    void ActivatePreviews() { onActivatePreviews.Raise(); }
    void StatesUpdate() { onStatesUpdate.Raise(); }

    ModificationItemView* GetItemById(int id) const;
    void SetCurrentItem(int id);
    ModificationItemView* currentCell() const { return current_.Get(); }
    const std::vector<platform::WeakRef<ModificationItemView>>& cells() const { return cells_; }

    void SetStateItem(ModificationCollectionBase& collection, ModificationItemBase& item,
                      ModificationItemView& cell);
    void CheckMigrate(ModificationCollectionBase& collection);

    void OnDestroy() override;

private:
    void Click(ModificationCollectionBase& collection, ModificationItemBase& item);
    bool CollectionAlive() const;
    void FitContent();

    ModificationCollectionBase* collection_ = nullptr;
    platform::WeakRef<platform::Component> owner_;
    bool hasOwner_ = false;
    platform::WeakRef<ModificationItemView> current_;
    std::vector<platform::WeakRef<ModificationItemView>> cells_;
    platform::Subscription coinChanged_;
    platform::Subscription currentChanged_;
};

}  // namespace menus
