#pragma once

#include <glm/vec2.hpp>

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

class PlayersBidsView;

// A row of three bubbles (West, North, East, each under the seat's name) repeating the bids
// made before the player's, for the bid dialogs.
PlayersBidsView* CreatePlayersBidsRow(platform::GameObject* parent, glm::vec2 pos);

}  // namespace table
