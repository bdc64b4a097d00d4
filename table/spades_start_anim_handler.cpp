#include "table/spades_start_anim_handler.h"

namespace table {

platform::Routine SpadesStartAnimHandler::AnimateTeams(engine::AnimationValue /*timing*/,
                                                       std::array<engine::Player*, 4> /*players*/,
                                                       std::vector<engine::Team*> /*teams*/) {
    co_return;
}

}  // namespace table
