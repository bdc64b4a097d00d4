/*
 * Checks that controls vanish and come back as the shades of dialogs show and go. A dialog here is
 * an object with its shade on a child, so switching the dialog's object on or off is what drives
 * the shade. The two sight checks then read the control's effective alpha, interaction and raycast
 * state.
 */
#include "platform/ui/hidden_under_dialogs.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/modal_shade.h"

namespace platform {
namespace {

class HiddenUnderDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    static Button* Control(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<HiddenUnderDialogs>();
        return object->AddComponent<Button>();
    }
    // A dialog, not shown yet, with the shade it lays over the window.
    static GameObject* Dialog(const char* name) {
        GameObject* dialog = GameObject::Create(name);
        GameObject::Create("Shade", dialog)->AddComponent<ModalShade>();
        dialog->SetActive(false);
        return dialog;
    }
    static bool InSight(const Button* control) {
        const GameObject* object = control->gameObject();
        return CanvasGroup::EffectiveAlpha(object) == 1.0f && control->IsInteractable() &&
               CanvasGroup::AllowsRaycasts(object);
    }
    // Not the negation of InSight: all three settings must have flipped, so a half-hidden control
    // fails both checks.
    static bool OutOfSight(const Button* control) {
        const GameObject* object = control->gameObject();
        return CanvasGroup::EffectiveAlpha(object) == 0.0f && !control->IsInteractable() &&
               !CanvasGroup::AllowsRaycasts(object);
    }
};

TEST_F(HiddenUnderDialogsTest, AControlStaysOutOfSightWhileAnyDialogsShadeShows) {
    Button* gear = Control("Gear");
    GameObject* settings = Dialog("Settings");
    GameObject* rename = Dialog("Rename");
    EXPECT_TRUE(InSight(gear));

    settings->SetActive(true);
    EXPECT_TRUE(OutOfSight(gear));
    rename->SetActive(true);  // one dialog opened over another
    // One shade goes while another stays, so a change alone must not bring the control back.
    settings->SetActive(false);
    EXPECT_TRUE(OutOfSight(gear)) << "the rename dialog still holds the input";
    Button* scores = Control("Scores");  // made while a dialog shows
    EXPECT_TRUE(OutOfSight(scores));

    rename->SetActive(false);
    EXPECT_TRUE(InSight(gear));
    EXPECT_TRUE(InSight(scores));

    // A dialog torn down while it shows lets the controls back.
    settings->SetActive(true);
    Object::DestroyImmediate(settings);
    EXPECT_TRUE(InSight(gear));

    // A control that is gone hears nothing more.
    Object::DestroyImmediate(scores->gameObject());
    Engine::Instance().RunFrame();
    Engine::Instance().RunFrame();
    // Changes the shades after the control is destroyed: a subscription that outlived it would
    // call into a dead object here.
    rename->SetActive(true);
    EXPECT_TRUE(OutOfSight(gear));
}

}  // namespace
}  // namespace platform
