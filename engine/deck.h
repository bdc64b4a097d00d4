#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/card_data.h"
#include "engine/table_feedback.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/ui/sprite.h"

namespace engine {

class Card;
class Player;

// The table's 52 card objects: gives them values and skins, stacks, shuffles and hands them
// out, animates the deal, takes played cards back, and re-deals the hands in place for the
// change-hand and power-hand features. Who gets which card is the hand routine's decision.
class Deck : public platform::Component {
public:
    enum class HandMode : std::int32_t { ChangeHands = 0, PowerHands = 1 };

    // The card-front design whose cards carry the larger shadow.
    static constexpr int CUSTOM_SHADOW_ID = 2;
    static constexpr int kCardCount = 52;

    // Scene data.
    glm::vec3 cardsOffset{0.0f, 0.25f, 0.0f};
    glm::vec2 verticalOrientationCardsSize{120.0f, 168.0f};
    glm::vec2 horizontallOrientationCardsSize{140.0f, 196.0f};
    // The table's seats in the controller's seat order (South, West, North, East): the hands a
    // re-deal deals into.
    std::array<Player*, 4> players{};
    // Where the deal's vibration goes (the table scene hands the haptics manager's).
    TableFeedback::HapticSink haptics;

    std::vector<Card*> deck;          // the stack, bottom first; the last card is the top
    std::vector<Card*> defaultCards;  // all 52, fixed after Create
    int style = 0;
    glm::vec2 CardSize{0.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Gathers the 52 card objects wherever they are (under the deck, in hands, on the table),
    // gives them values and skins, and stacks them face down. Never fails: missing objects are
    // made from the card template and logged.
    void Create();
    // Values D2..SA in order onto `cards` (the first 52) with the current skins.
    std::vector<Card*> InitializeCards(const std::vector<Card*>& cards, bool isDeactivate);
    void RecalculateCardsPositions();
    // The size of every card, wherever it is (the table laid out again).
    void SetCardSize(glm::vec2 size);
    void Show();
    std::vector<Card*>& GetDeck() { return deck; }
    std::vector<Card*>& GetDefaultCards() { return defaultCards; }
    int Size() const { return static_cast<int>(deck.size()); }
    // A random order from the shared random source (a fresh 128-bit key per card).
    void Shuffle();
    // Takes the top card; throws std::out_of_range "No cards left in deck" when empty.
    Card* PopCard();
    void Remove(Card* c);
    Card* GetCard(Suits suit, Ranks rank) const;
    // A played card back onto the stack, face away and hidden.
    void PushTo(Card* card);

    // Puts the dealt cards into the seats' hands: one (seat, cards) pair per seat in seat
    // order; `showFace` lets the player see the human seat's cards.
    platform::Routine DealCards(std::vector<std::pair<Player*, std::vector<Card*>>> playersCard,
                                bool withAnim, bool showFace);
    // Re-deals all four hands in place, stores them in the seats' records and calls
    // `onComplete`.
    platform::Routine ChangeHands(std::function<void()> onComplete, HandMode mode);

    void OnFrontCollectionChanged(int id);
    void ChangeFronts(int frontId);
    void OnBackCollectionChanged(int id);
    void ChangeBacks(platform::SpritePtr texture);

private:
    // The seats present, in seat order.
    std::vector<Player*> Seats() const;
    void InitializeCards2(const std::vector<Player*>& seats);
    void GiveValue(Card* card, const CardData& value, int frontId, bool customShadow,
                   const platform::SpritePtr& back);

    platform::Subscription frontChanged_;
    platform::Subscription backChanged_;
};

}  // namespace engine
