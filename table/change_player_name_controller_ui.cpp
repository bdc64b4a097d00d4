/*
 * Runs a modal rename dialog as a series of requests, each ending in an accepted name or in
 * nothing. OpenRequest marks the dialog busy, fills it through UpdateView and stores the caller's
 * callback; a button press then goes through the once-only guard to Answer, which checks the
 * length, raises one of the two events and calls the callback. The busy flag outlives the answer:
 * it falls when hiding finishes or the dialog is disabled. Create assembles the objects and Awake
 * wires the buttons.
 */
#include "table/change_player_name_controller_ui.h"
#include "foundation/back_key_closer.h"

#include <cctype>
#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "table/answer_once.h"
#include "table/panel_kit.h"

namespace table {

std::string ChangeNameTitle(engine::PlayerPosition position) {
    std::string name = engine::PositionName(position);
    // Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined
    // for negative values other than EOF, which a plain char may hold.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "Change " + name + " Player Name";
}

bool ChangePlayerNameControllerUI::OpenRequest(engine::PlayerPosition position,
                                               const std::string& name, Answered answered) {
    // Refusing before anything is touched keeps the running request's callback, text and guard
    // intact; the refused caller's callback is dropped without being run.
    if (requestOpen_) return false;
    requestOpen_ = true;
    UpdateView(position, name);
    answered_ = std::move(answered);
    return true;
}

// Called on its own, without OpenRequest, this renews the guard and the texts but changes neither
// requestOpen_ nor answered_.
void ChangePlayerNameControllerUI::UpdateView(engine::PlayerPosition position,
                                              const std::string& name) {
    // One answer per request: a second press before the next request does nothing.
    answer_ = NextAnswer();
    if (platform::InputField* field = inputField.Get()) field->SetText(name);
    if (platform::Text* title = labelText.Get()) title->SetText(ChangeNameTitle(position));
}

// An absent field reads as an empty string, in line with Answer, which counts its length as 0.
std::string ChangePlayerNameControllerUI::GetText() const {
    platform::InputField* field = inputField.Get();
    return field != nullptr ? field->text() : std::string();
}

void ChangePlayerNameControllerUI::OnChangeButtonClicked() {
    answer_(true);
}

void ChangePlayerNameControllerUI::OnCancelButtonClicked() {
    answer_(false);
}

AnswerOnce<bool> ChangePlayerNameControllerUI::NextAnswer() {
    // Raw `this`: the guard is the dialog's own and goes with it.
    return AnswerOnce<bool>([this](bool change) { Answer(change); });
}

void ChangePlayerNameControllerUI::Answer(bool change) {
    // Taken first: the answer may open the next request.
    Answered answered = std::exchange(answered_, nullptr);
    platform::InputField* field = inputField.Get();
    // The size is made signed before it is compared with the int bounds, so the comparison doesn't
    // mix signed and unsigned values.
    const long length = field != nullptr ? static_cast<long>(field->Length()) : 0;
    // Both bounds are inclusive. With the defaults 1 and 9, a length of 0 or 10 ends like a
    // cancel, while 1 and 9 pass; a missing field counts as 0 and so ends like a cancel too.
    if (!change || length < minSize || length > maxSize) {
        onFinishEditing.Invoke();
        if (answered) answered(std::nullopt);
        return;
    }
    // Copied out of the field before the event runs, so the listeners and the callback get the
    // same name even if a listener changes the field. An accepted name raises onNameChanged only,
    // not onFinishEditing.
    const std::string text = GetText();
    onNameChanged.Invoke(text);
    if (answered) answered(text);
}

void ChangePlayerNameControllerUI::Awake() {
    FadeInOutPanel::Awake();
    // Weak, because the click and hiding listeners may be called when the dialog no longer exists.
    platform::WeakRef<ChangePlayerNameControllerUI> self(this);
    if (platform::Button* b = cancelButton.Get())
        b->onClick().AddListener([self] {
            if (ChangePlayerNameControllerUI* d = self.Get()) d->OnCancelButtonClicked();
        });
    if (platform::Button* b = changeButton.Get())
        b->onClick().AddListener([self] {
            if (ChangePlayerNameControllerUI* d = self.Get()) d->OnChangeButtonClicked();
        });
    // The request ends when the dialog has gone.
    hidingFinished.AddPersistentListener([self] {
        if (ChangePlayerNameControllerUI* d = self.Get()) d->requestOpen_ = false;
    });
}

void ChangePlayerNameControllerUI::OnEnable() {
    // Ready for typing as soon as it opens.
    if (platform::InputField* field = inputField.Get()) field->ActivateInputField();
}

void ChangePlayerNameControllerUI::OnDisable() {
    // Covers a dialog that is switched off without finishing its hiding. Otherwise requestOpen_
    // would stay true and OpenRequest would refuse every later request.
    requestOpen_ = false;
}

void ChangePlayerNameControllerUI::UnsubscribeFromButtons() {
    // Removes whatever listeners the buttons' events let go, not just the ones added in Awake.
    if (platform::Button* b = cancelButton.Get()) b->onClick().RemoveAllListeners();
    if (platform::Button* b = changeButton.Get()) b->onClick().RemoveAllListeners();
}

void ChangePlayerNameControllerUI::OnDestroy() {
    UnsubscribeFromButtons();
}

ChangePlayerNameControllerUI* ChangePlayerNameControllerUI::Create(
    platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("ChangePlayerNamePanel", canvasRoot);
    // A layer of its own above the table and its other panels, whatever their order: nothing
    // under the dialog can be reached while it is open.
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(960.0f, 500.0f));
    auto* dialog = root->AddComponent<ChangePlayerNameControllerUI>();
    // South only fills the title until UpdateView writes the real position.
    dialog->labelText =
        PanelKit::Label("Title", body, glm::vec2(880.0f, 80.0f), glm::vec2(0.0f, 170.0f),
                        ChangeNameTitle(engine::PlayerPosition::South), 48, PanelKit::kTitle,
                        platform::TextAnchor::MiddleCenter, true);
    // This text is fixed and matches the defaults of minSize and maxSize; change them together.
    PanelKit::Label("Hint", body, glm::vec2(880.0f, 50.0f), glm::vec2(0.0f, 95.0f),
                    "1 to 9 characters", 30, PanelKit::kMuted);

