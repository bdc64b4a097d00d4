#pragma once

#include <memory>
#include <optional>

#include "bots/card_model.h"
#include "bots/card_model_list.h"
#include "bots/seat_source.h"
#include "engine/seat_logic.h"

namespace bots {

class SpadesModel;

// The chooser's view of one seat. Everything but the hold card, the lead mark and the
// spades-broken flag is read from the seat on every query, so the view never goes stale.
class PlayerModel : public engine::ISeatModel {
public:
    explicit PlayerModel(std::unique_ptr<ISeatSource> seat);

    // The card this seat has put into the current trick; empty until it has played in it.
    std::optional<CardModel> HoldCard;
    // Set on the current trick's leader only.
    bool IsLead = false;
    // The seat's index, taken once at creation.
    int SeatId = 0;
    // The spades-broken flag handed to this seat's latest choice.
    bool IsSpadesBroken = false;

    int Bid() const;
    // The hand in hand order.
    CardModelList Cards() const;
    // The cards this seat may play now. `isSpadesBroken` is the flag of the choice under way:
    // the chooser builds its partner's list with its own flag.
    CardModelList LegalCards(const SpadesModel& core, bool isSpadesBroken) const;

    const ISeatSource& Seat() const { return *_player; }

    int SeatIndex() const override { return SeatId; }
    void SetHoldCard(const engine::CardData& card) override;

private:
    std::unique_ptr<ISeatSource> _player;
};

}  // namespace bots
