#pragma once

#include <optional>

#include "bots/card_model.h"
#include "bots/card_model_list.h"
#include "bots/player_model.h"
#include "bots/table_source.h"

namespace bots {

// The chooser's view of the running game. It keeps no state: every query reads the table
// source afresh and makes new card models.
class SpadesModel {
public:
    explicit SpadesModel(const ITableSource* source) : _source(source) {}

    // Every card still held, seat 0's hand first, each hand in hand order: the cards not yet
    // played.
    CardModelList playedCards() const;
    // The current trick in play order.
    CardModelList GetHandCards() const;
    // The led card; none while the trick is empty.
    std::optional<CardModel> GetStarterCard() const;
    // The card winning `cards` so far; the current trick when `cards` is absent.
    std::optional<CardModel> GetHighCard(const CardModelList* cards = nullptr) const;
    // The first seat, in seat order, marked as leading; nullptr while none is.
    PlayerModel* GetLeader() const;
    // The seat two places on; nullptr when there is no such model.
    PlayerModel* GetPartner(const PlayerModel& player) const;
    // Whether the partner's card is the current trick's high card.
    bool PartnerWinning(const PlayerModel& player) const;
    // The view keeps no card list of its own, so a finished trick changes nothing here.
    void RemoveCard(const CardModel& card) const;

    // A trick's leader was set: every seat model loses its lead mark and hold card, then the
    // first model of that seat leads. The game facade hands this to the trick record.
    void SetLeader(int leader) const;

    const ITableSource* Source() const { return _source; }

private:
    const ITableSource* _source;
};

}  // namespace bots
