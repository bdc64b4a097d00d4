/*
 * Builds a row of three toggles on the test canvas, activates New_4 as the design in use and
 * drives the row with simulated taps. Reported designs are appended to a list, so a test can check
 * both which design was raised and how often. One test goes through choosing, cancelling and
 * choosing again, the other through removing a design.
 */
#include "menus/design_selector_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/game_object.h"
#include "platform/ui/event_system.h"
#include "table/panel_kit.h"
#include "table/table_test_support.h"

namespace menus {
namespace {

using foundation::GameDesign;

class DesignSelectorTest : public table::testing::PanelTest {
protected:
    // The toggles have to be in designToggles before Init, which groups them and listens to their
    // clicks, and ActivateToggle comes last to set the starting design.
    void SetUp() override {
        PanelTest::SetUp();
        platform::GameObject* row = table::PanelKit::Rect("Row", canvasRoot, glm::vec2(600, 80));
        group = row->AddComponent<DesignToggleGroup>();
        selector = row->AddComponent<DesignSelectorView>();
        selector->toggleGroup = group;
        float x = -200.0f;
        // The toggles are 80 wide and 100 apart, at -200, -100 and 0, so a tap on the middle of
        // one can't land on its neighbour.
        for (GameDesign d : {GameDesign::New, GameDesign::Org, GameDesign::New_4}) {
            platform::GameObject* o = table::PanelKit::Rect("T", row, glm::vec2(80, 80), {x, 0});
            table::PanelKit::AddImage(o, table::PanelKit::kRow, true);
            auto* t = o->AddComponent<DesignItemToggle>();
            t->gameDesign = d;
            selector->designToggles.emplace_back(t);
            x += 100.0f;
        }
        selector->designSelectedEvent.AddListener([this](GameDesign d) { chosen.push_back(d); });
        Frames(1);
        selector->Init();
        selector->ActivateToggle(GameDesign::New_4);
    }
    // The design must still be in the row, as the lookup gives null for a removed one.
    bool Click(GameDesign d) {
        return platform::EventSystem::Tap(selector->GetToggleByGameDesign(d)->gameObject());
    }

    DesignToggleGroup* group = nullptr;
    DesignSelectorView* selector = nullptr;
    std::vector<GameDesign> chosen;
};

TEST_F(DesignSelectorTest, OnlyAnotherDesignIsReportedAndAgainAfterACancel) {
    EXPECT_EQ(selector->previousActive()->gameDesign, GameDesign::New_4);
    // The list being empty here also shows that the activation in SetUp raised nothing.
    ASSERT_TRUE(Click(GameDesign::New_4));
    EXPECT_TRUE(chosen.empty());

    ASSERT_TRUE(Click(GameDesign::New));
    EXPECT_EQ(chosen, std::vector<GameDesign>{GameDesign::New});
    // Cancelled: the design in use is turned on again, and the same choice reports anew.
    selector->ActivateToggle(GameDesign::New_4);
    ASSERT_TRUE(Click(GameDesign::New));
    EXPECT_EQ(chosen, (std::vector<GameDesign>{GameDesign::New, GameDesign::New}));
}

TEST_F(DesignSelectorTest, ARemovedDesignIsHiddenAndGone) {
    // Fetched before the removal, because the lookup no longer finds it afterwards.
    DesignItemToggle* org = selector->GetToggleByGameDesign(GameDesign::Org);
    selector->RemoveToggle(GameDesign::Org);
    EXPECT_FALSE(org->gameObject()->activeSelf());
    EXPECT_EQ(selector->GetToggleByGameDesign(GameDesign::Org), nullptr);
    // Activating a design that has left the row must leave the recorded one, New_4, as it was.
    selector->ActivateToggle(GameDesign::Org);
    EXPECT_EQ(selector->previousActive()->gameDesign, GameDesign::New_4);
}

}  // namespace
}  // namespace menus
