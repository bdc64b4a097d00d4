#pragma once

#include <vector>

#include "bots/engine_table_source.h"
#include "bots/spades_model.h"
#include "engine/seat_logic.h"

namespace engine {
class Card;
class SpadesManagerHelper;
}  // namespace engine

namespace bots {

class PlayerModel;

// The computer seats' reasoning over one game facade's table: every seat's play logic, bid logic
// and chooser model read the one table view this keeps, fed with the facade's cards of the trick
// in progress and the seat models it is handed.
class BotTableLogic : public engine::ITableLogic {
public:
    // `currentCards` belongs to the game facade and must outlive this logic.
    explicit BotTableLogic(const std::vector<engine::Card*>* currentCards);

    engine::SeatLogic MakeSeatLogic(engine::LogicContainer* container) override;
    void SetPlayerModels(const std::vector<engine::ISeatModel*>& models) override;
    void SetLeader(int leader) override;
    void RemoveCard(const engine::CardData& card) override;
    void CheckBadGame() override;
    void SetBadLevel(bool usTrailing) override;
    void ChangeDifficulty() override;

    // The chooser's table view.
    const bots::SpadesModel& SpadesModel() const { return spadesModel_; }
    const std::vector<PlayerModel*>& PlayerModels() const { return playerModels_; }

private:
    std::vector<PlayerModel*> playerModels_;
    EngineTableSource tableSource_;
    bots::SpadesModel spadesModel_;
};

// Hands `facade` the bots' table logic, unless it has one already (a facade kept across loads
// keeps its logic, which the seats of the scene that goes may still read).
void InstallBotTableLogic(engine::SpadesManagerHelper& facade);

}  // namespace bots
