/*
 * Builds the play logic, bid logic and chooser model of each seat over one shared table view, and
 * passes the facade's events on to that view or to BadPlayer. The models made here come back
 * through SetPlayerModels, which is how the view learns of them. The weak-play calls reach static
 * state, so unlike the view it is shared by every table.
 */
#include "bots/bot_table_logic.h"

#include <memory>

#include "bots/bad_player.h"
#include "bots/bid_logic.h"
#include "bots/card_model.h"
#include "bots/engine_cards.h"
#include "bots/logic_container_seat.h"
#include "bots/play_logic.h"
#include "bots/player_model.h"
#include "engine/card.h"
#include "engine/spades_manager_helper.h"

namespace bots {

namespace {

engine::CardData ReadCardValue(const engine::Card& card) {
    return card.GetData();
}

}  // namespace

BotTableLogic::BotTableLogic(const std::vector<engine::Card*>* currentCards)
    : tableSource_(&playerModels_, currentCards), spadesModel_(&tableSource_) {}

engine::SeatLogic BotTableLogic::MakeSeatLogic(engine::LogicContainer* container) {
    // The seat views read engine cards from here on.
    if (GetCardValueReader() != &ReadCardValue) SetCardValueReader(&ReadCardValue);
    engine::SeatLogic logic;
    // The play logic gets the address of a member, so this object must outlive the seats it
    // equips.
    logic.playLogic = std::make_unique<PlayLogic>(container, &spadesModel_);
    logic.bidLogic = std::make_unique<BidLogic>(container);
    logic.playerModel =
        std::make_unique<PlayerModel>(std::make_unique<LogicContainerSeat>(container));
    return logic;
}

void BotTableLogic::SetPlayerModels(const std::vector<engine::ISeatModel*>& models) {
    // The list is refilled in place because tableSource_ holds its address; a new call replaces
    // the earlier seats.
    playerModels_.clear();
    // Every seat model of this table was made by MakeSeatLogic above.
    for (engine::ISeatModel* model : models)
        playerModels_.push_back(static_cast<PlayerModel*>(model));
}

void BotTableLogic::SetLeader(int leader) {
    spadesModel_.SetLeader(leader);
}

void BotTableLogic::RemoveCard(const engine::CardData& card) {
    spadesModel_.RemoveCard(CardModel::ConvertToCardModel(card));
}

void BotTableLogic::CheckBadGame() {
    BadPlayer::CheckBadGame();
}

void BotTableLogic::SetBadLevel(bool usTrailing) {
    BadPlayer::SetBadLevel(usTrailing);
}

void BotTableLogic::ChangeDifficulty() {
    BadPlayer::ChangeDifficulty();
}

void InstallBotTableLogic(engine::SpadesManagerHelper& facade) {
    if (facade.TableLogic() == nullptr)
        facade.SetTableLogic(std::make_unique<BotTableLogic>(&facade.CurrentCards));
}

}  // namespace bots
