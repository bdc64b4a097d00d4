#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bid_type.h"
#include "engine/card_data.h"

namespace engine {

class Player;
class Deck;
class Card;
class LogicContainer;

// How a container reaches the other seats of the table. The seats are listed in playing
// order (South, West, North, East), so a seat's left is index + 1, its partner index + 2.
// `Players` gives the seat objects (may hold nulls where no scene exists, e.g. in tests);
// `ContainerAt` returns the knowledge record a seat holds right now, or nullptr. It is asked
// at the moment a neighbour's bid is read, so seats initialised later are still found. The
// game controller makes the table of its own seats (Spades::SeatLinks).
struct SeatTable {
    std::array<Player*, 4> Players{};
    std::function<LogicContainer*(int seatIndex)> ContainerAt;
};

// Everything one seat knows about the hand in progress. A plain object owned (shared) by the
// seat's saved record; the bid and play logic work on it.
class LogicContainer {
public:
    // Links are taken from `seats`; without them every neighbour reads as absent (bid 0)
    // until LinkSeats.
    LogicContainer(int id, std::vector<Card*>* cards, engine::Deck* deck, SeatTable seats = {});

    // Takes the three seat links (and the neighbours' records) from `seats`. The controller
    // links every seat's record to its own seats when it hands the record to the seat, so a
    // record read from a saved game reads the running table, never the one that saved it.
    void LinkSeats(const SeatTable& seats);

    // Not stored: set again when a saved game resumes.
    engine::Deck* Deck = nullptr;
    // The very list object of the seat's hand, in hand order.
    std::vector<Card*>* HandCards = nullptr;
    // Taken whenever a container is constructed or linked.
    Player* leftPlayer = nullptr;
    Player* rightPlayer = nullptr;
    Player* oppositePlayer = nullptr;

    std::int32_t ID = 0;
    std::vector<CardData> PlayedCards;
    std::vector<Suits> PartnerTrumpedSuits;
    std::vector<Suits> OpponentTrumpedSuits;
    std::int32_t PlayerBid = 0;
    std::int32_t FirstTrickTurnNubmer = 0;
    bool IsBidMade = false;
    std::int32_t Tricks = 0;
    engine::BidType BidType = engine::BidType::SeeCards;

    // The neighbours' current records (nullptr when unknown).
    LogicContainer* LeftContainer() const;
    LogicContainer* RightContainer() const;
    LogicContainer* OppositeContainer() const;

    // Neighbours' bids; 0 when the neighbour has no record.
    int OppositeBid() const;
    int LeftBid() const;
    int RightBid() const;

    // +-100 for a nil, +-200 for a blind nil, 0 for any other bid.
    int NilScore() const;

    // The first card of the hand, or nullptr for an empty (or absent) hand.
    Card* GetLastCard() const;

    // Ready for a new hand; ID, hand list, deck and links stay.
    void Clear();

    std::string ToString() const;

    int LeftIndex() const { return (ID + 1) % 4; }
    int RightIndex() const { return (ID + 3) % 4; }
    int OppositeIndex() const { return (ID + 2) % 4; }

private:
    LogicContainer* ContainerAt(int index) const;

    std::function<LogicContainer*(int)> containerAt_;
};

// Nil result of one seat: the rule shared by the container and the hand scoring.
int NilResult(int bid, BidType type, int tricks);

// Stored form: ID, PlayedCards, PartnerTrumpedSuits, OpponentTrumpedSuits, PlayerBid,
// FirstTrickTurnNubmer, IsBidMade, Tricks, BidType, NilScore (written, never read back).
void to_json(nlohmann::ordered_json& j, const LogicContainer& c);
// Builds a container from the stored ID with no hand, no deck and no seat links (the controller
// links it when it resumes the seat), then sets the other stored members. Throws on a malformed
// record.
LogicContainer LogicContainerFromJson(const nlohmann::ordered_json& j);

}  // namespace engine
