/*
 * Runs TableController against a fake skin collection in a small scene and checks which layout,
 * texture and header child end up showing. Build wires the scene and runs one frame so that Start
 * has subscribed; the tests then raise the fake's changed event or destroy the controller's object
 * and look at the result. The window size must be set before Build, because the controller picks
 * its layout in Start. One further test reads the real DefaultTableCollection without the fixture.
 */
#include "table/table_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

// Its textures are told apart by name alone: id 1 gives h1 for landscape and v1 for portrait, so
// one expected string checks both the skin and the shape.
class FakeItem : public ITableItem {
public:
    FakeItem(int id, bool origin) : id_(id), origin_(origin) {}
    int id() const override { return id_; }
    platform::SpritePtr GetHorizontalTexture() const override {
        return platform::MakeSprite("h" + std::to_string(id_));
    }
    platform::SpritePtr GetVerticalTexture() const override {
        return platform::MakeSprite("v" + std::to_string(id_));
    }
    bool IsOrigin() const override { return origin_; }

private:
    int id_;
    bool origin_;
};

// Holds skin 0 as the original and skin 1 as another. Setting current raises nothing by itself; a
// test invokes changed with whatever id it wants delivered, known or not.
class FakeCollection : public ITableCollection {
public:
    const ITableItem* GetCurrentItem() const override { return GetItemByID(current); }
    const ITableItem* GetItemByID(int id) const override {
        for (const FakeItem& item : items)
            if (item.id() == id) return &item;
        return nullptr;
    }
    platform::SceneEvent<int>& onCurrentChanged() override { return changed; }

    std::vector<FakeItem> items{{0, true}, {1, false}};
    int current = 0;
    platform::SceneEvent<int> changed;
};

// Counts how often its object was switched off and on again.
struct ShowProbe : platform::Component {
    int hides = 0;
    int shows = 0;
    void OnEnable() override { ++shows; }
    void OnDisable() override { ++hides; }
};

class TableControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
        collection = std::make_unique<FakeCollection>();
        alive = true;
    }
    void TearDown() override {
        Engine::Instance().Reset();
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
        // The size is put back because the layout test ends with a 720 by 1280 window.
        platform::Screen::SetSize(1280, 720);
    }

    // The table scene's background: the two layouts with their images and the header.
    TableController* Build(bool onlyPhone) {
        GameObject* root = GameObject::Create("Table", nullptr, true);
        GameObject::Create("Origin", root, true);
        GameObject::Create("Other", root, true);
        GameObject* phone = GameObject::Create("Phone", root, true);
        GameObject* tablet = GameObject::Create("Tablet", root, true);
        header = GameObject::Create("Header", nullptr, true);
        GameObject::Create("Wood", header, true);
        GameObject::Create("Tint", header, true);
        // The root stays off while the controller is added and wired, so Start cannot run before
        // the layouts, images and source are in place.
        root->SetActive(false);
        auto* controller = root->AddComponent<TableController>();
        FakeCollection* live = collection.get();
        // Answers null once alive is false, as collectionSource must when its collection is gone,
        // while the fake itself stays allocated so its listeners can still be counted.
        controller->collectionSource = [this, live]() -> ITableCollection* {
            return alive ? live : nullptr;
        };
        controller->phoneLayout = phone;
        controller->tabletLayout = tablet;
        controller->phoneImage = phone->AddComponent<platform::RawImage>();
        controller->tabletImage = tablet->AddComponent<platform::RawImage>();
        controller->headerBackground = header;
        controller->isOnlyPhone = onlyPhone;
        root->SetActive(true);
        // Start runs within this frame; without it there would be no texture and no subscription
        // to check.
        Engine::Instance().RunFrame(1.0 / 60.0);
        return controller;
    }
    static std::string Shown(TableController* c) {
        // An absent image or texture reads as an empty name, so a comparison fails instead of
        // dereferencing null.
        return c->currentImage() && c->currentImage()->texture()
                   ? c->currentImage()->texture()->name
                   : "";
    }

    std::unique_ptr<FakeCollection> collection;
    bool alive = true;
    GameObject* header = nullptr;
};

