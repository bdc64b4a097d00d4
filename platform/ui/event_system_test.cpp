#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

// Records the clicks it gets, as a card would.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    // The log is borrowed, not owned, so it has to outlive the component. The fixture's list does,
    // because TearDown resets the engine before the fixture's members are destroyed.
    explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerClick(const PointerEventData&) override { log_->push_back(gameObject()->name()); }

private:
    std::vector<std::string>* log_;
};

// A 1000 x 1000 screen with a canvas of scale 1: canvas units are pixels.
class EventSystemTest : public ::testing::Test {
protected:
    // Pointer state is static and would carry a press from one test into the next, so it is
    // cleared along with the engine. The screen size is set before any canvas is made, which lets
    // the tests treat canvas units as pixels from the start.
    void SetUp() override {
        Engine::Instance().Reset();
        EventSystem::Reset();
        Canvas::SetScreenSize({1000, 1000});
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        EventSystem::Reset();
        Engine::Instance().Reset();
    }

    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* root = GameObject::Create(name, nullptr, true);
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        return root;
    }
    // An image at `center` (canvas units from the bottom-left) of `size`.
    GameObject* MakeImage(const std::string& name, GameObject* parent, glm::vec2 center,
                          glm::vec2 size = {100, 100}) {
        GameObject* o = GameObject::Create(name, parent, true);
        RectTransform* rt = o->rectTransform();
        // Only an image directly under a canvas is anchored to the bottom-left corner. Deeper down
        // the default anchors stay, and `center` is then an offset from the parent's centre: {0,
        // 0} under a parent centred at (500, 500) lands at (500, 500). The parent must not be
        // null.
        bool underCanvas = parent->GetComponent<Canvas>() != nullptr;
        if (underCanvas) rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        o->AddComponent<Image>();
        return o;
    }
    ClickRecorder* Record(GameObject* o) { return o->AddComponent<ClickRecorder>(&clicks); }

    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

// In x, back spans 300 to 700, child 450 to 550 and sibling 500 to 600. So 480 lies on child but
// not on sibling, and 560 lies on sibling but not on child.
TEST_F(EventSystemTest, TopMostHitByHierarchyAndSortOrder) {
    GameObject* back = MakeImage("back", canvas, {500, 500}, {400, 400});
    GameObject* child = MakeImage("child", back, {0, 0});            // drawn over its parent
    GameObject* sibling = MakeImage("sibling", canvas, {550, 500});  // later sibling: on top
    EXPECT_EQ(EventSystem::Raycast({480, 500}), child);
    EXPECT_EQ(EventSystem::Raycast({560, 500}), sibling);
    EXPECT_EQ(EventSystem::Raycast({350, 350}), back);
    EXPECT_EQ(EventSystem::Raycast({10, 10}), nullptr);

    // A canvas of higher order covers everything; one of lower order covers nothing.
    GameObject* popup = MakeCanvas("Popup", 10);
    GameObject* dialog = MakeImage("dialog", popup, {560, 500});
    GameObject* under = MakeCanvas("Under", -5);
    MakeImage("floor", under, {500, 500}, {1000, 1000});
    EXPECT_EQ(EventSystem::Raycast({560, 500}), dialog);
    // The child ends at x = 550, so it is not among the four.
    EXPECT_EQ(EventSystem::RaycastAll({560, 500}).size(), 4u);  // dialog, sibling, back, floor

    // Moving a sibling last brings it on top.
    back->SetAsLastSibling();
    // Hiding the popup takes the dialog out of the way; otherwise it would still win at (560, 500)
    // whatever the sibling order below it.
    popup->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({560, 500}), back);
    // The child moves along with its parent, so it too is now drawn after sibling, whose left edge
    // is at x = 500.
    EXPECT_EQ(EventSystem::Raycast({500, 500}), child);
}

