#pragma once

#include <vector>

#include "foundation/i_start_menu.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace engine {
class Spades;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

class LeaderboardFakePanel;

// The start menu: Play starts the game (one already under way goes on) and closes the menu,
// the leaderboard button opens its stand-in. The application shell's Show and Hide leave it as
// the scene placed it, hidden: the table starts its game by itself.
class LeagueMenu : public platform::Component, public foundation::IStartMenu {
public:
    static constexpr const char* kPlayButtonName = "PlayButton";
    // Above every dialog of the table, below the quit panel.
    static constexpr int kSortingOrder = 150;

    platform::WeakRef<engine::Spades> spades;
    platform::WeakRef<platform::Button> playButton;
    platform::WeakRef<platform::Button> leaderboardButton;
    platform::WeakRef<LeaderboardFakePanel> leaderboardFakePanel;

    // foundation::IStartMenu.
    void Show() override;
    void Hide() override;
    bool IsShowing() const;

    void PlayButtonClick();
    void LeaderboardOpen();

    void OnEnable() override;
    void OnDisable() override;

    // The menu under `canvasRoot`, inactive.
    static LeagueMenu* Create(platform::GameObject* canvasRoot, engine::Spades* spades);

private:
    std::vector<platform::Subscription> clicks_;
};

}  // namespace menus
