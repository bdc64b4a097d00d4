/*
 * Checks rectangle layout against hand-worked numbers, then checks the caching behind it. The
 * fixture cases build a parent and a child in a freshly reset engine, change the child or parent
 * through the setters and compare local rects, world corners and offsets. The last test needs no
 * fixture: it makes the same change to a chain that was already read and to one that was not, and
 * expects identical results.
 */
#include "platform/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace platform {
namespace {

// Tolerance for results that pass through fractions and matrices, where float rounding may show.
constexpr float kEps = 1e-3f;

// A 200 x 100 root rect, pivot in the middle, at the origin: its local rect runs from
// (-100, -50) to (100, 50).
class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Objects live in the shared engine, so it is emptied before and after each test; the two
        // pointers are good only until the next reset.
        Engine::Instance().Reset();
        parent = GameObject::Create("parent", nullptr, true)->rectTransform();
        parent->SetSizeDelta({200, 100});
        child = GameObject::Create("child", parent->gameObject(), true)->rectTransform();
    }
    void TearDown() override { Engine::Instance().Reset(); }

    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, RootSizeIsSizeDelta) {
    // The default pivot of 0.5 puts the local minimum at -0.5 * 200 = -100 and -0.5 * 100 = -50.
    EXPECT_EQ(parent->rect(), (Rect{-100, -50, 200, 100}));
    ASSERT_NE(parent->gameObject()->rectTransform(), nullptr);
    EXPECT_EQ(GameObject::Create("plain")->rectTransform(), nullptr);
}

// Each case places the child and gives its rect in the parent's space (x, y = bottom-left).
TEST_F(RectTransformTest, ChildIsPlacedByAnchorsPivotSizeAndPosition) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect inParent;
    };
    // For "left half" the anchor box runs from (-100, -50) to (0, 50), so it is 100 x 100. Pivot
    // (0, .5) puts the reference at (-100, 0), and the position moves it to (-90, 0). The rect
    // then starts half its height lower, at (-90, -50).
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {20, 10}, {0, 0}, {-10, -5, 20, 10}},
        {"centred, moved",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {20, 10},
         {30, -5},
         {20, -10, 20, 10}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {0, 0}, {-100, -50, 20, 10}},
        {"top-right, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {20, 10},
         {-5, -5},
         {75, 35, 20, 10}},
        {"stretch all", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90}},
        {"stretch width, top strip",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 20},
         {0, 0},
         {-100, 30, 200, 20}},
        {"left half", {0, 0}, {.5f, 1}, {0, .5f}, {0, 0}, {10, 0}, {-90, -50, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One child serves all cases, so each pass sets every layout field; one left out would
        // carry over from the case before.
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        const Rect r = child->rect();
        EXPECT_NEAR(r.width, c.inParent.width, kEps);
        EXPECT_NEAR(r.height, c.inParent.height, kEps);
        EXPECT_NEAR(r.x, -c.pivot.x * r.width, kEps) << "the local rect is around the pivot";
        // The parent sits unscaled at the world origin, so world corners can be compared directly
        // with numbers in the parent's space.
        const auto corners = child->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.inParent.xMin(), kEps);
        EXPECT_NEAR(corners[0].y, c.inParent.yMin(), kEps);
        EXPECT_NEAR(corners[2].x, c.inParent.xMax(), kEps);
        EXPECT_NEAR(corners[2].y, c.inParent.yMax(), kEps);
        EXPECT_NEAR(corners[1].y, c.inParent.yMax(), kEps) << "second corner is top-left";
        EXPECT_NEAR(corners[3].x, c.inParent.xMax(), kEps) << "fourth corner is bottom-right";
    }
}

