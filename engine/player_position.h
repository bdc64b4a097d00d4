#pragma once

#include <cstdint>

namespace engine {

// South is always the local player; a seat's partner sits two places on.
enum class PlayerPosition : std::int32_t { South = 0, West = 1, North = 2, East = 3 };

inline constexpr int kSeatCount = 4;

inline PlayerPosition NextSeat(PlayerPosition p) {
    return static_cast<PlayerPosition>((static_cast<int>(p) + 1) % kSeatCount);
}
inline PlayerPosition PartnerOf(PlayerPosition p) {
    return static_cast<PlayerPosition>((static_cast<int>(p) + 2) % kSeatCount);
}
const char* PositionName(PlayerPosition p);  // "South", "West", "North", "East"
// The name a seat shows until the player renames it: "You" for South, else its position.
const char* DefaultSeatName(PlayerPosition p);

}  // namespace engine
