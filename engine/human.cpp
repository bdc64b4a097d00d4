#include "engine/human.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/card.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/playing_card_area_handler.h"
#include "engine/round.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "engine/trick.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/sequence.h"
#include "platform/time.h"
#include "platform/transform.h"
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

bool IsIn(const std::vector<Card*>& cards, const Card* c) {
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

}  // namespace

void Human::OnEnable() {
    if (hintButton != nullptr && !hintButton->IsDestroyed()) {
        hintButton->SetInteractable(false);
        hintClick_ = hintButton->onClick().Subscribe(this, &Human::OnHint);
    }
    if (bustedNilPanel != nullptr) bustedNilPanel->gameObject()->SetActive(false);
    if (playPoint != nullptr && !playPoint->IsDestroyed())
        playAreaClick_ = playPoint->clicked.Subscribe(this, &Human::OnPlayAreaClicked);
}

void Human::OnDisable() {
    playAreaClick_.Reset();
    hintClick_.Reset();
}

// --- Settings the seat reads live (the settings screen may change them mid-turn) ---

bool Human::IsCardConfirmation() {
    const SpadesSettings* options = GameplaySettingsManager::LiveGameSettings();
    return options != nullptr && options->confirmCardSelection;
}

bool Human::IsPlayHintEnabled() {
    const SpadesSettings* options = GameplaySettingsManager::LiveGameSettings();
    return options != nullptr && options->PlayHint();
}

bool Human::IsSlowCardAnimation() {
    GameplaySettingsManager* manager = GameplaySettingsManager::Existing();
    return manager != nullptr && manager->GetSettings().animSettings->SlowCardAnimation();
}

// --- Hand ---

void Human::Init(int id, Data data, Deck* deck) {
    ClearSelection();
    restingHeights_.clear();
    moveTweens_.clear();
    Player::Init(id, std::move(data), deck);
}

void Human::AddCard(Card* c) {
    if (c == nullptr) return;
    // Cards come into the hand only when a hand is dealt: nothing of the last turn (its
    // selection, hint or a turn cut short by a reset) carries over to the new cards, and the
    // card's resting height is found anew in its new place.
    ClearSelection();
    restingHeights_.erase(c);
    cardClicks_[c] = c->clicked.Subscribe(this, &Human::OnCardClicked);
    Player::AddCard(c);
}

bool Human::RemoveCard(Card* c) {
    if (c == nullptr) return false;
    cardClicks_.erase(c);
    restingHeights_.erase(c);
    moveTweens_.erase(c);
    return Player::RemoveCard(c);
}

void Human::ClearSelection() {
    selectedCard = nullptr;
    isHintClicked = false;
    isCardSumbitted = false;
    IsSelectingAllowed = false;
    RemoveHint();
}

// --- Dimming and spreading ---

