/*
 * Covers the flag conversions, the root canvas lookup and Utils::IsDefault. The canvas test builds
 * real objects in the engine, so its fixture resets the engine afterwards; the other tests work on
 * plain values.
 */
#include "foundation/types_extensions.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"

namespace foundation {
namespace {

using platform::Canvas;
using platform::GameObject;

TEST(TypesExtensionsTest, FlagsAsIntegers) {
    EXPECT_EQ(TypesExtensions::ToInt(true), 1);
    EXPECT_EQ(TypesExtensions::ToInt(false), 0);
    EXPECT_TRUE(TypesExtensions::ToBool(TypesExtensions::ToInt(true)));
    EXPECT_FALSE(TypesExtensions::ToBool(TypesExtensions::ToInt(false)));
    // A test for non-zero would take 2, -1 and 100 as true, so these values pin the comparison
    // with 1.
    for (int v : {2, -1, 0, 100})
        EXPECT_FALSE(TypesExtensions::ToBool(v)) << v;
}

class RootCanvasTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Engine::Instance().Reset(); }
};

TEST_F(RootCanvasTest, ResolvesToTheRootCanvas) {
    // This object has no Canvas and no parent to search.
    GameObject* loose = GameObject::Create("loose", nullptr, true);
    EXPECT_EQ(TypesExtensions::GetRootCanvas(loose->rectTransform()), nullptr);
    EXPECT_EQ(TypesExtensions::GetRootCanvas(nullptr), nullptr);

    // The tree is root (Canvas), panel, nested (Canvas), banner, each the parent of the next.
    GameObject* rootObject = GameObject::Create("root", nullptr, true);
    Canvas* root = rootObject->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", rootObject, true);
    GameObject* nestedObject = GameObject::Create("nested", panel, true);
    nestedObject->AddComponent<Canvas>();
    GameObject* banner = GameObject::Create("banner", nestedObject, true);

    EXPECT_EQ(TypesExtensions::GetRootCanvas(rootObject->rectTransform()), root);
    EXPECT_EQ(TypesExtensions::GetRootCanvas(panel->rectTransform()), root);
    // The nearest canvas is the one on "nested", so this case needs the extra step to the root;
    // the two above find the root canvas directly.
    EXPECT_EQ(TypesExtensions::GetRootCanvas(banner->rectTransform()), root);
}

struct CardStub {};

// A pair counts as default only when both of its halves do, so each half is tried alone.
TEST(UtilsTest, IsDefault) {
    CardStub card;
    EXPECT_TRUE(Utils::IsDefault(std::pair<CardStub*, int>{nullptr, 0}));
    EXPECT_FALSE(Utils::IsDefault(std::pair<CardStub*, int>{&card, 0}));
    EXPECT_FALSE(Utils::IsDefault(std::pair<CardStub*, int>{nullptr, 3}));
    EXPECT_TRUE(Utils::IsDefault(0.0f));
    EXPECT_FALSE(Utils::IsDefault(-0.5f));

    struct Record {
        // The defaulted comparison covers both members, so `b` alone makes Record{0, true} differ
        // from Record{}.
        int a = 0;
        bool b = false;
        bool operator==(const Record&) const = default;
    };
    EXPECT_TRUE(Utils::IsDefault(Record{}));
    EXPECT_FALSE(Utils::IsDefault(Record{0, true}));
}

}  // namespace
}  // namespace foundation
