/*
 * Tests the layout components on small object trees, running engine frames of a fixed length so
 * that timed results can be computed by hand. Components that read their references on waking are
 * added to an inactive object, configured, and only then activated. Pure calculations are called
 * directly, without a scene.
 */
#include <gtest/gtest.h>

#include "foundation/custom_rect_transform_value_setter.h"
#include "foundation/grid_layout_fitter.h"
#include "foundation/horizontal_layout_fitter.h"
#include "foundation/screen_size_checker.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/ui/layout_group.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;

class LayoutFitterTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override {
        Engine::Instance().Reset();
        // The screen size is shared by the whole process and the last test changes it, so it is
        // put back for whatever runs next.
        platform::Screen::SetSize(1280, 720);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
    static GameObject* Box(const char* name, GameObject* parent, glm::vec2 size) {
        GameObject* object = GameObject::Create(name, parent, true);
        object->rectTransform()->SetSizeDelta(size);
        return object;
    }
};

// A 700-wide row: spacing glides over 5 s to fill the row only beyond four items; one item or
// none (even with a scene that spreads from the first item) keeps the default spacing.
TEST_F(LayoutFitterTest, HorizontalFitterTargetSpacing) {
    struct Case {
        int items;
        float spreadBeyond;
        float spacing;
    };
    // Five items give (700 - 500) / 4 = 50. With the threshold at 0, two items give (700 - 200) /
    // 1 = 500, while none or one must not reach the division by count - 1.
    const Case cases[] = {
        {0, 4.0f, 20.0f}, {1, 4.0f, 20.0f}, {4, 4.0f, 20.0f},  {5, 4.0f, 50.0f},
        {0, 0.0f, 20.0f}, {1, 0.0f, 20.0f}, {2, 0.0f, 500.0f},
    };
    for (const Case& c : cases) {
        Engine::Instance().Reset();
        GameObject* row = Box("Row", nullptr, {700.0f, 100.0f});
        auto* layout = row->AddComponent<platform::HorizontalLayoutGroup>();
        layout->SetSpacing(20.0f);
        // While the row is inactive the fitter does not wake. Awake leaves at once when the
        // container is unset, so the references must be in place before activation.
        row->SetActive(false);
        auto* fitter = row->AddComponent<HorizontalLayoutFitter>();
        fitter->layout = layout;
        fitter->container = row->rectTransform();
        fitter->itemsCountWithDefaultSpacing = c.spreadBeyond;
        row->SetActive(true);
        // Added after waking, so the fitter recorded no children and sees these as a change.
        for (int i = 0; i < c.items; ++i)
            Box("Item", row, {100.0f, 100.0f});
        // 302 frames of 1/60 s come to just over the 5 s glide, enough to reach the target.
        Frames(60 * 5 + 2);
        EXPECT_FLOAT_EQ(layout->spacing(), c.spacing)
            << c.items << " items, spread beyond " << c.spreadBeyond;
    }
}

// The four items exist before the fitter wakes, so nothing glides until the fifth arrives and the
// target becomes 50.
TEST_F(LayoutFitterTest, HorizontalFitterGlidesLinearly) {
    GameObject* row = Box("Row", nullptr, {700.0f, 100.0f});
    for (int i = 0; i < 4; ++i)
        Box("Item", row, {100.0f, 100.0f});
    auto* layout = row->AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetSpacing(20.0f);
    row->SetActive(false);
    auto* fitter = row->AddComponent<HorizontalLayoutFitter>();
    fitter->layout = layout;
    fitter->container = row->rectTransform();
    row->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(layout->spacing(), 20.0f);  // nothing changed
    Box("Item", row, {100.0f, 100.0f});
    // After 2.5 s of 5 the spacing is 20 + (50 - 20) * 0.5 = 35. One frame moves it by 0.1, so the
    // tolerance allows about two frames of drift.
    Frames(150);  // half of the 5 s
    EXPECT_NEAR(layout->spacing(), 35.0f, 0.2f);
}

