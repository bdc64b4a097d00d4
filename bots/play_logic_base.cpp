/*
 * Clears before storing the book, because ClearTrickData resets Book, then lets subclasses choose.
 */
#include "bots/play_logic_base.h"

namespace bots {

engine::Card* PlayLogicBase::SelectPlayCard(const engine::Book& book, bool isSpadesBroken) {
    ClearTrickData();
    Book = book;
    IsSpadesBroken = isSpadesBroken;
    PrepareData();
    return SelectCard();
}

}  // namespace bots
