#pragma once

#include <vector>

#include "bots/table_source.h"

namespace engine {
class Card;
}

namespace bots {

// The table as the game facade keeps it: the seat models in seat order and the engine cards of
// the trick in progress (read through the installed card reader). Both lists belong to the
// facade and must outlive this source.
class EngineTableSource : public ITableSource {
public:
    EngineTableSource(const std::vector<PlayerModel*>* playerModels,
                      const std::vector<engine::Card*>* currentCards)
        : _playerModels(playerModels), _currentCards(currentCards) {}

    const std::vector<PlayerModel*>& PlayerModels() const override;
    void GetCurrentCards(CardModelList& out) const override;

private:
    const std::vector<PlayerModel*>* _playerModels;
    const std::vector<engine::Card*>* _currentCards;
};

}  // namespace bots
