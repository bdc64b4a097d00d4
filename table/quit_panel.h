#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

// The panel the back key opens: leave the table (the game in progress is saved on the way
// out) or keep playing. It covers everything, so nothing under it can be tapped while it is
// open.
class QuitPanel : public platform::Component, public platform::LiveList<QuitPanel> {
public:
    static constexpr const char* kTitle = "Leave the table?";
    static constexpr const char* kMessage =
        "Your game is saved. You can pick it up right where you left off.";
    // Above the table and every other dialog of the table.
    static constexpr int kSortingOrder = 200;

    platform::WeakRef<platform::Button> quitButton;
    platform::WeakRef<platform::Button> keepPlayingButton;

    // Closes the panel.
    void OnKeepPlaying();
    // Leaves through the application's quit.
    void OnQuit();

    void Awake() override;
    void OnDestroy() override;

    // The panel under `canvasRoot`, inactive.
    static QuitPanel* Create(platform::GameObject* canvasRoot);

private:
    std::vector<platform::Subscription> clicks_;
};

}  // namespace table
