#pragma once

#include <optional>

#include "engine/card_data.h"

namespace engine {
class Card;
}

namespace bots {

// The bots' one look into the engine's card component: reading a card's value. The bots' core
// works on card values and card models only, so it runs without any scene; the card component
// installs its reader once (for instance when the card type is first set up), and from then on
// the seat views and the play pipeline read engine cards through it.
using CardValueReader = engine::CardData (*)(const engine::Card& card);

void SetCardValueReader(CardValueReader reader);
CardValueReader GetCardValueReader();

// The value of an engine card; none for an absent card or while no reader is installed.
std::optional<engine::CardData> CardValueOf(const engine::Card* card);

}  // namespace bots
