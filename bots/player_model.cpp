/*
 * Answers the chooser's questions about one seat by asking its source each time, and narrows the
 * hand to the legal plays from the table's leader and that leader's hold card.
 */
#include "bots/player_model.h"

#include "bots/card_model_helper.h"
#include "bots/spades_model.h"

namespace bots {

// A null source gives seat 0, bid 0 and an empty hand; Seat() must not be called on such a model.
PlayerModel::PlayerModel(std::unique_ptr<ISeatSource> seat) : _player(std::move(seat)) {
    SeatId = _player ? _player->SeatId() : 0;
}

void PlayerModel::SetHoldCard(const engine::CardData& card) {
    HoldCard = CardModel::ConvertToCardModel(card);
}

int PlayerModel::Bid() const {
    return _player ? _player->Bid() : 0;
}

CardModelList PlayerModel::Cards() const {
    CardModelList cards;
    if (_player) _player->GetHandCards(cards);
    return cards;
}

CardModelList PlayerModel::LegalCards(const SpadesModel& core, bool isSpadesBroken) const {
    const CardModelList hand = Cards();
    CardModelList legal;
    const PlayerModel* leader = core.GetLeader();
    // A leader who has not played yet has no hold card, so its own choice takes the leading
    // branch.
    if (leader != nullptr && leader->HoldCard) {
        // Follow the led suit when holding it.
        const Suit led = CardModelHelper::GetSuit(*leader->HoldCard);
        for (const CardModel& c : hand) {
            if (CardModelHelper::GetSuit(c) == led) legal.push_back(c);
        }
    } else {
        // Leading: spades wait until they are broken.
        for (const CardModel& c : hand) {
            if (isSpadesBroken || !CardModelHelper::IsSpades(c)) legal.push_back(c);
        }
    }
    // With D2 led, a hand of H5 S3 matches nothing, so both cards are legal.
    return legal.empty() ? hand : legal;
}

}  // namespace bots
