#pragma once

#include <cstdint>

namespace engine {

// How a bid was made: after looking at the cards, or a nil declared before seeing them.
enum class BidType : std::int32_t { SeeCards = 0, BlindNil = 1 };

}  // namespace engine
