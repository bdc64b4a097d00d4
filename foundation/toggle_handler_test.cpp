/*
 * Checks the small toggle components against a real Toggle, with the engine's frames driven by
 * hand. The fixture resets the engine around each test and makes one object with a Toggle on it.
 * Listeners append "on" or "off" to the shared log, so a test can compare both the order and the
 * number of reports.
 */
#include "foundation/toggle_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/animator_activator.h"
#include "foundation/text_handler.h"
#include "foundation/text_toggle_color_setter.h"
#include "foundation/toggle_match_event.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::Toggle;

class ToggleKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        object = GameObject::Create("Toggle", nullptr, true);
        toggle = object->AddComponent<Toggle>();
    }
    void TearDown() override { Engine::Instance().Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }

    GameObject* object = nullptr;
    Toggle* toggle = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToggleKitTest, HandlerReportsTheStateOnceAtCreationThenEveryChange) {
    toggle->SetIsOn(true);
    // Keeping the object inactive holds Awake back until the listeners are attached; otherwise the
    // first report would go unlogged.
    object->SetActive(false);
    auto* handler = object->AddComponent<ToggleHandler>();
    handler->onActivate.AddPersistentListener([this] { log.push_back("on"); });
    handler->onDeactivate.AddPersistentListener([this] { log.push_back("off"); });
    object->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"on"}));
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off", "on"}));

    // Destroys at once, so no frame has to run before the next change is tried.
    platform::Object::DestroyImmediate(handler);
    toggle->SetIsOn(false);  // a gone handler hears nothing
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ToggleKitTest, MatchEventReportsOnEveryEnableAndChangesFromStart) {
    object->SetActive(false);
    auto* match = object->AddComponent<ToggleMatchEvent>();
    match->onEvent.AddPersistentListener([this] { log.push_back("on"); });
    match->offEvent.AddPersistentListener([this] { log.push_back("off"); });
    object->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"off"}));  // enabled before it started
    toggle->SetIsOn(true);
    EXPECT_EQ(log.size(), 1u);  // not subscribed before its start
    // The first frame runs Start, which subscribes to the toggle's changes.
    Frames(1);
    toggle->SetIsOn(false);
    object->SetActive(false);
    object->SetActive(true);
    // One "off" from the first enable, one from the change after Start and one from the second
    // enable. The switch to on before Start left no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"off", "off", "off"}));
    toggle->SetIsOn(true);
    EXPECT_EQ(log.back(), "on");
}

TEST_F(ToggleKitTest, TextColourFollowsTheToggle) {
    GameObject* labelObject = GameObject::Create("Label", nullptr, true);
    auto* label = labelObject->AddComponent<platform::Text>();
    // Awake reads the toggle and paints the label, so both references must be set before it runs.
    labelObject->SetActive(false);
    auto* setter = labelObject->AddComponent<TextToggleColorSetter>();
    setter->text = label;
    setter->toggle = toggle;
    labelObject->SetActive(true);
    EXPECT_EQ(label->color(), platform::Color32(200, 117, 18));
    // Calls the method directly, as the scene wiring would; the toggle itself stays off.
    setter->OnToggleValueChange(true);
    EXPECT_EQ(label->color(), platform::kWhite);

    auto* handler = labelObject->AddComponent<TextHandler>();
    handler->textPro = label;
    handler->SetText("Hello");
    EXPECT_EQ(label->text(), "Hello");
}

TEST_F(ToggleKitTest, AnimatorActivatorFlipsEnable) {
    auto* animator = object->AddComponent<platform::Animator>();
    auto* activator = object->AddComponent<AnimatorActivator>();
    activator->Activate();
    EXPECT_TRUE(animator->GetBool("Enable"));
    // The second call is what tells a flip from a plain set to true.
    activator->Activate();
    EXPECT_FALSE(animator->GetBool("Enable"));
}

}  // namespace
}  // namespace foundation
