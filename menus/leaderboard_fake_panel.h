#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// The leaderboard's stand-in: a panel saying it is on its way, with a close button.
class LeaderboardFakePanel : public platform::Component {
public:
    platform::WeakRef<platform::Button> closeButton;

    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

    // The panel under `parent`, inactive.
    static LeaderboardFakePanel* Create(platform::GameObject* parent);

private:
    platform::Subscription closeClick_;
};

}  // namespace menus
