/*
 * Holds one reader for the whole process, looked up afresh on each read, so installing nullptr
 * turns card reading off again.
 */
#include "bots/engine_cards.h"

namespace bots {

namespace {
CardValueReader g_reader = nullptr;
}

void SetCardValueReader(CardValueReader reader) {
    g_reader = reader;
}

CardValueReader GetCardValueReader() {
    return g_reader;
}

std::optional<engine::CardData> CardValueOf(const engine::Card* card) {
    if (card == nullptr || g_reader == nullptr) return std::nullopt;
    return g_reader(*card);
}

}  // namespace bots
