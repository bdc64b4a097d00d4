#pragma once

#include <optional>

#include "bots/i_book_applicable.h"
#include "engine/book.h"
#include "engine/seat_logic.h"

namespace engine {
class LogicContainer;
}

namespace bots {

class SpadesModel;

// The pipeline around one card choice: forget the last trick record, take the new one, prepare
// the seat's knowledge, choose.
class PlayLogicBase : public engine::IPlayLogic, public IBookApplicable {
public:
    PlayLogicBase(engine::LogicContainer* logicContainer, const SpadesModel* spadesModel)
        : LogicContainer(logicContainer), SpadesModel(spadesModel) {}

    virtual engine::Card* SelectPlayCard(const engine::Book& book, bool isSpadesBroken) override;
    virtual void ApplyBook(const engine::Book& book) override = 0;

    // The seat's knowledge.
    engine::LogicContainer* LogicContainer;
    // The chooser's table view (the game facade's).
    const bots::SpadesModel* SpadesModel;
    // The trick record of the current choice, kept as a copy so it never outlives its trick.
    std::optional<engine::Book> Book;
    // The flag handed to the current choice.
    bool IsSpadesBroken = false;

protected:
    virtual void PrepareData() {}
    virtual void ClearTrickData() { Book.reset(); }
    virtual engine::Card* SelectCard() = 0;
};

}  // namespace bots
