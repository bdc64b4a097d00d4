/*
 * Answers for a seat without waiting for input: each selection routine decides and calls back
 * first, then yields, so the pause after a bid delays what follows and not the bid itself.
 */
#include "engine/bot.h"

#include <utility>

#include "engine/book.h"
#include "engine/card.h"

namespace engine {

void Bot::Init(int id, DifficultyLevel level, Data data, Deck* deck) {
    Player::Init(id, std::move(data), deck);
    difficultLevel = level;
}

platform::Routine Bot::DisableNotLegalCards() {
    co_await platform::NextFrame{};
}

platform::Routine Bot::SelectPlayCard(const Book* book, bool spadesBroken, CardCallback callback) {
    Card* card = nullptr;
    if (book != nullptr) card = FindBestPlayingCard(*book, spadesBroken);
    if (card != nullptr) OnCardSelected(card->GetData());
    // The callback runs even with a null card, as when book is null, so receivers must handle
    // that.
    if (callback) callback(card);
    co_await platform::NextFrame{};
}

platform::Routine Bot::SelectBidSize(BidCallback callback) {
    const int bid = FindBestBidSize();
    if (callback) callback(bid);
    co_await platform::WaitForSeconds{kBidPause};
}

platform::Routine Bot::SelectBidType(BidTypeCallback callback) {
    if (callback) callback(BidType::SeeCards);
    co_await platform::NextFrame{};
}

}  // namespace engine
