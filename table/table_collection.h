#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/ui/sprite.h"

namespace table {

// What the table background reads of a table skin.
class ITableItem {
public:
    virtual ~ITableItem() = default;
    virtual int id() const = 0;
    // Landscape (tablet) and portrait (phone) art; null when the skin has none.
    virtual platform::SpritePtr GetHorizontalTexture() const = 0;
    virtual platform::SpritePtr GetVerticalTexture() const = 0;
    // The original skin, shown with the original header.
    virtual bool IsOrigin() const = 0;
};

// What the table background reads of the table skins collection.
class ITableCollection {
public:
    virtual ~ITableCollection() = default;
    // Null when there is no current item.
    virtual const ITableItem* GetCurrentItem() const = 0;
    // Null for an unknown id.
    virtual const ITableItem* GetItemByID(int id) const = 0;
    // Raised with the new current item's id.
    virtual platform::SceneEvent<int>& onCurrentChanged() = 0;
};

// The table skins the game draws itself, the first one current, until the customization
// collections take over.
class DefaultTableCollection : public ITableCollection {
public:
    static DefaultTableCollection& Instance();

    const ITableItem* GetCurrentItem() const override;
    const ITableItem* GetItemByID(int id) const override;
    platform::SceneEvent<int>& onCurrentChanged() override { return onCurrentChanged_; }

    // Makes `id` current and reports it.
    void SetCurrent(int id);

    // Sprite names of a skin's art.
    static platform::SpritePtr LandscapeSprite(int id);
    static platform::SpritePtr PortraitSprite(int id);

private:
    class Item : public ITableItem {
    public:
        Item(int id, bool origin) : id_(id), origin_(origin) {}
        int id() const override { return id_; }
        platform::SpritePtr GetHorizontalTexture() const override;
        platform::SpritePtr GetVerticalTexture() const override;
        bool IsOrigin() const override { return origin_; }

    private:
        int id_;
        bool origin_;
    };

    DefaultTableCollection();

    std::vector<Item> items_;
    int current_ = 0;
    platform::SceneEvent<int> onCurrentChanged_;
};

}  // namespace table
