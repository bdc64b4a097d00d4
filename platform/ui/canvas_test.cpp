/*
 * Checks the scale factor arithmetic, the placement of rects in screen pixels and the draw order.
 * The fixture uses a 540 x 960 screen with a 1080 x 1920 reference, so one canvas unit is half a
 * pixel and expected values can be worked out by hand. The factor and draw order tests stand
 * outside the fixture: the first calls a pure function, the second builds its own canvases.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

constexpr float kEps = 1e-3f;

TEST(CanvasScalerTest, FactorFitsTheReferenceResolution) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        glm::vec2 screen, reference;
        Mode mode;
        float match, factor;
    } cases[] = {
        {{1080, 1920}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{540, 960}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 0.5f},
        {{1080, 2400}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},   // width wins
        {{1080, 2400}, {1080, 1920}, Mode::MatchWidthOrHeight, 1.0f, 1.25f},  // height wins
        // Log-space blend: twice as wide, half as tall, matched halfway -> unchanged.
        {{2160, 960}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
        {{2048, 1536}, {1080, 1920}, Mode::Expand, 0.0f, 0.8f},
        {{2048, 1536}, {1080, 1920}, Mode::Shrink, 0.0f, 2048.0f / 1080.0f},
        {{0, 0}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},  // no screen yet
    };
    // In the height-matched row the factor is 2400 / 1920 = 1.25. The row with an empty screen
    // expects the fallback of 1 instead of a zero scale.
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ComputeScaleFactor(c.screen, c.reference, c.mode, c.match),
                    c.factor, kEps)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Canvas::SetScreenSize({540, 960});
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        canvas = root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Every setter reapplies the factor. The mode change above used the default 800 x 600
        // reference (540 / 800 = 0.675); this call brings it to 540 / 1080 = 0.5.
        scaler->SetReferenceResolution({1080, 1920});
    }
    void TearDown() override { Engine::Instance().Reset(); }

    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

// World space of a root canvas is screen pixels: canvas units x scale factor, origin bottom-left.
TEST_F(CanvasTest, ChildRectsLandOnScreenInPixels) {
    ASSERT_TRUE(canvas->isRootCanvas());
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, kEps);
    // The rect is in canvas units: 540 / 0.5 by 960 / 0.5.
    EXPECT_EQ(canvas->gameObject()->rectTransform()->rect().size(), glm::vec2(1080, 1920));

    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect onScreen;
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, {220, 455, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {5, 10, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {0, 0}, {440, 910, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-40, -80},
         {0, 0},
         {10, 20, 520, 920}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 150}, {0, -30}, {0, 870, 540, 75}},
    };
    // The centred case: the middle of the canvas is (540, 960), so a 200 x 100 rect starts at
    // (440, 910) units, which is (220, 455) pixels. The top strip has its upper edge at 1920 - 30
    // = 1890 units and is 150 high, so it starts at 1740 units, or 870 pixels.
    for (const Case& c : cases) {
        RectTransform* rt = GameObject::Create(c.what, canvas->gameObject(), true)->rectTransform();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        Rect r = rt->WorldRect();
        EXPECT_NEAR(r.x, c.onScreen.x, kEps) << c.what;
        EXPECT_NEAR(r.y, c.onScreen.y, kEps) << c.what;
        EXPECT_NEAR(r.width, c.onScreen.width, kEps) << c.what;
        EXPECT_NEAR(r.height, c.onScreen.height, kEps) << c.what;
    }
}

TEST_F(CanvasTest, ScreenChangesRefitTheCanvas) {
    RectTransform* full = GameObject::Create("full", canvas->gameObject(), true)->rectTransform();
    // Anchors in opposite corners with a zero size delta make the child follow the canvas rect, so
    // it shows what a refit did.
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});

    Canvas::SetScreenSize({1080, 2400});  // taller phone, width matched
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, kEps);
    EXPECT_EQ(full->WorldRect(), (Rect{0, 0, 1080, 2400}));

    scaler->SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas->scaleFactor(), 1.25f, kEps);
    // The width is now 864 units; at 1.25 pixels per unit that still covers the 1080 pixels.
    EXPECT_NEAR(full->rect().width, 1080 / 1.25f, kEps);  // fewer canvas units across

    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    // The canvas becomes 3240 units wide, and a third of that is again 1080 pixels: the factor
    // changes the units, not the area covered.
    scaler->SetScaleFactor(1.0f / 3.0f);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f / 3.0f, kEps);
    EXPECT_NEAR(full->WorldRect().width, 1080, kEps);
}

TEST_F(CanvasTest, ScalerAddedBeforeItsCanvasStillApplies) {
    GameObject* other = GameObject::Create("other", nullptr, true);
    auto* first = other->AddComponent<CanvasScaler>();
    first->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    first->SetScaleFactor(2.0f);
    // The setters above found no canvas to hand the factor to, so it must arrive while this
    // component is being added.
    Canvas* late = other->AddComponent<Canvas>();
    EXPECT_NEAR(late->scaleFactor(), 2.0f, kEps);
    // 540 / 2 by 960 / 2 units.
    EXPECT_EQ(other->rectTransform()->rect().size(), glm::vec2(270, 480));
}

TEST_F(CanvasTest, NestedCanvasUsesTheRootsScale) {
    GameObject* panel = GameObject::Create("panel", canvas->gameObject(), true);
    Canvas* nested = panel->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    // The nested canvas was given no factor of its own; 0.5 comes from the root.
    EXPECT_NEAR(nested->scaleFactor(), 0.5f, kEps);
}

TEST(CanvasOrderTest, DrawOrderFollowsSortOrderThenHierarchy) {
    // There is no fixture here, so the test clears the engine itself, before and after.
    Engine::Instance().Reset();
    auto make = [](const char* name, GameObject* parent) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->AddComponent<Image>();
        return o;
    };
    // Created first but sorted at 5, so it must come after the main canvas, which keeps order 0.
    GameObject* top = GameObject::Create("top", nullptr, true);
    top->AddComponent<Canvas>()->SetSortingOrder(5);
    GameObject* main = GameObject::Create("main", nullptr, true);
    main->AddComponent<Canvas>();
    GameObject* a = make("a", main);
    GameObject* a1 = make("a1", a);
    GameObject* lifted = make("lifted", a);
    Canvas* liftedCanvas = lifted->AddComponent<Canvas>();
    // The image sits on the same object as this canvas and moves to the new layer with it.
    liftedCanvas->SetOverrideSorting(true);
    liftedCanvas->SetSortingOrder(9);
    GameObject* b = make("b", main);
    GameObject* t = make("t", top);
    // An inactive object must not appear in the list.
    make("off", main)->SetActive(false);

    std::vector<std::string> names;
    for (Graphic* g : Canvas::GraphicsInDrawOrder())
        names.push_back(g->gameObject()->name());
    // The main layer (0) gives a, a1 and b depth-first, then comes t at 5, and lifted at 9 leaves
    // its place under a to be drawn last.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b", "t", "lifted"}));
    (void)a1, (void)b, (void)t;
    Engine::Instance().Reset();
}

}  // namespace
}  // namespace platform
