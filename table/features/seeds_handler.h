#pragma once

#include <utility>
#include <vector>

#include "engine/card_data.h"
#include "engine/player_position.h"

namespace table {

// The fixed deal of the tutorial hand.
class SeedsHandler {
public:
    // Seat position and its 13 cards, in deal order (South, West, North, East); each list is
    // diamonds, clubs, hearts, spades, each ascending. Built once.
    using Seed = std::vector<std::pair<engine::PlayerPosition, std::vector<engine::CardData>>>;
    static const Seed& TutorialSeed();
};

}  // namespace table
