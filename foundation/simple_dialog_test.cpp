/*
 * Checks that a dialog click reaches each subscription and that a panel shows the layout suited to
 * its window. The layout test runs a table of window sizes and options, building a new panel for
 * each row. Screen size and DPI outlive an engine reset, so the fixture restores them separately.
 */
#include "foundation/simple_dialog.h"

#include <gtest/gtest.h>

#include "foundation/dummy_panel_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;

class PanelKitTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override {
        Engine::Instance().Reset();
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
        platform::Screen::SetSize(1280, 720);
    }
};

TEST_F(PanelKitTest, SimpleDialogRunsEverySubscription) {
    auto* dialog = GameObject::Create("Dialog", nullptr, true)->AddComponent<SimpleDialog>();
    int calls = 0;
    auto callback = [&calls] { ++calls; };
    dialog->SubscribeOnAction(callback);
    // The same callback is added twice on purpose: subscriptions are not merged, so one click
    // gives 2 calls.
    dialog->SubscribeOnAction(callback);
    dialog->ClickedButton();
    EXPECT_EQ(calls, 2);
}

TEST_F(PanelKitTest, DummyPanelPicksItsLayout) {
    struct Case {
        glm::vec2 window;
        bool tabletAllowed;
        bool withPhone;
        bool tabletShown;
    };
    // The tablet layout needs both permission and a wide window: 1280x720 shows it when allowed,
    // 720x1280 does not even then.
    const Case cases[] = {
        {{1280.0f, 720.0f}, true, true, true},
        {{1280.0f, 720.0f}, false, true, false},
        {{720.0f, 1280.0f}, true, true, false},
        {{720.0f, 1280.0f}, true, false, false},  // an absent phone layout is skipped
    };
    for (const Case& c : cases) {
        Engine::Instance().Reset();
        platform::Screen::SetSize(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
        GameObject* panel = GameObject::Create("Panel", nullptr, true);
        GameObject* phone = GameObject::Create("Phone", panel, true);
        GameObject* tablet = GameObject::Create("Tablet", panel, true);
        // Asleep until its fields are set, so the controller wakes with the row's values.
        panel->SetActive(false);
        auto* controller = panel->AddComponent<DummyPanelController>();
        if (c.withPhone) controller->phoneLayout = phone;
        controller->tabletLayout = tablet;
        controller->isTabletAllowed = c.tabletAllowed;
        int oks = 0;
        controller->onOkClickedEvent.AddPersistentListener([&oks] { ++oks; });
        panel->SetActive(true);
        Engine::Instance().RunFrame(1.0 / 60.0);
        EXPECT_EQ(tablet->activeSelf(), c.tabletShown);
        // Without a phone reference the controller cannot reach that object, so it stays active as
        // created.
        EXPECT_EQ(phone->activeSelf(), c.withPhone ? !c.tabletShown : true);
        controller->OnOkClicked();
        EXPECT_EQ(oks, 1);
    }
}

}  // namespace
}  // namespace foundation
