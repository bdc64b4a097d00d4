#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/card_data.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace engine {

class Card;
class SpadesSettings;

// The spacing arithmetic of the hand layouts.
class CardFormationUtils {
public:
    // x of n cards: state i says whether the gap after card i is a wide one (a playable card)
    // or a narrow one; the gaps share `movingArea`.
    static std::vector<float> GetCardsPosX(const std::vector<bool>& cardsState, float movingArea,
                                           float minCardsDist, float maxCardsDist,
                                           float startPosition);
    // Where card `index` of `count` lies between the hand's ends, 0 (left) to 1 (right).
    static float GetDefaultInterpolatePositions(int index, int count);
    static float GetStraightInterpolatePositions(int index, int count);
};

// One seat's cards, kept sorted, and where they go on the table: a fan or a straight row for
// the player, a spread row for the computer seats.
class Hand : public platform::Component {
public:
    static constexpr float MAX_ANGLE = 17.0f;

    // Scene data.
    bool updateHeight = false;
    platform::Component* canvasScaler = nullptr;
    float defaultSpacing = 20.0f;
    int itemsCountWithDefaultSpacing = 4;

    float width = 0.0f;
    float height = 0.0f;
    glm::vec2 startPos{0.0f};
    glm::vec2 endPos{0.0f};
    platform::RectTransform* rect = nullptr;
    glm::vec2 cardSize{0.0f};
    // Scene data: false for the computer seats' hands.
    bool isHuman = true;
    std::shared_ptr<SpadesSettings> gameSettings;
    std::vector<glm::vec3> cashPositions;
    float radius = 0.0f;
    glm::vec3 centerPoint{0.0f};
    // The hand, always sorted. One list object for the life of the hand: the seat's knowledge
    // record points at it.
    std::vector<Card*> Cards;
    float MinCardDist = 0.0f;
    float MaxCardDist = 0.0f;

    void Awake() override;
    void Start() override;

    bool IsFanFormation() const;
    bool IsLowCountCard() const;
    glm::vec2 CardSize() const { return cardSize; }

    void UpdatePositions();
    // For every game: the card size and its gap limits; empties the card list.
    void Init(glm::vec2 size);
    // A new card size for the cards held and those to come (the table laid out again): the
    // held cards move to their places for it at once.
    void SetCardSize(glm::vec2 size);
    void RecalculateHeight(float newHeight);

    void AddCard(Card* c);
    // Removes the first equal card; false when there was none.
    bool Remove(Card* c);
    void Sort();
    std::vector<CardData> GetCardsData() const;
    float GetHandWidth() const;
    void ScaleCards();
    void ClearRotateCards();
    // Each card's drawing order is its index in the hand (later cards on top).
    void UpdateSibling();

    glm::vec3 GetCardPosInByIndex(Card* c, bool isStartCash);
    glm::vec3 GetBotCardPosInByIndex(Card* c) const;
    float GetCardRotationAngle(Card* c, bool isStartCash);
    float GetY(float x, float y) const;
    std::vector<glm::vec3> CalculateFanPositions(int startIndex, int endIndex);
    const std::vector<glm::vec3>& StarCashPositions();

    void RotateCards(float duration, bool isFlip, bool isStartCash);
    void RecalculateCardsPositions();
    void FastRecalculateCardsPositions(bool isRotate, bool isMinus, bool onlyRotation);
    // Spreads the cards startIndex..endIndex (the playable ones) and waits for the moves.
    platform::Routine ExpandSortedCards(int startIndex, int endIndex, float speed);
    platform::Routine ExpandFan(int startIndex, int endIndex, float speed);
    platform::Routine ExpandStraight(int startIndex, int endIndex, float speed);

    // The record texts of the cards, e.g. "Hand [D2 HA]".
    std::string ToString() const;

private:
    void TakeCardSize(glm::vec2 size);
    int IndexOf(const Card* c) const;
    // The hand's own move and tilt tweens, one per card: a new one replaces the old.
    platform::TweenPtr MoveCard(Card* c, glm::vec3 to, float duration);
    void TiltCard(Card* c, float angle, float duration);
    void StopOwnTweens(Card* c);

    std::map<const Card*, platform::TweenPtr> moveTweens_;
    std::map<const Card*, platform::TweenPtr> tiltTweens_;
};

}  // namespace engine
