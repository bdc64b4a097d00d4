#pragma once

#include "bots/card_model_list.h"

namespace bots {

// What a seat's chooser model reads of its seat, afresh on every query. The engine's seats are
// read through LogicContainerSeat; tests give plain hands.
class ISeatSource {
public:
    virtual ~ISeatSource() = default;
    // The seat's index in the seat array (its logic container's ID).
    virtual int SeatId() const = 0;
    // The seat's current bid; 0 for a nil or blind nil and before the seat has bid.
    virtual int Bid() const = 0;
    // The cards the seat holds, in hand order (diamonds, clubs, hearts, spades, two to ace).
    virtual void GetHandCards(CardModelList& out) const = 0;
};

}  // namespace bots
