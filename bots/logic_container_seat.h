#pragma once

#include "bots/seat_source.h"

namespace engine {
class LogicContainer;
}

namespace bots {

// A seat as the chooser reads it from the seat's knowledge record: its index, its bid and its
// hand (the engine cards read through the installed card reader). The record must outlive the
// seat model; both are made anew by seat initialisation.
class LogicContainerSeat : public ISeatSource {
public:
    explicit LogicContainerSeat(const engine::LogicContainer* logicContainer)
        : _logicContainer(logicContainer) {}

    int SeatId() const override;
    int Bid() const override;
    void GetHandCards(CardModelList& out) const override;

private:
    const engine::LogicContainer* _logicContainer;
};

}  // namespace bots