TEST_F(LayoutFitterTest, GridCellWidthRoundsHalvesToEven) {
    EXPECT_FLOAT_EQ(GridLayoutFitter::CellWidth(1000.0f, 20.0f, 20.0f, 10.0f, 6), 152.0f);
    // Rounding halves up would give 53 here, so this case tells the two modes apart; the next one
    // rounds up to 54 either way.
    EXPECT_FLOAT_EQ(GridLayoutFitter::CellWidth(105.0f, 0.0f, 0.0f, 0.0f, 2), 52.0f);  // 52.5
    EXPECT_FLOAT_EQ(GridLayoutFitter::CellWidth(107.0f, 0.0f, 0.0f, 0.0f, 2), 54.0f);  // 53.5
}

TEST_F(LayoutFitterTest, ScreenSizeCheckerPicksTheClosestTuple) {
    const std::vector<TupleSizeAndHeight> tuples{
        {1000.0f, 1.0f, 0.0f}, {1400.0f, 0.8f, 30.0f}, {1800.0f, 0.6f, 60.0f}};
    // The distances from 1300 are 300, 100 and 500, so the middle entry wins. From 1200 the first
    // two are both 200 away.
    EXPECT_EQ(ScreenSizeChecker::ClosestTuple(tuples, 1300.0f), 1);
    EXPECT_EQ(ScreenSizeChecker::ClosestTuple(tuples, 1200.0f), 0);  // tie: the earliest
    EXPECT_EQ(ScreenSizeChecker::ClosestTuple(tuples, 5000.0f), 2);
    EXPECT_EQ(ScreenSizeChecker::ClosestTuple({}, 1300.0f), -1);

    GameObject* checker = Box("Checker", nullptr, {100.0f, 1300.0f});
    GameObject* scaled = Box("Scaled", nullptr, {10.0f, 10.0f});
    // Three different coordinates show that only y is replaced, by the chosen tuple's 30, while x
    // and z are kept.
    scaled->rectTransform()->SetLocalPosition({5.0f, 7.0f, 2.0f});
    scaled->SetActive(false);
    auto* component = scaled->AddComponent<ScreenSizeChecker>();
    component->tuples = tuples;
    component->checkerHeight = checker->rectTransform();
    scaled->SetActive(true);
    Frames(1);
    // The checker is 1300 high, so the tuple with scale 0.8 applies; reading z shows that the
    // scale covers the depth axis too.
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().z, 0.8f);
    EXPECT_EQ(scaled->transform()->localPosition(), glm::vec3(5.0f, 30.0f, 2.0f));
}

// With no tuple to choose, the index is -1 and the component must leave both scale and position as
// they were.
TEST_F(LayoutFitterTest, ScreenSizeCheckerWithNoTuplesLeavesTheObject) {
    GameObject* checker = Box("Checker", nullptr, {100.0f, 1300.0f});
    GameObject* scaled = Box("Scaled", nullptr, {10.0f, 10.0f});
    scaled->rectTransform()->SetLocalPosition({5.0f, 7.0f, 0.0f});
    scaled->SetActive(false);
    scaled->AddComponent<ScreenSizeChecker>()->checkerHeight = checker->rectTransform();
    scaled->SetActive(true);
    Frames(2);
    EXPECT_EQ(scaled->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(scaled->transform()->localPosition(), glm::vec3(5.0f, 7.0f, 0.0f));
}

TEST_F(LayoutFitterTest, CustomShiftsOnlyOnScreensUnderTwiceAsTall) {
    const struct {
        glm::vec2 screen;
        // 1920 / 1080 is about 1.78, under 2, so the target shifts; 2400 / 1080 is about 2.22, so
        // it stays. A screen of 0 by 0 has no ratio and is expected to shift.
        bool shifted;
    } cases[] = {{{1080.0f, 1920.0f}, true}, {{1080.0f, 2400.0f}, false}, {{0.0f, 0.0f}, true}};
    for (const auto& c : cases) {
        Engine::Instance().Reset();
        // The size is set before the setter wakes, so its first frame already sees the case's
        // screen.
        platform::Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject* target = Box("Target", nullptr, {10.0f, 10.0f});
        GameObject* object = GameObject::Create("Setter");
        object->SetActive(false);
        auto* setter = object->AddComponent<CustomRectTransformValueSetter>();
        setter->rectTrasformSetValues.push_back({target->rectTransform(), {3.0f, -4.0f}});
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(target->rectTransform()->anchoredPosition(),
                  c.shifted ? glm::vec2(3.0f, -4.0f) : glm::vec2(0.0f))
            << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
}  // namespace foundation
