#pragma once

#include <cstdint>

namespace engine {

// Only Prepare, PlayRound, GetWinner and Reset are ever entered.
enum class GameStates : std::int32_t {
    Init = 0,
    Prepare = 1,
    DealCards = 2,
    PassCards = 3,
    PlayRound = 4,
    GetWinner = 5,
    Reset = 6
};

}  // namespace engine