TEST_F(EventSystemTest, SkipsWhatCannotBeHitAndBlocksWithWhatCan) {
    GameObject* card = MakeImage("card", canvas, {500, 500});
    Record(card);
    struct Case {
        const char* what;
        // Changes a fresh cover before the tap. The lambdas capture nothing, which is what lets
        // them convert to a plain function pointer.
        void (*cover)(GameObject*);
        bool cardGetsTap;
    } cases[] = {
        {"inactive cover", [](GameObject* c) { c->SetActive(false); }, true},
        {"disabled image", [](GameObject* c) { c->GetComponent<Image>()->SetEnabled(false); },
         true},
        {"not a raycast target",
         [](GameObject* c) { c->GetComponent<Image>()->SetRaycastTarget(false); }, true},
        {"group lets raycasts through",
         [](GameObject* c) { c->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, true},
        // A visible but disabled control still covers what is below it.
        {"non-interactable button",
         [](GameObject* c) { c->AddComponent<Button>()->SetInteractable(false); }, false},
        {"plain image", [](GameObject*) {}, false},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases, so a click from the previous one would spoil the count.
        clicks.clear();
        // Created after the card, hence a later sibling drawn on top of it, with exactly the same
        // rect.
        GameObject* cover = MakeImage("cover", canvas, {500, 500});
        c.cover(cover);
        EventSystem::Click({500, 500});
        EXPECT_EQ(clicks.size(), c.cardGetsTap ? 1u : 0u) << c.what;
        // Removed at once rather than left in the tree, since a cover that still blocks would
        // swallow the tap of a following case.
        Object::DestroyImmediate(cover);
    }
}

TEST_F(EventSystemTest, ClickGoesToTheFirstHandlerUpTheParents) {
    GameObject* panel = MakeImage("panel", canvas, {500, 500}, {400, 400});
    GameObject* icon = MakeImage("icon", panel, {0, 0}, {50, 50});
    Button* button = panel->AddComponent<Button>();
    int pressed = 0;
    button->onClick().AddListener([&] { ++pressed; });
    Record(panel);

    EXPECT_TRUE(EventSystem::Click({500, 500}));  // hits the icon, handled by the panel
    EXPECT_EQ(pressed, 1);
    // The button and the recorder sit on the same object, and both get the one click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"panel"}));

    // A group above that forbids interaction leaves the button deaf.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Only the button's count is checked, because the recorder on the same panel does not look at
    // canvas groups.
    EventSystem::Click({500, 500});
    EXPECT_EQ(pressed, 1);
    (void)icon;
}

TEST_F(EventSystemTest, TapByObjectAndByPathUsesTheWidgetsCentre) {
    GameObject* menu = MakeImage("Menu", canvas, {300, 300}, {200, 200});
    GameObject* play = MakeImage("Play", menu, {50, -50}, {60, 40});
    int pressed = 0;
    play->AddComponent<Button>()->onClick().AddListener([&] { ++pressed; });

    EXPECT_EQ(EventSystem::FindByPath("Canvas/Menu/Play"), play);
    EXPECT_EQ(EventSystem::FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(EventSystem::FindByName("Play"), play);
    EXPECT_TRUE(EventSystem::Tap("Canvas/Menu/Play"));
    EXPECT_TRUE(EventSystem::Tap(play));
    EXPECT_EQ(pressed, 2);

    // Covered by a dialog with a button of its own: a tap aimed at the covered button presses
    // neither the covered button nor the one on top, and reports the miss.
    GameObject* dialog = MakeImage("dialog", canvas, {300, 300}, {500, 500});
    int dialogPressed = 0;
    dialog->AddComponent<Button>()->onClick().AddListener([&] { ++dialogPressed; });
    Record(dialog);
    EXPECT_FALSE(EventSystem::Tap(play));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(dialogPressed, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(EventSystem::IsPointerDown());
    // Aimed at what is on top, the tap goes through.
    EXPECT_TRUE(EventSystem::Tap(dialog));
    EXPECT_EQ(dialogPressed, 1);

    dialog->SetActive(false);
    play->SetActive(false);
    EXPECT_FALSE(EventSystem::Tap(play));
}

TEST_F(EventSystemTest, RotatedAndScaledRectsAreHitWhereTheyShow) {
    GameObject* card = MakeImage("card", canvas, {500, 500}, {100, 200});
    card->rectTransform()->SetLocalEulerAngles({0, 0, 90});  // now 200 wide, 100 tall
    // The point is 90 from the centre: inside the turned half width of 100, outside the unturned
    // one of 50. The next check tries the same distance upwards, where the half height is now 50.
    EXPECT_EQ(EventSystem::Raycast({590, 500}), card);
    EXPECT_EQ(EventSystem::Raycast({500, 590}), nullptr);

    card->rectTransform()->SetLocalEulerAngles({0, 0, 0});
    card->rectTransform()->SetLocalScale({0.5f, 0.5f, 1});  // 50 x 100
    // Half extents are now 25 x 50, so an offset of (20, 40) is inside and one of (30, 0) is
    // outside.
    EXPECT_EQ(EventSystem::Raycast({520, 540}), card);
    EXPECT_EQ(EventSystem::Raycast({530, 500}), nullptr);

    // Edge-on in a flip, it cannot be hit.
    card->rectTransform()->SetLocalScale({1, 1, 1});
    card->rectTransform()->SetLocalEulerAngles({0, 90, 0});
    // The view direction has almost no z left in the card's local space, so
    // Graphic::ContainsScreenPoint gives up before dividing by it.
    EXPECT_EQ(EventSystem::Raycast({500, 500}), nullptr);
}

// A row scrolled out of its view is not drawn there, so it takes no tap there either; what is
// drawn under that point does.
TEST_F(EventSystemTest, WhatAScrollViewClipsAwayTakesNoTap) {
    GameObject* table = MakeImage("table", canvas, {500, 500}, {1000, 1000});
    GameObject* view = MakeImage("view", canvas, {500, 500}, {200, 200});
    view->GetComponent<Image>()->SetRaycastTarget(false);
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("content", view, true);
    RectTransform* crt = content->rectTransform();
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 600});
    scroll->SetContent(crt);
    GameObject* row = MakeImage("row", content, {0, -300}, {100, 300});  // y 150..450
    row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Record(row);
    Record(table);

    EXPECT_EQ(EventSystem::Raycast({500, 420}), row);    // inside the view
    EXPECT_EQ(EventSystem::Raycast({500, 300}), table);  // below it, where the row is clipped
    EXPECT_FALSE(EventSystem::Tap(row)) << "its centre lies outside the view";
    EXPECT_EQ(clicks, std::vector<std::string>{});
}

TEST_F(EventSystemTest, DragScrollsInsteadOfClicking) {
    GameObject* view = MakeImage("view", canvas, {500, 500}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("content", view, true);
    RectTransform* crt = content->rectTransform();
    // Stretched along the view's top edge with the pivot at its own top, so y = 0 means scrolled
    // to the top and a growing y moves the content up. At 600 tall in a 200 tall view, it can
    // travel 400.
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 600});
    crt->SetAnchoredPosition({0, 0});
    scroll->SetContent(crt);
    GameObject* item = MakeImage("item", content, {0, -50}, {100, 50});
    // Hung from the content's top edge, the item covers screen y 525 to 575, so the first press at
    // 560 starts on a click handler.
    item->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Record(item);
    std::vector<float> positions;
    scroll->onValueChanged().AddListener([&](glm::vec2 p) { positions.push_back(p.y); });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    EventSystem::PointerDown({500, 560});
    EventSystem::PointerMove({500, 580});  // past the threshold: a drag
    EventSystem::PointerMove({500, 780});
    EventSystem::PointerUp({500, 780});
    EXPECT_TRUE(clicks.empty());
    ASSERT_FALSE(positions.empty());
    // The content follows the whole way from the press, 780 - 560 = 220, including the first step
    // that crossed the threshold.
    EXPECT_NEAR(crt->anchoredPosition().y, 220, 1e-3);  // moved with the finger
    // 220 of the 400 pixels of travel are used, which leaves 0.45.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 220.0f / 400.0f, 1e-3);

    EventSystem::PointerDown({500, 500});
    // Only 180 pixels of travel remain, far less than the 1500 moved.
    EventSystem::PointerMove({500, 2000});  // clamped at the bottom
    EventSystem::PointerUp({500, 2000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3);

    // Brings the item back under (500, 550) for the click below.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(crt->anchoredPosition().y, 0.0f, 1e-3);
    EXPECT_TRUE(EventSystem::Click({500, 550}));  // a still press is a click
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
}

}  // namespace
}  // namespace platform
