#pragma once

#include <array>
#include <vector>

#include "engine/animation_value.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace engine {
class Player;
class Team;
}  // namespace engine

namespace table {

// The intro of both teams before each hand. Until it is drawn it completes at once.
class SpadesStartAnimHandler : public platform::Component {
public:
    platform::Routine AnimateTeams(engine::AnimationValue timing,
                                   std::array<engine::Player*, 4> players,
                                   std::vector<engine::Team*> teams);
};

}  // namespace table
