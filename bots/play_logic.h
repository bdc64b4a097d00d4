#pragma once

#include <memory>

#include "bots/i_book_applicable.h"
#include "bots/play_logic_base.h"
#include "engine/seat_logic.h"

namespace engine {
class LogicContainer;
}

namespace bots {

class SpadesModel;

// Every seat's play logic: a bot's card, the human's play hint and the card played for a
// submission without one, the per-seat trick records, and the card of the automatic last trick.
class PlayLogic : public engine::ISeatPlayLogic, public IBookApplicable {
public:
    // `spadesModel` is the game facade's table view; it must outlive this logic.
    PlayLogic(engine::LogicContainer* logicContainer, const SpadesModel* spadesModel);

    engine::Card* SelectPlayCard(const engine::Book& book, bool isSpadesBroken) override;
    void ApplyBook(const engine::Book& book) override;
    // The only card left in the last trick.
    engine::Card* GetLastCard() const override;

    std::unique_ptr<PlayLogicBase> PlayLogicValue;
};

}  // namespace bots
