#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/i_hint_handler.h"
#include "engine/player.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/tween.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

// The local player's seat (South). Bids are asked of the table through the two static
// requests, each carrying a continuation that counts only its first call. A card turn lets the
// player tap the cards of the hand: with card confirmation off one tap on a playable card plays
// it; with it on the first tap raises the card and offers the play area, a tap on the area
// plays it. The play hint raises the card the seat's own play logic would play.
class Human : public Player, public platform::LiveList<Human> {
public:
    enum class MoveCardDirection { Up = 0, Down = 1 };

    using BidSizeContinuation = std::function<void(int bid)>;
    using BidTypeContinuation = std::function<void(BidType type)>;
    // Makes the hint highlight under the card's rotate root (see IHintHandler).
    using HintTemplate = IHintHandler::HintTemplate;

    // Seconds between the blind-nil answer and the end of the request.
    static constexpr float kBidTypePause = 0.75f;
    // Seconds of real time a confirmation tap ignores the next ones (slow card animation: 2).
    static constexpr double kConfirmDelay = 3.0;
    static constexpr double kConfirmDelaySlow = 2.0;
    // Raising and lowering a card.
    static constexpr float kMoveCardDuration = 0.25f;
    // The short dip of a hinted card tapped with confirmation on.
    static constexpr float kDipDepth = 100.0f;
    static constexpr float kDipDownDuration = 0.03f;
    static constexpr float kDipUpDuration = 0.2f;

    // The card raised out of the hand or submitted in the current turn; none between turns.
    Card* selectedCard = nullptr;
    bool isCardSumbitted = false;
    // Scene data.
    platform::Button* hintButton = nullptr;
    bool IsSelectingAllowed = false;
    static inline platform::Event<Human*, BidSizeContinuation> selectBidSizeEvent;
    static inline platform::Event<Human*, BidTypeContinuation> selectBidTypeEvent;
    // From a play hint until the next card tap.
    bool isHintClicked = false;
    // Scene data.
    platform::Transform* tipTransform = nullptr;
    // Every tap on a card of the hand, before any other check.
    platform::Event<Card*> clickedCard;
    // Scene data: the highlight template (empty: the standard highlight) and its owner, on the
    // seat's object (none: the hint raises the card without a highlight).
    HintTemplate hintTemplate;
    IHintHandler* _hintHandler = nullptr;
    // Scene data (optional).
    platform::CanvasGroup* bustedNilPanel = nullptr;
    platform::Event<> onHint;
    // True when the seat starts waiting for the bid or card, false when it has it.
    platform::Event<bool> cardSelectionStatusChanged;
    // Set by a confirmation tap; further confirmation taps are ignored until it runs out.
    bool _isDelay = false;

    void OnEnable() override;
    void OnDisable() override;

    void Init(int id, Data data, Deck* deck) override;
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
    void SubmitSelectedCards();
    void OnHint();
    void OnBidClickHint(BidCallback callback);
    void MoveCard(Card* c, MoveCardDirection direction, std::function<void()> callback = {});
    void EnableHintButton(bool enable);
    void NilBusted() override;

    platform::Transform* TipTransform() const { return tipTransform; }
    // The card the play hint suggests for the trick in progress; none outside a trick.
    Card* FindHintCard();
    // Whether the confirmation guard still runs (read on the monotonic clock).
    bool IsDelay();
    // The height `c` returns to when lowered, once recorded (the first raise or lowering after
    // it came into the hand).
    std::optional<float> RestingHeight(const Card* c) const;

private:
    static bool IsCardConfirmation();
    static bool IsPlayHintEnabled();
    static bool IsSlowCardAnimation();

    // Forgets the selection and the hint of a turn.
    void ClearSelection();
    void RemoveHint();
    void ShowHint(Card* card);
    void Dip(Card* c);
    void HoldOnTable(Card* card);

    std::unordered_map<const Card*, float> restingHeights_;
    std::unordered_map<const Card*, platform::TweenPtr> moveTweens_;
    double delayEndsAt_ = 0.0;
    platform::Subscription hintClick_;
    platform::Subscription playAreaClick_;
    std::unordered_map<const Card*, platform::Subscription> cardClicks_;
};

}  // namespace engine
