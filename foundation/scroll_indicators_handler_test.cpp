/*
 * Drives the handler through a real view, content and arrow built by Build, then moves the scroll
 * position and reads the arrow's active state. The two tests cover both outcomes of the handler's
 * one-time height check. The engine is reset around each test, so no objects carry over.
 */
#include "foundation/scroll_indicators_handler.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;

class ScrollIndicatorsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    // A 300-high view over content `contentHeight` high, with its down arrow.
    ScrollIndicatorsHandler* Build(float contentHeight) {
        GameObject* view = GameObject::Create("View", nullptr, true);
        view->rectTransform()->SetSizeDelta({200.0f, 300.0f});
        GameObject* content = GameObject::Create("Content", view, true);
        content->rectTransform()->SetSizeDelta({200.0f, contentHeight});
        arrow = GameObject::Create("Down", nullptr, true);
        scroll = view->AddComponent<platform::ScrollRect>();
        scroll->SetContent(content->rectTransform());
        scroll->SetHorizontal(false);
        // The view sleeps while the handler is added, so downIndicator is assigned before Awake
        // and Start can run.
        view->SetActive(false);
        auto* handler = view->AddComponent<ScrollIndicatorsHandler>();
        handler->downIndicator = arrow;
        view->SetActive(true);
        // Two frames leave room for Start and for the end-of-frame wait in Check.
        Engine::Instance().RunFrame(1.0 / 60.0);
        Engine::Instance().RunFrame(1.0 / 60.0);
        return handler;
    }

    GameObject* arrow = nullptr;
    platform::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollIndicatorsHandlerTest, ContentThatFitsHidesTheArrowWithoutListening) {
    Build(200.0f);
    EXPECT_FALSE(arrow->activeSelf());
    // 300 >= 200 makes Check return before it subscribes.
    EXPECT_EQ(scroll->onValueChanged().ListenerCount(), 0);
}

TEST_F(ScrollIndicatorsHandlerTest, ArrowShowsUntilTheBottom) {
    ScrollIndicatorsHandler* handler = Build(900.0f);
    EXPECT_EQ(scroll->onValueChanged().ListenerCount(), 1);
    EXPECT_FALSE(handler->IsEndOfScroll());
    EXPECT_TRUE(arrow->activeSelf());
    // Setting the position raises onValueChanged, so the arrow changes without running another
    // frame.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(handler->IsEndOfScroll());
    EXPECT_FALSE(arrow->activeSelf());
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(arrow->activeSelf());
}

}  // namespace
}  // namespace foundation