TEST_F(TableControllerTest, LayoutAndTextureFollowTheDevice) {
    const struct {
        glm::vec2 window;
        bool onlyPhone;
        bool tabletLayout;
        const char* texture;
    } cases[] = {
        {{1280.0f, 720.0f}, false, true, "h0"},
        {{1280.0f, 720.0f}, true, false, "v0"},  // only phone, even on a tablet
        {{720.0f, 1280.0f}, false, false, "v0"},
    };
    for (const auto& c : cases) {
        Engine::Instance().Reset();
        platform::Screen::SetSize(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        TableController* controller = Build(c.onlyPhone);
        EXPECT_EQ(controller->tabletLayout->activeSelf(), c.tabletLayout);
        EXPECT_EQ(controller->phoneLayout->activeSelf(), !c.tabletLayout);
        EXPECT_EQ(Shown(controller), c.texture);
        EXPECT_TRUE(header->GetChild(0)->activeSelf());
        EXPECT_FALSE(header->GetChild(1)->activeSelf());
    }
}

TEST_F(TableControllerTest, FollowsSkinChangesOnce) {
    platform::Screen::SetSize(1280, 720);
    TableController* controller = Build(false);
    EXPECT_EQ(collection->changed.ListenerCount(), 1);
    collection->current = 1;
    // OnTableChanged looks the skin up by the id sent here: 1 is not the original, so h1 shows and
    // the header swaps child 0 for child 1.
    collection->changed.Invoke(1);
    EXPECT_EQ(Shown(controller), "h1");
    EXPECT_FALSE(header->GetChild(0)->activeSelf());
    EXPECT_TRUE(header->GetChild(1)->activeSelf());
    collection->changed.Invoke(7);  // unknown id: the background stays
    EXPECT_EQ(Shown(controller), "h1");
}

TEST_F(TableControllerTest, UnsubscribesWhenDestroyed) {
    platform::Screen::SetSize(1280, 720);
    TableController* controller = Build(false);
    ASSERT_EQ(collection->changed.ListenerCount(), 1);
    platform::Object::Destroy(controller->gameObject());
    // The frame lets the destruction finish, so OnDestroy has reset the subscription before the
    // count is read.
    Engine::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(collection->changed.ListenerCount(), 0);
    collection->changed.Invoke(1);  // reaches nothing that is gone
}

TEST_F(TableControllerTest, CollectionGoneFirstIsLeftAlone) {
    platform::Screen::SetSize(1280, 720);
    TableController* controller = Build(false);
    // From here Collection() returns null, yet the listener still goes, because Unsubscribe resets
    // the token and does not ask the source.
    alive = false;
    platform::Object::Destroy(controller->gameObject());
    Engine::Instance().RunFrame(1.0 / 60.0);
    // The token lets go of its handler; had the collection been freed, it would do nothing.
    EXPECT_EQ(collection->changed.ListenerCount(), 0);
}

TEST(DefaultTableCollection, HasACurrentItem) {
    const ITableItem* item = DefaultTableCollection::Instance().GetCurrentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetHorizontalTexture(), nullptr);
    EXPECT_NE(item->GetVerticalTexture(), nullptr);
    // Lookup must hand back the same object, not an equal copy.
    EXPECT_EQ(DefaultTableCollection::Instance().GetItemByID(item->id()), item);
}

TEST_F(TableControllerTest, SkinChangeHidesAndShowsTheBackgroundAndHeader) {
    platform::Screen::SetSize(1280, 720);
    TableController* controller = Build(false);
    auto* felt = controller->gameObject()->AddComponent<ShowProbe>();
    auto* bar = header->AddComponent<ShowProbe>();
    // A known skin, then an unknown id: either way both go off once and come back.
    collection->current = 1;
    for (int id : {1, 7}) {
        SCOPED_TRACE(id);
        const int feltShows = felt->shows;
        const int barShows = bar->shows;
        collection->changed.Invoke(id);
        EXPECT_EQ(felt->shows - feltShows, 1);
        EXPECT_EQ(bar->shows - barShows, 1);
        // Each probe was enabled once when added to an active object, so shows runs one ahead: 2
        // and 1 after the first id, 3 and 2 after the second.
        EXPECT_EQ(felt->hides, felt->shows - 1);
        EXPECT_EQ(bar->hides, bar->shows - 1);
        EXPECT_TRUE(controller->gameObject()->activeSelf());
        EXPECT_TRUE(header->activeSelf());
    }
}

}  // namespace
}  // namespace table
