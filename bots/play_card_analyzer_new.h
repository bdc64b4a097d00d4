#pragma once

#include <optional>
#include <utility>

#include "bots/bad_player_states.h"
#include "bots/card_model.h"
#include "bots/card_model_list.h"
#include "bots/player_model.h"
#include "bots/spades_model.h"
#include "bots/suit.h"

namespace bots {

// Chooses the card a seat plays: a fixed list of lead rules and follow rules over the seat's
// legal cards, the cards still out, the current trick and the partner's real cards, with the
// weak play of BadPlayer bending a lead or mirroring the choice. No search and no draws of its
// own. Every choice runs on its own chooser object, so choices may nest or interleave.
class PlayCardAnalyzerNew {
public:
    // The human's partner, which never plays a mirrored card.
    static constexpr int PARTNER_SEAT_ID = 2;

    // One of `player.LegalCards()`; none only when the seat holds no card. `isFirstMove` is true
    // when the seat leads the trick. Reads the table, writes nothing.
    static std::optional<CardModel> SelectCard(const PlayerModel& player, const SpadesModel& core,
                                               bool isFirstMove);

    // The weak-play mirror: `target`'s place among the legal cards of its suit, lowest first,
    // counted back from the end of `legalCards`. On a followed suit the lowest card becomes the
    // highest; over a whole hand it lands near the end of the hand.
    static CardModel SelectReverseCard(const CardModel& target, const CardModelList& legalCards);

private:
    PlayCardAnalyzerNew(const PlayerModel& player, const SpadesModel& core);

    CardModel Select(bool isFirstMove);
    CardModel SelectLeadCard();
    CardModel SelectFollowCard();

    void InitAvailableSuits();
    void InitLowestCard();
    bool IsAvailable(Suit suit) const;
    Suit FirstAvailableSuit() const;

    std::optional<CardModel> GetLowestCard(Suit mask) const;
    CardModel LowestOr(Suit mask) const;
    static CardModelList GetSuitCards(Suit suit, const CardModelList& list);
    std::optional<CardModel> GetAbsoluteWinningCard(const CardModelList& list);
    std::optional<CardModel> GetHighestCard(const CardModelList& list) const;
    std::pair<bool, Suit> PartnerCanPlaySpades() const;
    int LegalSuitsCount() const;
    std::optional<CardModel> GetWinningCard() const;
    std::optional<CardModel> GetWinningSpade() const;
    void IsBadSuit(BadPlayerStates state);
    CardModel GetBadSuitCard(Suit suit) const;
    // Rank of the highest card of `suit` still held by any seat; 0 when none is.
    int TopHeldRank(Suit suit);

    const SpadesModel& _core;
    const PlayerModel& _player;
    const PlayerModel* _partner = nullptr;
    CardModelList _legalCards;
    CardModelList _partnerCards;
    Suit _availableSuits[3] = {};
    int _availableCount = 0;
    CardModel _lowestCard;
    std::optional<CardModel> _startedCard;
    std::optional<CardModel> _highestPlayedCard;
    bool _isBadSuit = false;
    // Top rank still held per suit index (diamonds, clubs, hearts, spades), read once a choice.
    int _topHeld[4] = {};
    bool _topHeldKnown = false;
};

}  // namespace bots
