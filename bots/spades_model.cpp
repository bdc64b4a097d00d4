/*
 * Answers questions about the current trick and the cards still held by reading the table source;
 * without a source it finds no trick, leader or partner. The seat models carry the marks of the
 * trick: SetLeader wipes them and names the leader, and GetHighCard, and through it
 * PartnerWinning, takes the led suit from that leader's hold card.
 */
#include "bots/spades_model.h"

#include "bots/card_model_helper.h"

namespace bots {

CardModelList SpadesModel::playedCards() const {
    CardModelList held;
    if (_source == nullptr) return held;
    for (const PlayerModel* model : _source->PlayerModels()) {
        if (model == nullptr) continue;
        for (const CardModel& c : model->Cards())
            held.push_back(c);
    }
    return held;
}

CardModelList SpadesModel::GetHandCards() const {
    CardModelList trick;
    if (_source != nullptr) _source->GetCurrentCards(trick);
    return trick;
}

std::optional<CardModel> SpadesModel::GetStarterCard() const {
    const CardModelList trick = GetHandCards();
    if (trick.empty()) return std::nullopt;
    return trick.front();
}

std::optional<CardModel> SpadesModel::GetHighCard(const CardModelList* cards) const {
    CardModelList current;
    if (cards == nullptr) {
        // Held in a local of the whole function, so that the pointer stays valid until the return.
        current = GetHandCards();
        cards = &current;
    }
    if (cards->empty()) return std::nullopt;

    const CardModel* best = nullptr;
    // Spades come first because the lowest of them beats any plain card: S5 wins over HA.
    for (const CardModel& c : *cards) {
        if (CardModelHelper::IsSpades(c) && (best == nullptr || c.Rank() > best->Rank())) best = &c;
    }
    if (best != nullptr) return *best;

    const PlayerModel* leader = GetLeader();
    if (leader != nullptr && leader->HoldCard) {
        const Suit led = CardModelHelper::GetSuit(*leader->HoldCard);
        for (const CardModel& c : *cards) {
            if (CardModelHelper::GetSuit(c) == led &&
                (best == nullptr || c.Rank() > best->Rank())) {
                best = &c;
            }
        }
        if (best != nullptr) return *best;
    }
    // No spade and no card of a known led suit, so the last card stands in as the answer.
    return cards->back();
}

PlayerModel* SpadesModel::GetLeader() const {
    if (_source == nullptr) return nullptr;
    for (PlayerModel* model : _source->PlayerModels()) {
        if (model != nullptr && model->IsLead) return model;
    }
    return nullptr;
}

PlayerModel* SpadesModel::GetPartner(const PlayerModel& player) const {
    if (_source == nullptr) return nullptr;
    const auto& models = _source->PlayerModels();
    if (models.empty()) return nullptr;
    // In a table of four, seat 3 gets (3 + 2) % 4 = seat 1.
    const int partnerId = (player.SeatId + 2) % static_cast<int>(models.size());
    for (PlayerModel* model : models) {
        if (model != nullptr && model->SeatId == partnerId) return model;
    }
    return nullptr;
}

bool SpadesModel::PartnerWinning(const PlayerModel& player) const {
    const PlayerModel* partner = GetPartner(player);
    if (partner == nullptr || !partner->HoldCard) return false;
    const std::optional<CardModel> high = GetHighCard();
    // Compared by rank and suit, since each query makes new card models.
    return high && high->Rank() == partner->HoldCard->Rank() &&
           high->Suit() == partner->HoldCard->Suit();
}

void SpadesModel::RemoveCard(const CardModel& /*card*/) const {}

void SpadesModel::SetLeader(int leader) const {
    if (_source == nullptr) return;
    for (PlayerModel* model : _source->PlayerModels()) {
        if (model == nullptr) continue;
        // Done for all models before one is marked, so an unknown seat number leaves the trick
        // without a leader.
        model->IsLead = false;
        model->HoldCard.reset();
    }
    for (PlayerModel* model : _source->PlayerModels()) {
        if (model != nullptr && model->SeatId == leader) {
            model->IsLead = true;
            break;
        }
    }
}

}  // namespace bots
