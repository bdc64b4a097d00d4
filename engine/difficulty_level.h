#pragma once

#include <cstdint>

namespace engine {

// Stored and copied with the game options; the bots' weak play keeps its own fixed level.
enum class DifficultyLevel : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

}  // namespace engine
