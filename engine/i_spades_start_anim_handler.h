#pragma once

#include <array>
#include <vector>

#include "engine/animation_value.h"
#include "platform/routine.h"

namespace engine {

class Player;
class Team;

// What the game controller needs of the intro of both teams before each hand: it waits for the
// whole intro. The table supplies it.
class ISpadesStartAnimHandler {
public:
    virtual ~ISpadesStartAnimHandler() = default;

    // `teams` in the controller's order; `timing` is the controller's.
    virtual platform::Routine AnimateTeams(AnimationValue timing, std::array<Player*, 4> players,
                                           std::vector<Team*> teams) = 0;
};

}  // namespace engine
