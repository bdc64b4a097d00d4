#pragma once

// A table for the bots' tests and benchmarks: four seats with plain hands, the current trick and
// the leader mark, driven the way the trick routine drives the real table.

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bots/player_model.h"
#include "bots/seat_source.h"
#include "bots/spades_model.h"
#include "bots/table_source.h"
#include "engine/card_data.h"

namespace bots::testing {

// "HA", "S10", "D2": suit letter, then rank.
inline engine::CardData C(const std::string& text) {
    const char s = text.at(0);
    const engine::Suits suit = s == 'D'   ? engine::Suits::DIAMONDS
                               : s == 'C' ? engine::Suits::CLUBS
                               : s == 'H' ? engine::Suits::HEARTS
                                          : engine::Suits::SPADES;
    const std::string r = text.substr(1);
    int rank = 0;
    if (r == "J")
        rank = 11;
    else if (r == "Q")
        rank = 12;
    else if (r == "K")
        rank = 13;
    else if (r == "A")
        rank = 14;
    else
        rank = std::stoi(r);
    return engine::CardData(suit, static_cast<engine::Ranks>(rank));
}

// Cards from "HA H5 CK", in hand order (suit, then rank), as a seat's hand is kept.
inline std::vector<engine::CardData> Hand(const std::string& text) {
    std::vector<engine::CardData> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        cards.push_back(C(word));
    std::sort(cards.begin(), cards.end(), [](const engine::CardData& a, const engine::CardData& b) {
        return engine::CompareCards(a, b) < 0;
    });
    return cards;
}

inline std::string Text(const engine::CardData& c) {
    return c.ToString();
}

class FakeSeat : public ISeatSource {
public:
    explicit FakeSeat(int id) : id_(id) {}
    int SeatId() const override { return id_; }
    int Bid() const override { return bid; }
    void GetHandCards(CardModelList& out) const override {
        for (const engine::CardData& c : hand)
            out.push_back(CardModel::ConvertToCardModel(c));
    }

    int bid = 3;
    std::vector<engine::CardData> hand;

private:
    int id_;
};

class FakeTable : public ITableSource {
public:
    FakeTable() : view(this) {
        for (int i = 0; i < 4; ++i) {
            auto seat = std::make_unique<FakeSeat>(i);
            seats[i] = seat.get();
            owned_.push_back(std::make_unique<PlayerModel>(std::move(seat)));
            models_.push_back(owned_.back().get());
        }
    }

    const std::vector<PlayerModel*>& PlayerModels() const override { return models_; }
    void GetCurrentCards(CardModelList& out) const override {
        for (const engine::CardData& c : trick)
            out.push_back(CardModel::ConvertToCardModel(c));
    }

    PlayerModel& Model(int seat) { return *models_[seat]; }

    // A new trick led by `leader`: the trick empties and the leader mark moves.
    void StartTrick(int leader) {
        trick.clear();
        view.SetLeader(leader);
    }

    // `seat` plays `card`: it leaves the hand, joins the trick and becomes the seat's hold card.
    void Play(int seat, const engine::CardData& card) {
        auto& hand = seats[seat]->hand;
        const auto it = std::find_if(hand.begin(), hand.end(), [&](const engine::CardData& c) {
            return engine::SameCard(c, card);
        });
        if (it != hand.end()) hand.erase(it);
        trick.push_back(card);
        models_[seat]->HoldCard = CardModel::ConvertToCardModel(card);
    }

    std::array<FakeSeat*, 4> seats{};
    std::vector<engine::CardData> trick;
    SpadesModel view;

private:
    std::vector<std::unique_ptr<PlayerModel>> owned_;
    std::vector<PlayerModel*> models_;
};

}  // namespace bots::testing
