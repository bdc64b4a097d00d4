#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ads_port.h"
#include "menus/i_modification_collection.h"
#include "menus/item_close_state.h"
#include "menus/modification_item.h"
#include "platform/event.h"

namespace menus {

// One customization collection: its items, the current one (preference "CURRENT_" + prefix)
// and the seen flags of its items (preference "CLOSE_STATE_" + item id, shared by every
// collection). The item list itself lives in the typed subclass.
class ModificationCollectionBase : public IModificationCollection, public foundation::AdsPortUser {
public:
    static constexpr const char* PP_CURRENT_PREFIX = "CURRENT_";
    static constexpr const char* PP_CLOSE_STATE_PREFIX = "CLOSE_STATE_";

    // Scene data.
    std::string _ppItemPrefix;
    std::string _resourcesFolder;
    std::string _previewsFolder = "Previews";

    platform::Event<>& onSetCloseState() override { return onSetCloseState_; }
    // Raised with the new current id by SetCurrent.
    platform::SceneEvent<int>& onCurrentChanged() { return onCurrentChanged_; }

    virtual std::size_t Count() const = 0;
    virtual ModificationItemBase& ItemAt(std::size_t index) = 0;
    // Whether making an item current may show an interstitial.
    virtual bool IsAds() const { return true; }

    ModificationItemBase* GetItemBaseByID(std::int32_t id);
    // The current item: the stored one (none when no item has its id), else the first item,
    // which is then stored; none for an empty list.
    ModificationItemBase* GetCurrentItemBase();
    // Stores the first item's id as current and returns it; the list must not be empty.
    std::int32_t SetFirst();
    // Stores `id` as current, reports it, may ask for the "customization" interstitial, and
    // logs the choice.
    void SetCurrent(std::int32_t id, bool withAds);

    int GetCloseState(const ModificationItemBase& item) const;
    void SetCloseState(const ModificationItemBase& item, ItemCloseState state);
    ItemCloseState CheckCloseState(const ModificationItemBase& item) const;
    bool CheckNewOpenItems() override;

    // Hands every item the collection's folders.
    void Init();

    std::string CurrentKey() const { return PP_CURRENT_PREFIX + _ppItemPrefix; }
    static std::string CloseStateKey(std::int32_t id) {
        return PP_CLOSE_STATE_PREFIX + std::to_string(id);
    }
    // The coin balance the thresholds are measured against.
    static int Coins();

private:
    platform::Event<> onSetCloseState_;
    platform::SceneEvent<int> onCurrentChanged_;
};

template <class ItemT>
class ModificationCollection : public ModificationCollectionBase {
public:
    using ItemType = ItemT;

    // Scene data, in the order shown.
    std::vector<ItemT> items;

    std::vector<ItemT>& Items() { return items; }
    std::size_t Count() const override { return items.size(); }
    ModificationItemBase& ItemAt(std::size_t index) override { return items[index]; }

    ItemT* GetItemByID(std::int32_t id) { return static_cast<ItemT*>(GetItemBaseByID(id)); }
    ItemT* GetCurrentItem() { return static_cast<ItemT*>(GetCurrentItemBase()); }
};

}  // namespace menus