TEST_F(RectTransformTest, FollowsTheParentsMoveScaleAndResize) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-20, -20});
    parent->SetLocalPosition({50, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    // The child is 180 x 80 around the parent's origin. Scale 2 makes that 360 x 160, from -180 to
    // 180 across, and the move by 50 shifts the left edge to -130.
    EXPECT_EQ(child->WorldRect(), (Rect{-130, -80, 360, 160}));
    parent->SetSizeDelta({100, 100});
    // The new width is 100 - 20 = 80. The scale plays no part, since rect() is in local units.
    EXPECT_NEAR(child->rect().width, 80, kEps) << "stretched children follow a resize";
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
    // These anchors span the parent's width but have no height, so the width needs a sizeDelta of
    // 150 - 200 = -50, while the height is the sizeDelta itself.
    child->SetAnchors({0, 0}, {1, 0});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_NEAR(child->rect().width, 150, kEps);
    EXPECT_NEAR(child->rect().height, 30, kEps);
    EXPECT_NEAR(child->sizeDelta().x, -50, kEps);

    child->SetAnchors({0, 0}, {1, 1});
    // Setting both offsets fixes the rect whatever sizeDelta was left from above: x runs from -100
    // + 10 to 100 - 30, y from -50 + 5 to 50 - 15.
    child->SetOffsetMin({10, 5});
    child->SetOffsetMax({-30, -15});
    const Rect world = child->WorldRect();
    EXPECT_EQ(world, (Rect{-90, -45, 160, 80}));
    EXPECT_NEAR(child->offsetMin().x, 10, kEps);
    EXPECT_NEAR(child->offsetMax().y, -15, kEps);
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAgree) {
    child->SetAnchors({1, 1}, {1, 1});
    child->SetLocalPosition({60, 20, 3});
    // Both anchors are at the parent's top-right corner (100, 50), so local (60, 20) is (-40, -30)
    // from there.
    EXPECT_NEAR(child->anchoredPosition().x, -40, kEps);
    EXPECT_NEAR(child->anchoredPosition().y, -30, kEps);
    EXPECT_NEAR(child->localPosition().z, 3, kEps);
    child->SetPosition({0, 0, 0});
    // World zero is the parent's centre, 100 left of the anchor.
    EXPECT_NEAR(child->anchoredPosition().x, -100, kEps);
}

// A world matrix or size read once is never served stale: after any change to the element or
// to one of its ancestors, the grandchild of a chain read before the change comes out exactly as
// in the same chain changed before anything was read.
TEST(RectTransformCacheTest, AChangeAboveOrAtAnElementShowsInItsNextWorldMatrixAndSize) {
    struct Chain {
        RectTransform* root;
        RectTransform* middle;
        RectTransform* leaf;
        RectTransform* elsewhere;
    };
    const auto build = [] {
        Chain c{};
        c.root = GameObject::Create("root", nullptr, true)->rectTransform();
        c.root->SetSizeDelta({800, 600});
        c.middle = GameObject::Create("middle", c.root->gameObject(), true)->rectTransform();
        // Stretched anchors make the middle's size depend on the root: 0.8 * 800 + 100 = 740 wide,
        // with the default sizeDelta of 100. The leaf takes half of that plus its own 100, which
        // is 470, so a resize at the top has to travel two levels.
        c.middle->SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
        c.middle->SetAnchoredPosition({15, -5});
        c.leaf = GameObject::Create("leaf", c.middle->gameObject(), true)->rectTransform();
        c.leaf->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
        c.leaf->SetPivot({0.25f, 0.75f});
        c.elsewhere = GameObject::Create("elsewhere", nullptr, true)->rectTransform();
        // Being moved, turned and of another size than the root, this parent makes a reparented
        // middle differ in both matrix and size.
        c.elsewhere->SetLocalPosition({40, 30, 0});
        c.elsewhere->SetLocalEulerAngles({0, 0, 30});
        return c;
    };
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and the same
        // change can be applied to either chain.
        void (*change)(const Chain&);
    };
    const Case cases[] = {
        {"root moved",
         [](const Chain& c) {
             c.root->SetLocalPosition({7, 9, 0});
         }},
        {"root turned",
         [](const Chain& c) {
             c.root->SetLocalEulerAngles({0, 0, 20});
         }},
        {"root scaled",
         [](const Chain& c) {
             c.root->SetLocalScale({2, 0.5f, 1});
         }},
        {"root resized",
         [](const Chain& c) {
             c.root->SetSizeDelta({640, 480});
         }},
        {"root pivot",
         [](const Chain& c) {
             // No size changes here, but the root's local rect now starts at (0, -600), and the
             // middle's anchor box moves with it.
             c.root->SetPivot({0, 1});
         }},
        {"middle anchors",
         [](const Chain& c) {
             c.middle->SetAnchorMax({1, 1});
         }},
        {"middle offsets",
         [](const Chain& c) {
             c.middle->SetOffsetMin({-30, 12});
         }},
        {"middle placed",
         [](const Chain& c) {
             // This must differ from the (15, -5) set in build(), since SetAnchoredPosition
             // returns early for an unchanged value.
             c.middle->SetAnchoredPosition({-40, 25});
         }},
        {"middle world place",
         [](const Chain& c) {
             c.middle->SetPosition({100, 50, 0});
         }},
        {"middle sized",
         [](const Chain& c) {
             // The middle's sizeDelta becomes 90 - 640 = -550, and the leaf's width follows as 45
             // + 100 = 145.
             c.middle->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90);
         }},
        {"leaf moved",
         [](const Chain& c) {
             c.leaf->SetLocalPosition({3, 4, 5});
         }},
        {"middle reparented", [](const Chain& c) { c.middle->SetParent(c.elsewhere, false); }},
        {"middle reparented in place",
         [](const Chain& c) { c.middle->SetParent(c.elsewhere, true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::Instance().Reset();
        const Chain read = build();
        (void)read.leaf->localToWorldMatrix();
        (void)read.leaf->size();
        (void)read.middle->localToWorldMatrix();
        // The reads above have filled the caches, so the change meets values that are already
        // stored. Without them both chains would be computed fresh and the comparison would prove
        // nothing.
        k.change(read);
        const Chain fresh = build();
        k.change(fresh);
        // Exact equality is meant: both chains go through the same arithmetic, so even the
        // rounding has to match.
        EXPECT_EQ(read.leaf->localToWorldMatrix(), fresh.leaf->localToWorldMatrix());
        EXPECT_EQ(read.leaf->size(), fresh.leaf->size());
        EXPECT_EQ(read.leaf->position(), fresh.leaf->position());
    }
    Engine::Instance().Reset();
}

}  // namespace
}  // namespace platform
