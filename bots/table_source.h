#pragma once

#include <vector>

#include "bots/card_model_list.h"

namespace bots {

class PlayerModel;

// What the chooser's table view reads of the running game. The game facade provides it: its
// seat models and the cards of the trick in progress.
class ITableSource {
public:
    virtual ~ITableSource() = default;
    // The four seats' chooser models in seat order (index 0 is South, the human).
    virtual const std::vector<PlayerModel*>& PlayerModels() const = 0;
    // The cards of the trick in progress, in the order they were played.
    virtual void GetCurrentCards(CardModelList& out) const = 0;
};

}  // namespace bots
