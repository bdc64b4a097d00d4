#pragma once

#include <optional>

#include "bots/card_model.h"
#include "bots/play_logic_base.h"

namespace bots {

class PlayerModel;

// The seats' play logic: the chooser's card, and the per-seat records of played cards and of
// the suits that the partner and the opponents have trumped.
class PartnersPlayLogic : public PlayLogicBase {
public:
    using PlayLogicBase::PlayLogicBase;

    void ApplyBook(const engine::Book& book) override;

    // The chooser's part of a choice on the current record: empties the seat model's hold card,
    // chooses, stores the choice as the hold card. None when the seat holds no card or has no
    // model.
    std::optional<CardModel> SelectCardModel();

    // The engine card of `hand` that `model` stands for; nullptr when it is not there.
    static engine::Card* FindHandCard(const std::vector<engine::Card*>* hand,
                                      const CardModel& model);

protected:
    void ClearTrickData() override;
    void PrepareData() override;
    engine::Card* SelectCard() override;

private:
    PlayerModel* FindModel() const;
    void AddPlayedCards(const engine::Book& book);
};

}  // namespace bots
