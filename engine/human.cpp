#include "engine/human.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "bots/card_model.h"
#include "bots/play_logic.h"
#include "bots/player_model.h"
#include "engine/card.h"
#include "engine/hand.h"
#include "engine/playing_card_area_handler.h"
#include "engine/round.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "platform/game_object.h"
#include "platform/sequence.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/weak_ref.h"

namespace engine {

namespace {

// What a request shares with its continuation. The continuation may outlive the request (the
// table can answer after the hand was abandoned): then it does nothing.
struct RequestState {
    bool received = false;
    bool abandoned = false;
};

// Marks the request abandoned when the waiting routine goes away unanswered.
struct RequestGuard {
    std::shared_ptr<RequestState> state;
    ~RequestGuard() { state->abandoned = true; }
};

}  // namespace

void Human::OnEnable() {
    if (hintButton != nullptr) {
        hintButton->SetInteractable(false);
        hintButton->onClick().RemoveListener(this, &Human::OnHint);
        hintButton->onClick().AddListener(this, &Human::OnHint);
    }
    if (bustedNilPanel != nullptr) bustedNilPanel->gameObject()->SetActive(false);
    if (playPoint != nullptr) playPoint->clicked.AddSafe(this, &Human::OnPlayAreaClicked);
}

void Human::OnDisable() {
    if (playPoint != nullptr && !playPoint->IsDestroyed())
        playPoint->clicked.Remove(this, &Human::OnPlayAreaClicked);
    if (hintButton != nullptr && !hintButton->IsDestroyed())
        hintButton->onClick().RemoveAllListeners();
}

void Human::AddCard(Card* c) {
    if (c == nullptr) return;
    c->clicked.AddSafe(this, &Human::OnCardClicked);
    Player::AddCard(c);
}

bool Human::RemoveCard(Card* c) {
    if (c == nullptr) return false;
    c->clicked.Remove(this, &Human::OnCardClicked);
    return Player::RemoveCard(c);
}

platform::Routine Human::DisableNotLegalCards() {
    if (hand != nullptr) {
        for (Card* c : hand->Cards) {
            if (std::find(legalCards.begin(), legalCards.end(), c) == legalCards.end())
                c->Enable(false);
        }
    }
    platform::Routine expand = ExpandLegalCards();
    co_await std::move(expand);
}

platform::Routine Human::ExpandLegalCards() {
    if (hand != nullptr && !legalCards.empty()) {
        const auto& cards = hand->Cards;
        int start = -1;
        int end = -1;
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            if (std::find(legalCards.begin(), legalCards.end(), cards[i]) == legalCards.end())
                continue;
            if (start < 0) start = i;
            end = i;
        }
        const int n = static_cast<int>(cards.size());
        const bool few = n >= 2 && n <= 4;
        if (start >= 0 && (few || hand->GetHandWidth() < hand->MaxCardDist * (n - 1))) {
            platform::Routine spread = hand->ExpandSortedCards(start, end, 0.2f);
            co_await std::move(spread);
        }
    }
    co_await platform::NextFrame{};
}

void Human::PickCardForTurn() {
    // Stand-in for the player's taps: the first legal card, submitted at once.
    if (!legalCards.empty())
        selectedCard = legalCards.front();
    else if (hand != nullptr && !hand->Cards.empty())
        selectedCard = hand->Cards.front();
    else
        selectedCard = nullptr;
    isCardSumbitted = true;
}

Card* Human::PlayLogicCardForCurrentTrick() {
    SpadesManagerHelper* helper = SpadesManagerHelper::Existing();
    Round* round = helper != nullptr ? helper->CurrentRound() : nullptr;
    engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
    if (trick == nullptr) return nullptr;
    return FindBestPlayingCard(trick->GetBook(), trick->IsSpadesBroken());
}

