/*
 * Checks row, column and grid layouts against rectangles worked out by hand, measured from the
 * parent's top-left corner. The table-driven tests build a parent, configure one layout, call
 * Rebuild and compare the active children in order through ExpectPlaced. Because PlacedOf reads
 * the resulting geometry, the expectations don't depend on which anchors or pivots the layout
 * picks. The last test lets engine frames drive the layout instead.
 */
#include "platform/ui/layout_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {

// Leaves room for float rounding on coordinates in the hundreds while still catching any visible
// shift.
constexpr float kEps = 1e-3f;

// Child rects are given as (x from the parent's left edge, y from its top edge, width, height).
struct Placed {
    float left, top, width, height;
};

// The engine is a shared singleton, so it is reset on both sides of each test to keep objects from
// one test out of the next.
class LayoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    // A 500 x 300 parent holding `count` children of 100 x 50 (one inactive child extra, which
    // the layout must skip).
    GameObject* MakeParent(int count) {
        GameObject* parent = GameObject::Create("parent", nullptr, true);
        parent->rectTransform()->SetSizeDelta({500, 300});
        for (int i = 0; i < count; ++i) {
            GameObject* child = GameObject::Create("child", parent, true);
            child->rectTransform()->SetSizeDelta({100, 50});
            // The hidden object is created right after the second child, so it sits in the middle
            // of the list; if the layout counted it, the third child would land one slot too far.
            // A parent made with fewer than two children has no hidden one.
            if (i == 1) GameObject::Create("hidden", parent, true)->SetActive(false);
        }
        return parent;
    }

    static Placed PlacedOf(GameObject* child) {
        RectTransform* rt = child->rectTransform();
        Rect parentRect = child->parent()->rectTransform()->rect();
        glm::vec3 p = rt->localPosition();
        Rect r = rt->rect();
        // The local position is the child's pivot and r is relative to that pivot, so their sum is
        // an edge in the parent's space. Top is measured down from the parent's yMax because y
        // grows upwards: a parent yMax of 150 and a child top edge at 145 give 5.
        return {p.x + r.x - parentRect.x, parentRect.yMax() - (p.y + r.yMax()), r.width, r.height};
    }

    // Compares positions in child order, so expected entries must follow creation order. The text
    // in what identifies the failing table row.
    static void ExpectPlaced(GameObject* parent, const std::vector<Placed>& expected,
                             const char* what) {
        std::vector<GameObject*> active;
        for (GameObject* c : parent->children()) {
            if (c->activeSelf()) active.push_back(c);
        }
        // Guards the indexing below. A fatal assertion leaves only this helper, so the calling
        // test carries on with its next case.
        ASSERT_EQ(active.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            Placed got = PlacedOf(active[i]);
            EXPECT_NEAR(got.left, expected[i].left, kEps) << what << " child " << i;
            EXPECT_NEAR(got.top, expected[i].top, kEps) << what << " child " << i;
            EXPECT_NEAR(got.width, expected[i].width, kEps) << what << " child " << i;
            EXPECT_NEAR(got.height, expected[i].height, kEps) << what << " child " << i;
        }
    }
};