platform::Routine Human::DisableNotLegalCards() {
    if (hand != nullptr) {
        for (Card* c : hand->Cards) {
            if (!IsIn(legalCards, c)) c->Enable(false);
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
            if (!IsIn(legalCards, cards[i])) continue;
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

// --- The card turn ---

Card* Human::FindHintCard() {
    SpadesManagerHelper* helper = SpadesManagerHelper::Existing();
    Round* round = helper != nullptr ? helper->CurrentRound() : nullptr;
    engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
    if (trick == nullptr) return nullptr;
    Card* card = FindBestPlayingCard(trick->GetBook(), trick->IsSpadesBroken());
    // Only a card of this hand can be suggested.
    return hand != nullptr && IsIn(hand->Cards, card) ? card : nullptr;
}

void Human::HoldOnTable(Card* card) {
    SpadesManagerHelper* helper = SpadesManagerHelper::Existing();
    if (helper == nullptr || card == nullptr) return;
    for (ISeatModel* model : helper->PlayerModels) {
        if (model != nullptr && model->SeatIndex() == 0) {
            model->SetHoldCard(card->GetData());
            break;
        }
    }
}

platform::Routine Human::SelectPlayCard(const Book* book, bool spadesBroken,
                                        CardCallback callback) {
    (void)book;
    (void)spadesBroken;
    IsSelectingAllowed = true;
    if (IsPlayHintEnabled()) EnableHintButton(true);
    cardSelectionStatusChanged.Raise(true);

    co_await platform::WaitUntil([this] { return isCardSumbitted; });

    // A submission always carries a card; should it not, the play logic decides (and, outside a
    // running hand, the first playable card).
    if (selectedCard == nullptr) selectedCard = FindHintCard();
    if (selectedCard == nullptr && hand != nullptr) {
        if (!legalCards.empty() && IsIn(hand->Cards, legalCards.front()))
            selectedCard = legalCards.front();
        else if (!hand->Cards.empty())
            selectedCard = hand->Cards.front();
    }
    Card* card = selectedCard;
    if (card != nullptr) {
        RemoveCard(card);
        HoldOnTable(card);
    }
    UpdateHandCardsPositions();
    EnablePlayPoint(false);
    EnableHintButton(false);
    IsSelectingAllowed = false;
    isCardSumbitted = false;
    cardSelectionStatusChanged.Raise(false);
    // The turn has its card: nothing stays selected or hinted into the next turn or hand, so
    // the next turn's first tap selects (or plays) the card tapped. The hand is laid out anew,
    // so the resting heights are found again too.
    ClearSelection();
    restingHeights_.clear();

    if (card != nullptr) onSelectedCard.Raise(card->GetData());
    if (callback) callback(card);
}

void Human::OnCardClicked(Card* c) {
    clickedCard.Raise(c);
    if (c == nullptr || !c->Enable() || !IsSelectingAllowed) return;
    // A submitted card is final: until the turn takes it, taps change nothing (a second quick
    // tap would otherwise swap or drop the card the player chose).
    if (isCardSumbitted) return;

    const bool confirmation = IsCardConfirmation();
    Card* selected = selectedCard;
    const bool hinted = isHintClicked;
    if (c == selected) {
        if (confirmation) EnablePlayPoint(hinted);
        if (hinted) {
            RemoveHint();
            if (confirmation)
                Dip(c);
            else
                SubmitSelectedCards();
        } else {
            MoveCard(c, MoveCardDirection::Down);
            selectedCard = nullptr;
        }
    } else {
        if (selected != nullptr && (confirmation || hinted))
            MoveCard(selected, MoveCardDirection::Down);
        selectedCard = c;
        if (confirmation) {
            EnablePlayPoint(true);
            MoveCard(c, MoveCardDirection::Up);
        } else {
            SubmitSelectedCards();
        }
    }
    RemoveHint();
    isHintClicked = false;
}

bool Human::IsDelay() {
    if (_isDelay && platform::Clocks::Monotonic().Seconds() >= delayEndsAt_) _isDelay = false;
    return _isDelay;
}

void Human::OnPlayAreaClicked() {
    if (isCardSumbitted) return;
    // The area offers itself only while its image shows.
    if (playPoint != nullptr && !playPoint->IsShown()) return;
    if (selectedCard == nullptr || isHintClicked || IsDelay()) return;
    if (!selectedCard->gameObject()->activeInHierarchy() || !IsCardConfirmation()) return;
    _isDelay = true;
    delayEndsAt_ = platform::Clocks::Monotonic().Seconds() +
                   (IsSlowCardAnimation() ? kConfirmDelaySlow : kConfirmDelay);
    SubmitSelectedCards();
}

void Human::SubmitSelectedCards() {
    if (Card* c = selectedCard) {
        if (c->CardRootRotateCleaner != nullptr) c->CardRootRotateCleaner->SetEnable(true);
        if (c->rotateRoot != nullptr) c->rotateRoot->SetLocalScale(glm::vec3(1.0f));
    }
    RemoveHint();
    isCardSumbitted = true;
}

// --- Hints ---

void Human::OnHint() {
    // The hint belongs to a turn that still waits for its card.
    if (!IsSelectingAllowed || isCardSumbitted) return;
    onHint.Raise();
    isHintClicked = true;
    Card* hint = FindHintCard();
    if (selectedCard != nullptr) MoveCard(selectedCard, MoveCardDirection::Down);
    EnablePlayPoint(false);
    if (hint != nullptr) {
        MoveCard(hint, MoveCardDirection::Up);
        ShowHint(hint);
    }
    selectedCard = hint;
}

void Human::ShowHint(Card* card) {
    if (card == nullptr || card->rotateRoot == nullptr) return;
    if (_hintHandler == nullptr || _hintHandler->IsDestroyed()) return;
    platform::Transform* root = card->rotateRoot;
    _hintHandler->Create(hintTemplate, root, card->transform()->localPosition(),
                         root->localRotation(), glm::vec2(0.0f), true);
}

void Human::RemoveHint() {
    if (_hintHandler != nullptr && !_hintHandler->IsDestroyed()) _hintHandler->Remove();
}

void Human::OnBidClickHint(BidCallback callback) {
    onHint.Raise();
    if (callback) callback(FindBestBidSize());
}

void Human::EnableHintButton(bool enable) {
    if (hintButton != nullptr) hintButton->SetInteractable(enable);
}

// --- Raising and lowering ---

std::optional<float> Human::RestingHeight(const Card* c) const {
    const auto it = restingHeights_.find(c);
    if (it == restingHeights_.end()) return std::nullopt;
    return it->second;
}

void Human::MoveCard(Card* c, MoveCardDirection direction, std::function<void()> callback) {
    if (c == nullptr || c->Rect == nullptr) return;
    platform::RectTransform* rect = c->Rect;
    // Recorded once per stay in the hand; an explicit value, so a card resting at height 0
    // comes down like any other.
    std::optional<float> resting = RestingHeight(c);
    if (!resting) {
        resting = rect->anchoredPosition().y;
        restingHeights_[c] = *resting;
    }
    float target = *resting;
    if (direction == MoveCardDirection::Up) {
        foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::MoveCardUp);
        platform::RectTransform* handRect =
            hand != nullptr ? hand->gameObject()->rectTransform() : nullptr;
        if (handRect != nullptr)
            target = handRect->anchoredPosition().y + handRect->size().y / 4.0f;
    } else {
        foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::MoveCardDown);
    }
    platform::TweenPtr& slot = moveTweens_[c];
    if (slot) slot->Kill(false);
    slot = platform::DOAnchorPosY(rect, target, kMoveCardDuration);
    slot->SetLink(c);
    if (callback) slot->OnComplete(std::move(callback));
}

void Human::Dip(Card* c) {
    platform::Transform* t = c->transform();
    const glm::vec3 at = t->position();
    platform::SequencePtr s = platform::MakeSequence();
    s->Append(platform::DOMove(t, at - glm::vec3(0.0f, kDipDepth, 0.0f), kDipDownDuration));
    s->Append(platform::DOMove(t, at, kDipUpDuration));
    s->SetLink(c);
}

// --- Bids ---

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

// --- Busted nil ---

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