void Human::HoldOnTable(Card* card) {
    SpadesManagerHelper* helper = SpadesManagerHelper::Existing();
    if (helper == nullptr || card == nullptr) return;
    for (bots::PlayerModel* model : helper->PlayerModels) {
        if (model != nullptr && model->SeatId == 0) {
            model->HoldCard = bots::CardModel::ConvertToCardModel(card->GetData());
            break;
        }
    }
}

platform::Routine Human::SelectPlayCard(const Book* book, bool spadesBroken,
                                        CardCallback callback) {
    (void)book;
    (void)spadesBroken;
    IsSelectingAllowed = true;
    cardSelectionStatusChanged.Raise(true);
    PickCardForTurn();
    co_await platform::WaitUntil([this] { return isCardSumbitted; });
    if (selectedCard == nullptr) selectedCard = PlayLogicCardForCurrentTrick();
    if (selectedCard != nullptr) {
        RemoveCard(selectedCard);
        HoldOnTable(selectedCard);
    }
    UpdateHandCardsPositions();
    EnablePlayPoint(false);
    EnableHintButton(false);
    IsSelectingAllowed = false;
    isCardSumbitted = false;
    cardSelectionStatusChanged.Raise(false);
    Card* card = selectedCard;
    if (card != nullptr) onSelectedCard.Raise(card->GetData());
    if (callback) callback(card);
}

platform::Routine Human::SelectBidSize(BidCallback callback) {
    auto state = std::make_shared<RequestState>();
    RequestGuard guard{state};
    cardSelectionStatusChanged.Raise(true);
    if (selectBidSizeEvent.HasListeners()) {
        platform::WeakRef<Human> self(this);
        BidSizeContinuation continuation = [state, self, callback](int bid) {
            // Only the first answer counts, and none after the request was abandoned.
            if (state->received || state->abandoned) return;
            state->received = true;
            if (Human* seat = self.Get()) seat->cardSelectionStatusChanged.Raise(false);
            if (callback) callback(bid);
        };
        selectBidSizeEvent.Raise(this, continuation);
    }
    std::function<bool()> answered = [state] { return state->received; };
    co_await platform::WaitUntil(answered);
}

platform::Routine Human::SelectBidType(BidTypeCallback callback) {
    auto state = std::make_shared<RequestState>();
    RequestGuard guard{state};
    if (selectBidTypeEvent.HasListeners()) {
        BidTypeContinuation continuation = [state, callback](BidType type) {
            if (state->received || state->abandoned) return;
            state->received = true;
            if (callback) callback(type);
        };
        selectBidTypeEvent.Raise(this, continuation);
    }
    std::function<bool()> answered = [state] { return state->received; };
    co_await platform::WaitUntil(answered);
    co_await platform::WaitForSeconds{kBidTypePause};
}

void Human::OnCardClicked(Card* c) {
    clickedCard.Raise(c);
}

void Human::OnPlayAreaClicked() {}

void Human::OnHint() {
    onHint.Raise();
    isHintClicked = true;
}

void Human::OnBidClickHint(BidCallback callback) {
    onHint.Raise();
    if (callback) callback(FindBestBidSize());
}

void Human::EnableHintButton(bool enable) {
    if (hintButton != nullptr) hintButton->SetInteractable(enable);
}

void Human::NilBusted() {
    if (bustedNilPanel == nullptr) return;
    platform::CanvasGroup* panel = bustedNilPanel;
    panel->SetAlpha(0.0f);
    panel->gameObject()->SetActive(true);
    auto get = [panel] { return panel->alpha(); };
    auto set = [panel](float a) { panel->SetAlpha(a); };
    platform::SequencePtr s = platform::MakeSequence();
    s->Append(platform::DOTo(get, set, 1.0f, 0.5f)->SetLink(panel));
    s->AppendInterval(2.0f);
    s->Append(platform::DOTo(get, set, 0.0f, 0.5f)->SetLink(panel));
    s->AppendCallback([panel] { panel->gameObject()->SetActive(false); });
    s->SetLink(panel);
}

}  // namespace engine
