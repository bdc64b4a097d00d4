/*
 * Builds a two-button question dialog and passes the answer to its subscribers as a bool through
 * selectEvent. Create wires the buttons to the click handlers, which only raise the event: neither
 * calls Hide, so closing is up to whoever listens. Showing and hiding are left to the fade panel
 * base.
 */
#include "menus/change_design_window.h"
#include "foundation/back_key_closer.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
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

// Takes no callback, so it clears the listeners of all subscribers, not just the caller's.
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
    // The qualified call reaches the base panel's version; a plain Show() would call this override
    // again without end.
    foundation::FadeInOutPanel::Show();
}

void ChangeDesignWindow::Hide() {
    foundation::FadeInOutPanel::Hide();
}

ChangeDesignWindow* ChangeDesignWindow::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    const PanelKit::Question question = PanelKit::QuestionDialog(
        "ChangeDesignWindow", canvasRoot, kSortingOrder, kTitle, kMessage,
        {"CancelButton", "Cancel", PanelKit::kGrey}, {"ChangeButton", "Change", PanelKit::kGreen});
    platform::GameObject* root = question.root;
    auto* window = root->AddComponent<ChangeDesignWindow>();
    window->cancelButton = question.left;
    window->changeButton = question.right;
    window->changeButton->onClick().AddPersistentListener(
        window, &ChangeDesignWindow::OnChangeButtonClicked);
    window->cancelButton->onClick().AddPersistentListener(
        window, &ChangeDesignWindow::OnCancelButtonClicked);
    foundation::BackKeyCloser::Add(root, window->cancelButton.Get());
    // Left inactive, so the dialog stays unseen until it is shown.
    root->SetActive(false);
    return window;
}

}  // namespace menus
