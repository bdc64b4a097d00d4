/*
 * Reads the table through two borrowed lists, either of which may be null and then counts as
 * empty. Current cards are appended to `out` in list order, leaving out those without a value.
 */
#include "bots/engine_table_source.h"

#include "bots/engine_cards.h"

namespace bots {

const std::vector<PlayerModel*>& EngineTableSource::PlayerModels() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<PlayerModel*> kNone;
    return _playerModels ? *_playerModels : kNone;
}

void EngineTableSource::GetCurrentCards(CardModelList& out) const {
    if (_currentCards == nullptr) return;
    for (const engine::Card* card : *_currentCards) {
        if (const auto value = CardValueOf(card))
            out.push_back(CardModel::ConvertToCardModel(*value));
    }
}

}  // namespace bots
