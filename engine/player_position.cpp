/*
 * Names the seats: DefaultSeatName takes its text from PositionName except for South, and a value
 * outside the four seats gives an empty string.
 */
#include "engine/player_position.h"

namespace engine {

const char* PositionName(PlayerPosition p) {
    switch (p) {
        case PlayerPosition::South:
            return "South";
        case PlayerPosition::West:
            return "West";
        case PlayerPosition::North:
            return "North";
        case PlayerPosition::East:
            return "East";
    }
    return "";
}

const char* DefaultSeatName(PlayerPosition p) {
    return p == PlayerPosition::South ? "You" : PositionName(p);
}

}  // namespace engine
