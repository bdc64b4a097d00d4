#include "menus/change_design_window.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

void ChangeDesignWindow::OnChangeButtonClicked() {
    selectEvent.Invoke(true);
}

void ChangeDesignWindow::OnCancelButtonClicked() {
    selectEvent.Invoke(false);
}

platform::GameObject* ChangeDesignWindow::PanelObject() {
    return gameObject();
}

void ChangeDesignWindow::SubscribeOnSelection(std::function<void(bool)> callback) {
    selectEvent.AddListener(std::move(callback));
}

void ChangeDesignWindow::UnsubscribeFromSelection() {
    selectEvent.RemoveAllListeners();
}

void ChangeDesignWindow::SubscribeOnHidingFinished(std::function<void()> callback) {
    hidingFinished.AddListener(std::move(callback));
}

void ChangeDesignWindow::UnsubscribeFromHidingFinished() {
    hidingFinished.RemoveAllListeners();
}

void ChangeDesignWindow::Show() {
    foundation::FadeInOutPanel::Show();
}

void ChangeDesignWindow::Hide() {
    foundation::FadeInOutPanel::Hide();
}

ChangeDesignWindow* ChangeDesignWindow::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("ChangeDesignWindow", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(900.0f, 460.0f));
    PanelKit::Label("Title", body, glm::vec2(820.0f, 80.0f), glm::vec2(0.0f, 150.0f), kTitle, 52,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Message", body, glm::vec2(760.0f, 120.0f), glm::vec2(0.0f, 30.0f), kMessage,
                    34, PanelKit::kText);
    auto* window = root->AddComponent<ChangeDesignWindow>();
    window->cancelButton =
        PanelKit::MakeButton("CancelButton", body, glm::vec2(300.0f, 96.0f),
                             glm::vec2(-180.0f, -140.0f), "Cancel", PanelKit::kGrey, 40);
    window->changeButton =
        PanelKit::MakeButton("ChangeButton", body, glm::vec2(300.0f, 96.0f),
                             glm::vec2(180.0f, -140.0f), "Change", PanelKit::kGreen, 40);
    window->changeButton->onClick().AddPersistentListener(
        window, &ChangeDesignWindow::OnChangeButtonClicked);
    window->cancelButton->onClick().AddPersistentListener(
        window, &ChangeDesignWindow::OnCancelButtonClicked);
    root->SetActive(false);
    return window;
}

}  // namespace menus