    // The text field: a light box with the typed name and a hint while it is empty.
    platform::GameObject* fieldObject =
        PanelKit::Rect("InputField", body, glm::vec2(640.0f, 100.0f), glm::vec2(0.0f, 0.0f));
    PanelKit::AddPlate(fieldObject, glm::vec2(640.0f, 100.0f), 14, platform::Color32(240, 244, 250),
                       PanelKit::kMuted, 3, false, true);
    platform::Text* typed =
        PanelKit::Label("Text", fieldObject, glm::vec2(600.0f, 100.0f), glm::vec2(0.0f), "", 48,
                        platform::Color32(20, 30, 45), platform::TextAnchor::MiddleCenter);
    // Has the same size and position as the typed text, so the hint appears where the name will
    // be.
    platform::Text* placeholder = PanelKit::Label(
        "Placeholder", fieldObject, glm::vec2(600.0f, 100.0f), glm::vec2(0.0f), "Enter a name", 44,
        platform::Color32(140, 150, 165), platform::TextAnchor::MiddleCenter);
    placeholder->SetFontStyle(platform::Text::FontStyle::Italic);
    auto* field = fieldObject->AddComponent<platform::InputField>();
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    dialog->inputField = field;

    dialog->cancelButton =
        PanelKit::MakeButton("CancelButton", body, glm::vec2(300.0f, 90.0f),
                             glm::vec2(-180.0f, -160.0f), "Cancel", PanelKit::kGrey);
    dialog->changeButton =
        PanelKit::MakeButton("ChangeButton", body, glm::vec2(300.0f, 90.0f),
                             glm::vec2(180.0f, -160.0f), "Change", PanelKit::kGreen);
    // Needs cancelButton to be assigned already, since the closer is given that button.
    foundation::BackKeyCloser::Add(root, dialog->cancelButton.Get());
    root->SetActive(false);
    return dialog;
}

}  // namespace table
