#pragma once

#include <functional>

#include "engine/player.h"
#include "platform/event.h"

namespace platform {
class Button;
class CanvasGroup;
class Transform;
}  // namespace platform

namespace engine {

// The local player's seat (South). Bids are asked of the table through the two static
// requests, each carrying a continuation that counts only its first call. For now the card
// turn plays the first legal card on the player's behalf; the tap and hint handling replaces
// that pick (PickCardForTurn) without changing the turn routine around it.
class Human : public Player {
public:
    enum class MoveCardDirection { Up = 0, Down = 1 };

    using BidSizeContinuation = std::function<void(int bid)>;
    using BidTypeContinuation = std::function<void(BidType type)>;

    // Seconds between the blind-nil answer and the end of the request.
    static constexpr float kBidTypePause = 0.75f;

    Card* selectedCard = nullptr;
    bool isCardSumbitted = false;
    // Scene data.
    platform::Button* hintButton = nullptr;
    bool IsSelectingAllowed = false;
    static inline platform::Event<Human*, BidSizeContinuation> selectBidSizeEvent;
    static inline platform::Event<Human*, BidTypeContinuation> selectBidTypeEvent;
    bool isHintClicked = false;
    // Scene data.
    platform::Transform* tipTransform = nullptr;
    platform::Event<Card*> clickedCard;
    // Scene data (optional).
    platform::CanvasGroup* bustedNilPanel = nullptr;
    platform::Event<> onHint;
    platform::Event<bool> cardSelectionStatusChanged;

    void OnEnable() override;
    void OnDisable() override;

    void AddCard(Card* c) override;
    bool RemoveCard(Card* c) override;

    platform::Routine DisableNotLegalCards() override;
    platform::Routine ExpandLegalCards();
    platform::Routine SelectPlayCard(const Book* book, bool spadesBroken,
                                     CardCallback callback) override;
    platform::Routine SelectBidSize(BidCallback callback) override;
    platform::Routine SelectBidType(BidTypeCallback callback) override;

    void OnCardClicked(Card* c);
    void OnPlayAreaClicked();
    void OnHint();
    void OnBidClickHint(BidCallback callback);
    void EnableHintButton(bool enable);
    void NilBusted() override;

    platform::Transform* TipTransform() const { return tipTransform; }

private:
    // Decides the card of this turn and submits it.
    void PickCardForTurn();
    // The play logic's card for the trick in progress (none without a running hand).
    Card* PlayLogicCardForCurrentTrick();
    void HoldOnTable(Card* card);
};

}  // namespace engine
