#pragma once

#include <string>

#include "foundation/game_manager_services.h"

namespace engine {
class Spades;
}  // namespace engine

namespace scenes {

// Name of the table scene of the design in use.
inline constexpr const char* kTableSceneName = "N4";

// Builds the table scene in the current world: the four seats (South, West, North, East) with
// their hands, discard piles, play areas, name labels, score labels and bid bubbles; the deck
// with its 52 card objects; the two team plates; the intro; the controller and its facade;
// the settings container and the tutorial state. The app shell it creates gets `services`.
void BuildTableScene(const foundation::GameManagerServices& services = {});

// Registers BuildTableScene under "N4" with `services` (idempotent: a second registration keeps
// the first).
void RegisterTableScene(foundation::GameManagerServices services = {});

}  // namespace scenes
