/*
 * Bridges the engine's trick record and the card chooser. A choice first adds the trick's cards to
 * the seat's played list, then finds the seat model, lets the chooser pick a card model and maps
 * that back to the engine card in the hand. ApplyBook updates the same played list and the lists
 * of trumped suits in the seat's LogicContainer, and those lists never take an entry twice.
 */
#include "bots/partners_play_logic.h"

#include <algorithm>

#include "bots/engine_cards.h"
#include "bots/play_card_analyzer_new.h"
#include "bots/player_model.h"
#include "bots/spades_model.h"
#include "engine/logic_container.h"

namespace bots {

namespace {

template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool IsSpade(const std::optional<engine::CardData>& card) {
    return card && card->Suit == engine::Suits::SPADES;
}

}  // namespace

void PartnersPlayLogic::ClearTrickData() {
    PlayLogicBase::ClearTrickData();
}

// ApplyBook may later pass the same cards again; AddPlayedCards skips those already listed.
void PartnersPlayLogic::PrepareData() {
    // The trick's earlier cards are known before this seat chooses.
    if (Book) AddPlayedCards(*Book);
}

PlayerModel* PartnersPlayLogic::FindModel() const {
    if (SpadesModel == nullptr || SpadesModel->Source() == nullptr || LogicContainer == nullptr) {
        return nullptr;
    }
    // Matches on SeatId, not on list position, so null entries or another order do no harm.
    for (PlayerModel* model : SpadesModel->Source()->PlayerModels()) {
        if (model != nullptr && model->SeatId == LogicContainer->ID) return model;
    }
    return nullptr;
}

std::optional<CardModel> PartnersPlayLogic::SelectCardModel() {
    PlayerModel* model = FindModel();
    if (model == nullptr || !Book) return std::nullopt;
    // The old hold card is cleared and the spades flag copied before the chooser runs, since it
    // reads its legal cards with the model's own flag.
    model->HoldCard.reset();
    model->IsSpadesBroken = IsSpadesBroken;
    const bool isFirstMove = LogicContainer->ID == Book->Leader();
    const std::optional<CardModel> chosen =
        PlayCardAnalyzerNew::SelectCard(*model, *SpadesModel, isFirstMove);
    model->HoldCard = chosen;
    return chosen;
}

engine::Card* PartnersPlayLogic::FindHandCard(const std::vector<engine::Card*>* hand,
                                              const CardModel& model) {
    if (hand == nullptr) return nullptr;
    const engine::CardData wanted = model.ToCardData();
    for (engine::Card* card : *hand) {
        const std::optional<engine::CardData> value = CardValueOf(card);
        if (value && engine::SameCard(*value, wanted)) return card;
    }
    return nullptr;
}

engine::Card* PartnersPlayLogic::SelectCard() {
    const std::optional<CardModel> chosen = SelectCardModel();
    if (!chosen) return nullptr;
    // LogicContainer needs no check here: a choice exists only if FindModel saw it non-null.
    return FindHandCard(LogicContainer->HandCards, *chosen);
}

void PartnersPlayLogic::ApplyBook(const engine::Book& book) {
    if (LogicContainer == nullptr) return;
    const int id = LogicContainer->ID;
    const int leader = book.Leader();
    if (leader >= 0 && leader < 4) {
        const std::optional<engine::CardData>& led = book.PlayersCards[leader];
        if (led && led->Suit != engine::Suits::SPADES) {
            const auto& cards = book.PlayersCards;
            // Seats go round modulo 4: for id 1 the opponents are seats 2 and 0, and the partner
            // is seat 3. A spade on a spade lead is no trump, hence the test on the led suit
            // above.
            if (IsSpade(cards[(id + 1) % 4]) || IsSpade(cards[(id + 3) % 4])) {
                AppendOnce(LogicContainer->OpponentTrumpedSuits, led->Suit);
            }
            if (IsSpade(cards[(id + 2) % 4])) {
                AppendOnce(LogicContainer->PartnerTrumpedSuits, led->Suit);
            }
        }
    }
    // Runs even when the leader is out of range or spades were led, because the cards are out of
    // play either way.
    AddPlayedCards(book);
}

void PartnersPlayLogic::AddPlayedCards(const engine::Book& book) {
    if (LogicContainer == nullptr) return;
    auto& played = LogicContainer->PlayedCards;
    for (const std::optional<engine::CardData>& card : book.PlayersCards) {
        if (!card) continue;
        const bool known =
            std::any_of(played.begin(), played.end(),
                        [&](const engine::CardData& c) { return engine::SameCard(c, *card); });
        if (!known) played.push_back(*card);
    }
}

}  // namespace bots
