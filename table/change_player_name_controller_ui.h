#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/player_position.h"
#include "foundation/fade_in_out_panel.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"
#include "table/answer_once.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace platform

namespace table {

// The rename dialog: the seat's name in a text field, cancel and change. A name of minSize to
// maxSize UTF-16 units is accepted as typed; anything else closes the dialog without a change.
// The dialog is modal: it covers the table, and while one request is open a second is refused
// (OpenRequest), so one change renames one seat.
class ChangePlayerNameControllerUI : public foundation::FadeInOutPanel,
                                     public platform::LiveList<ChangePlayerNameControllerUI> {
public:
    platform::WeakRef<platform::Button> cancelButton;
    platform::WeakRef<platform::Button> changeButton;
    platform::WeakRef<platform::InputField> inputField;
    platform::WeakRef<platform::Text> labelText;
    platform::SceneEvent<> onFinishEditing;
    platform::SceneEvent<const std::string&> onNameChanged;
    int minSize = 1;
    int maxSize = 9;

    // The dialog's drawing layer over the table canvas.
    static constexpr int kSortingOrder = 100;

    // The request's own answer: the accepted name, or nothing when the dialog closed without a
    // change. It runs after the dialog's events.
    using Answered = std::function<void(const std::optional<std::string>& name)>;

    // Starts a request: UpdateView, and the dialog counts as open until its hiding ends (or it
    // is switched off); `answered` runs once, at this request's answer. False, and nothing
    // changes, while a request is open.
    bool OpenRequest(engine::PlayerPosition position, const std::string& name,
                     Answered answered = {});
    bool IsRequestOpen() const { return requestOpen_; }

    // The field holds `name`; the title reads "Change NORTH Player Name".
    void UpdateView(engine::PlayerPosition position, const std::string& name);
    std::string GetText() const;
    // Each answers once per request: a second press before the next request does nothing.
    void OnChangeButtonClicked();
    void OnCancelButtonClicked();

    // The dialog under `canvasRoot`, inactive.
    static ChangePlayerNameControllerUI* Create(platform::GameObject* canvasRoot);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UnsubscribeFromButtons();
    AnswerOnce<bool> NextAnswer();
    // Change (true) or cancel: the name when it is of a length in bounds, else the finish.
    void Answer(bool change);

    bool requestOpen_ = false;
    Answered answered_;
    AnswerOnce<bool> answer_ = NextAnswer();
};

// "Change " + the position's name in upper case + " Player Name".
std::string ChangeNameTitle(engine::PlayerPosition position);

}  // namespace table
