#pragma once

#include <string>

namespace engine {
class Spades;
}  // namespace engine

namespace scenes {

// Name of the table scene of the design in use.
inline constexpr const char* kTableSceneName = "N4";

// Builds the table scene in the current world: the four seats (South, West, North, East) with
// their hands, discard piles, play areas, name labels, score labels and bid bubbles; the deck
// with its 52 card objects; the two team plates; the intro; the controller and its facade;
// the settings container and the tutorial state.
void BuildTableScene();

// Registers BuildTableScene under "N4" (idempotent).
void RegisterTableScene();

}  // namespace scenes
