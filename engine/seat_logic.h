#pragma once

#include <memory>
#include <vector>

#include "engine/card_data.h"

namespace engine {

class Book;
class Card;
class LogicContainer;

// Suggests a bid for a seat's current hand.
class IBidLogic {
public:
    virtual ~IBidLogic() = default;
    virtual int SelectBid() = 0;
};

// Gives the engine card a seat plays in the trick recorded by `book`.
class IPlayLogic {
public:
    virtual ~IPlayLogic() = default;
    virtual Card* SelectPlayCard(const Book& book, bool isSpadesBroken) = 0;
};

// A seat's play logic as the seat holds it: the choice, the record of every finished trick and
// the card of the automatic last trick.
class ISeatPlayLogic : public IPlayLogic {
public:
    virtual void ApplyBook(const Book& book) = 0;
    // The only card left in the last trick.
    virtual Card* GetLastCard() const = 0;
};

// The card chooser's model of one seat, as the engine touches it.
class ISeatModel {
public:
    virtual ~ISeatModel() = default;
    // The seat's index, taken once at creation.
    virtual int SeatIndex() const = 0;
    // The card this seat has put into the current trick.
    virtual void SetHoldCard(const CardData& card) = 0;
};

// What the computer's reasoning gives one seat record.
struct SeatLogic {
    std::unique_ptr<ISeatPlayLogic> playLogic;
    std::unique_ptr<IBidLogic> bidLogic;
    std::unique_ptr<ISeatModel> playerModel;
};

// The computer seats' reasoning over the running game: it makes each seat's logic, follows the
// table (the seat models, each trick's leader and cards) and adapts the weak play to the score.
// The engine declares it and the bots fill it, so the engine never names a bot; the table scene
// hands one to the game facade.
class ITableLogic {
public:
    virtual ~ITableLogic() = default;
    // The logic of the seat whose knowledge record is `container` (kept, must outlive it).
    virtual SeatLogic MakeSeatLogic(LogicContainer* container) = 0;
    // The seats' models in seat order (observed), rebuilt before every hand.
    virtual void SetPlayerModels(const std::vector<ISeatModel*>& models) = 0;
    // A trick's leader was set.
    virtual void SetLeader(int leader) = 0;
    // A card of the finished trick left the table.
    virtual void RemoveCard(const CardData& card) = 0;
    // The weak play's turns: before every trick, after every hand (whether Us trail), and when
    // a game is abandoned.
    virtual void CheckBadGame() = 0;
    virtual void SetBadLevel(bool usTrailing) = 0;
    virtual void ChangeDifficulty() = 0;
};

}  // namespace engine