// Padding leaves an inner area of 470 x 290. Three 100 wide children with two gaps of 10 need 320,
// so 150 is spare: centring starts at 10 + 75 = 85 and right alignment at 160. Expanded slots are
// 150 wide, so a centred child sits 25 into its slot, at 35 and then 195. A column needs 170 of
// 290, so the middle one starts at 5 + 60 = 65.
TEST_F(LayoutGroupTest, RowsAndColumnsPlaceTheirChildren) {
    using A = TextAnchor;
    struct Case {
        const char* what;
        bool vertical;
        A alignment;
        bool controlWidth, controlHeight, expandWidth;
        std::vector<Placed> placed;
    } cases[] = {
        {"row, upper left",
         false,
         A::UpperLeft,
         false,
         false,
         false,
         {{10, 5, 100, 50}, {120, 5, 100, 50}, {230, 5, 100, 50}}},
        {"row, middle centre",
         false,
         A::MiddleCenter,
         false,
         false,
         false,
         {{85, 125, 100, 50}, {195, 125, 100, 50}, {305, 125, 100, 50}}},
        {"row, lower right",
         false,
         A::LowerRight,
         false,
         false,
         false,
         {{160, 245, 100, 50}, {270, 245, 100, 50}, {380, 245, 100, 50}}},
        {"row, sizes controlled",
         false,
         A::UpperLeft,
         true,
         true,
         false,
         {{10, 5, 150, 290}, {170, 5, 150, 290}, {330, 5, 150, 290}}},
        {"row, expanded slots",
         false,
         A::UpperCenter,
         false,
         false,
         true,
         {{35, 5, 100, 50}, {195, 5, 100, 50}, {355, 5, 100, 50}}},
        {"column, upper left",
         true,
         A::UpperLeft,
         false,
         false,
         false,
         {{10, 5, 100, 50}, {10, 65, 100, 50}, {10, 125, 100, 50}}},
        {"column, middle right",
         true,
         A::MiddleRight,
         false,
         false,
         false,
         {{380, 65, 100, 50}, {380, 125, 100, 50}, {380, 185, 100, 50}}},
        {"column, width controlled",
         true,
         A::UpperLeft,
         true,
         false,
         false,
         {{10, 5, 470, 50}, {10, 65, 470, 50}, {10, 125, 470, 50}}},
    };
    for (const Case& c : cases) {
        GameObject* parent = MakeParent(3);
        // The two layout classes are siblings, so one branch is cast to the shared base to give
        // the conditional a common type.
        HorizontalOrVerticalLayoutGroup* layout =
            c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                             parent->AddComponent<VerticalLayoutGroup>())
                       : parent->AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom. Left and right differ so that mixing them up
        // would change the expected positions.
        layout->SetPadding({10, 20, 5, 5});
        layout->SetSpacing(10);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildControlHeight(c.controlHeight);
        layout->SetChildForceExpandWidth(c.expandWidth);
        // Lays out at once, without running a frame.
        layout->Rebuild();
        ExpectPlaced(parent, c.placed, c.what);
        // Each case builds its own parent, so the previous one is removed immediately.
        Object::DestroyImmediate(parent);
    }
}

// Without padding, 100 wide cells and gaps of 10 fit four times into 500, leaving the fifth child
// on a second row. That block is 430 x 110, so centring it in 500 x 300 starts at 35 and 95. With
// two columns from the lower right there are three rows: child 0 takes column 1 of row 2, at 110,
// 120, and child 4 ends up at 110, 0.
TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCorner) {
    using G = GridLayoutGroup;
    struct Case {
        const char* what;
        G::Constraint constraint;
        G::Corner corner;
        TextAnchor alignment;
        std::vector<Placed> placed;
    } cases[] = {
        {"flexible: four fit across",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         TextAnchor::UpperLeft,
         {{0, 0, 100, 50},
          {110, 0, 100, 50},
          {220, 0, 100, 50},
          {330, 0, 100, 50},
          {0, 60, 100, 50}}},
        {"flexible, centred block",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         TextAnchor::MiddleCenter,
         {{35, 95, 100, 50},
          {145, 95, 100, 50},
          {255, 95, 100, 50},
          {365, 95, 100, 50},
          {35, 155, 100, 50}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         G::Corner::LowerRight,
         TextAnchor::UpperLeft,
         {{110, 120, 100, 50},
          {0, 120, 100, 50},
          {110, 60, 100, 50},
          {0, 60, 100, 50},
          {110, 0, 100, 50}}},
    };
    for (const Case& c : cases) {
        GameObject* parent = MakeParent(5);
        auto* grid = parent->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        // Set for every case, but the flexible constraint ignores it.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetChildAlignment(c.alignment);
        grid->Rebuild();
        ExpectPlaced(parent, c.placed, c.what);
        Object::DestroyImmediate(parent);
    }
}

// Uses a single starting child, so no hidden object is added and index 1 is the late one.
TEST_F(LayoutGroupTest, LayoutFollowsNewChildrenEveryFrame) {
    GameObject* parent = MakeParent(1);
    auto* row = parent->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(20);
    Engine::Instance().RunFrame();
    // Added between two frames, without a Rebuild call; only the second frame can place it, at 100
    // + 20 = 120.
    GameObject::Create("late", parent, true)->rectTransform()->SetSizeDelta({100, 50});
    Engine::Instance().RunFrame();
    EXPECT_TRUE(row->started());
    EXPECT_NEAR(PlacedOf(parent->GetChild(0)).left, 0, kEps);
    EXPECT_NEAR(PlacedOf(parent->GetChild(1)).left, 120, kEps);
}

}  // namespace
}  // namespace platform
