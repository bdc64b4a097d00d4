/*
 * Passes one seat's card choice and trick records to the PartnersPlayLogic it creates and owns,
 * and takes the automatic last card straight from the logic container, giving nullptr when there
 * is no container.
 */
#include "bots/play_logic.h"

#include "bots/partners_play_logic.h"
#include "engine/logic_container.h"

namespace bots {

PlayLogic::PlayLogic(engine::LogicContainer* logicContainer, const SpadesModel* spadesModel)
    : PlayLogicValue(std::make_unique<PartnersPlayLogic>(logicContainer, spadesModel)) {}

engine::Card* PlayLogic::SelectPlayCard(const engine::Book& book, bool isSpadesBroken) {
    return PlayLogicValue->SelectPlayCard(book, isSpadesBroken);
}

void PlayLogic::ApplyBook(const engine::Book& book) {
    PlayLogicValue->ApplyBook(book);
}

engine::Card* PlayLogic::GetLastCard() const {
    const engine::LogicContainer* container = PlayLogicValue->LogicContainer;
    return container ? container->GetLastCard() : nullptr;
}

}  // namespace bots
