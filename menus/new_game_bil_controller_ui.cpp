#include "menus/new_game_bil_controller_ui.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

void NewGameBilControllerUI::SetCallbacks(std::function<void()> onYesClick,
                                          std::function<void()> onNoClick) {
    onYesClick_ = std::move(onYesClick);
    onNoClick_ = std::move(onNoClick);
}

// The answer may ask again (a toggle set back reports once more and stores new callbacks),
// so the callback runs from a copy that the new ones cannot pull out from under it.
void NewGameBilControllerUI::YesClick() {
    std::function<void()> callback = onYesClick_;
    if (callback) callback();
}

void NewGameBilControllerUI::NoClick() {
    std::function<void()> callback = onNoClick_;
    if (callback) callback();
}

void NewGameBilControllerUI::OnEnable() {
    if (platform::Button* b = yesButton.Get())
        b->onClick().AddListener(this, &NewGameBilControllerUI::YesClick);
    if (platform::Button* b = noButton.Get())
        b->onClick().AddListener(this, &NewGameBilControllerUI::NoClick);
}

void NewGameBilControllerUI::OnDisable() {
    if (platform::Button* b = yesButton.Get())
        b->onClick().RemoveListener(this, &NewGameBilControllerUI::YesClick);
    if (platform::Button* b = noButton.Get())
        b->onClick().RemoveListener(this, &NewGameBilControllerUI::NoClick);
}

NewGameBilControllerUI* NewGameBilControllerUI::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("NewGameBilPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(900.0f, 460.0f));
    PanelKit::Label("Title", body, glm::vec2(820.0f, 80.0f), glm::vec2(0.0f, 150.0f), kTitle, 52,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Message", body, glm::vec2(760.0f, 120.0f), glm::vec2(0.0f, 30.0f), kMessage,
                    34, PanelKit::kText);
    auto* panel = root->AddComponent<NewGameBilControllerUI>();
    panel->noButton = PanelKit::MakeButton("NoButton", body, glm::vec2(300.0f, 96.0f),
                                           glm::vec2(-180.0f, -140.0f), "No", PanelKit::kGrey, 40);
    panel->yesButton =
        PanelKit::MakeButton("YesButton", body, glm::vec2(300.0f, 96.0f),
                             glm::vec2(180.0f, -140.0f), "Yes", PanelKit::kGreen, 40);
    root->SetActive(false);
    return panel;
}

}  // namespace menus
