/*
 * Checks toggles alone and in groups, mostly through the exact order of their reports. MakeToggle
 * attaches a listener that writes to the fixture's log, and MakeGroup joins the toggles in the
 * order given. Several tests clear the log after their setup, so that the comparison covers only
 * the step under test.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle_group.h"

namespace platform {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    // A toggle whose reports are written to `log` as "name:on" / "name:off".
    Toggle* MakeToggle(const std::string& name, GameObject* parent = nullptr) {
        Toggle* t = GameObject::Create(name, parent, true)->AddComponent<Toggle>();
        // The name is captured by value because the listener outlives this call.
        t->onValueChanged().AddListener(
            [this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    ToggleGroup* MakeGroup(std::vector<Toggle*> members) {
        ToggleGroup* g = GameObject::Create("group", nullptr, true)->AddComponent<ToggleGroup>();
        // Callers pass toggles that are still off, so joining turns no other member off.
        for (Toggle* t : members)
            t->SetGroup(g);
        return g;
    }

    std::vector<std::string> log;
};

TEST_F(ToggleTest, ReportsOnlyRealChanges) {
    Toggle* t = MakeToggle("a");
    t->SetIsOn(false);  // already off
    t->SetIsOn(true);
    t->SetIsOn(true);  // already on
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->isOn());
    t->OnPointerClick({});
    t->SetInteractable(false);
    t->OnPointerClick({});  // ignored
    EXPECT_TRUE(t->isOn());
    t->SetInteractable(true);
    // The toggle's own flag is on again, so the canvas group alone causes the next refusal.
    t->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    t->OnPointerClick({});  // ignored: its group forbids interaction
    // One entry is from SetIsOn(true), the other from the first click; the silent change and the
    // ignored clicks add none.
    EXPECT_EQ(log, (std::vector<std::string>{"a:on", "a:on"}));
}

TEST_F(ToggleTest, GroupReportsTheOldOffBeforeTheNewOn) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    Toggle* c = MakeToggle("c");
    ToggleGroup* group = MakeGroup({a, b, c});
    a->SetIsOn(true);
    log.clear();

    // While the old one reports off, the new one already reads as on.
    a->onValueChanged().AddListener(
        [&](bool) { log.push_back(b->isOn() ? "b is on" : "b is off"); });
    b->SetIsOn(true);
    // Set marks b as on, then the group forces a off: a's logging listener runs first, the one
    // added above second, and b reports last.
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b is on", "b:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    EXPECT_EQ(group->GetFirstActiveToggle(), b);

    log.clear();
    c->OnPointerClick({});
    EXPECT_EQ(log, (std::vector<std::string>{"b:off", "c:on"}));
}

TEST_F(ToggleTest, GroupWithoutSwitchOffKeepsOneOnAndReportsNothingWhenRefusing) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    ToggleGroup* group = MakeGroup({a, b});
    a->SetIsOn(true);
    log.clear();

    // With b off, no other member is on, so Set returns before it changes a.
    a->SetIsOn(false);      // the last one on: refused
    a->OnPointerClick({});  // clicking the chosen one changes nothing
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(log.empty());

    group->SetAllowSwitchOff(true);
    a->OnPointerClick({});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a:off"}));
}

TEST_F(ToggleTest, WithoutNotifyStaysSilentForTheWholeGroup) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    MakeGroup({a, b});
    a->SetIsOnWithoutNotify(true);
    b->SetIsOnWithoutNotify(true);
    // The group passed notify = false on to ForceOff, so a went off without a report.
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, InactiveToggleLeavesItsGroup) {
    Toggle* a = MakeToggle("a");
    Toggle* b = MakeToggle("b");
    ToggleGroup* group = MakeGroup({a, b});
    a->SetIsOn(true);
    // OnDisable removes a from the member list but keeps its value and its group reference, which
    // OnEnable uses to rejoin.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(group->GetToggles(), (std::vector<Toggle*>{b}));
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn());  // not a member while inactive
    log.clear();
    a->gameObject()->SetActive(true);  // back, and on: it wins
    EXPECT_EQ(group->GetToggles().size(), 2u);
    // Only b changed value; a was on throughout, so its return is not reported.
    EXPECT_EQ(log, (std::vector<std::string>{"b:off"}));
}

}  // namespace
}  // namespace platform
