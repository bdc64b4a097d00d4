/*
 * Keeps one seat's cards sorted and works out where each belongs, then moves, tilts and scales
 * them there. UpdatePositions measures the rect and derives the row's ends and the circle of the
 * fan; the position methods build on those fields and on the card size taken by Init or
 * SetCardSize, so both must be set first. The layout methods start tweens through MoveCard and
 * TiltCard, which keep one of each per card. cashPositions holds the target places by card index,
 * so that tilts can be computed for where cards are going and not where they are.
 */
#include "engine/hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/spades_settings.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace engine {

namespace {

// The sine of 8.5 degrees, half of Hand::MAX_ANGLE. The two are separate constants, so a new
// maximum angle needs a new value here too.
constexpr float kSinHalfMaxAngle = 0.1478094f;
// Distances to the fan's centre at or below this are not divided by.
constexpr float kEpsilon = 0.00001f;
constexpr float kMoveDuration = 0.2f;

// The lower bound is tested first, so if lo exceeds hi, a value below lo still gives lo.
float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

float LocalY(const Card* c) {
    return c->transform()->localPosition().y;
}

}  // namespace

// There are n - 1 gaps, so the last card's state is not used. Example: 13 cards, four wide gaps
// and eight narrow, area 850, minimum 40, maximum 135. The narrow gaps reserve 320, and the
// remaining 530 gives 132.5 per wide gap; if the coefficient's cap allows that, the narrow gaps
// come out at 320 / 8 = 40. With at least one narrow gap the last card lands at startPosition +
// movingArea. With none, the wide gaps stop at the maximum and may leave area unused.
std::vector<float> CardFormationUtils::GetCardsPosX(const std::vector<bool>& cardsState,
                                                    float movingArea, float minCardsDist,
                                                    float maxCardsDist, float startPosition) {
    const int n = static_cast<int>(cardsState.size());
    std::vector<float> x;
    if (n == 0) return x;
    int f = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (!cardsState[i]) ++f;
    }
    const int t = (n - 1) - f;
    const float b = movingArea - static_cast<float>(f) * minCardsDist;
    float g = 0.0f;
    // With only narrow gaps, or a single card, t is 0, hence the divisor of 1. In the other branch
    // both kinds of gap exist, so t is at least 1.
    if (f == 0 || b < 0.0f || f == n - 1) {
        g = Clamp(b / static_cast<float>(f == n - 1 ? 1 : t), minCardsDist, maxCardsDist);
    } else {
        g = Clamp(b / static_cast<float>(t), minCardsDist, maxCardsDist);
        g = std::min(g, CardViewSettings::ActiveCardCoefficient() * maxCardsDist);
    }
    // The narrow gaps share whatever the wide ones leave and are not clamped themselves. Without
    // narrow gaps h is not used, and the 1 only avoids dividing by zero.
    const float h = (movingArea - g * static_cast<float>(t)) / static_cast<float>(f > 0 ? f : 1);
    x.resize(n);
    x[0] = startPosition;
    for (int i = 0; i + 1 < n; ++i)
        x[i + 1] = x[i] + (cardsState[i] ? g : h);
    return x;
}

// Small hands are drawn towards the middle: two cards lie at 0.35 and 0.65, three at 0.2, 0.5 and
// 0.8. From four cards on they spread evenly from 0 to 1.
float CardFormationUtils::GetDefaultInterpolatePositions(int index, int count) {
    if (count <= 1) return 0.5f;
    const float u = static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f;
    switch (count) {
        case 2:
            return 0.5f + u * 0.3f;
        case 3:
            return 0.5f + u * 0.6f;
        default:
            return 0.5f + u;
    }
}

// Tighter than the default spread for up to five cards: two lie at about 0.39 and 0.61, five run
// from 0.075 to 0.925. From six on both spreads are the same.
float CardFormationUtils::GetStraightInterpolatePositions(int index, int count) {
    if (count <= 1) return 0.5f;
    const float u = static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f;
    switch (count) {
        case 2:
            return 0.5f + u * 0.25f * 0.85f;
        case 3:
            return 0.5f + u * 0.5f * 0.85f;
        case 4:
            return 0.5f + u * 0.75f * 0.85f;
        case 5:
            return 0.5f + u * 0.85f;
        default:
            return 0.5f + u;
    }
}

void Hand::Awake() {
    UpdatePositions();
}

void Hand::Start() {
    UpdatePositions();
}

bool Hand::IsFanFormation() const {
    return isHuman && SpadesSettings::IsFanFormation();
}

// False for an empty hand, so callers have to handle that case themselves.
bool Hand::IsLowCountCard() const {
    return !Cards.empty() && Cards.size() <= 5;
}

// The origin is the middle of the rect. The circle's top touches y = 0 there, and its radius makes
// half the width span 8.5 degrees: a width of 1000 gives a radius of about 3383. Without a rect
// the old values stay.
void Hand::UpdatePositions() {
    if (rect == nullptr) rect = gameObject()->rectTransform();
    if (rect == nullptr) return;
    const glm::vec2 size = rect->size();
    width = size.x;
    height = size.y;
    radius = (width / 2.0f) / kSinHalfMaxAngle;
    startPos = glm::vec2(-width / 2.0f, 0.0f);
    endPos = glm::vec2(width / 2.0f, 0.0f);
    centerPoint = glm::vec3(0.0f, -radius, 0.0f);
}

void Hand::Init(glm::vec2 size) {
    // Must run before TakeCardSize, which sets cardSize. The zero size marks the first call, so
    // the height is fitted only once and later games leave it alone.
    if (cardSize == glm::vec2(0.0f) && updateHeight) RecalculateHeight(size.y);
    TakeCardSize(size);
    // Cleared rather than replaced: the seat's knowledge record keeps pointing at this list.
    Cards.clear();
    cashPositions.clear();
    moveTweens_.clear();
    tiltTweens_.clear();
}

// Sets the gap limits together with the size, since both depend on the card's width: a width of
// 150 gives gaps from 40 to 135.
void Hand::TakeCardSize(glm::vec2 size) {
    cardSize = size;
    MinCardDist = size.x / 3.75f;
    MaxCardDist = size.x * 0.9f;
}

void Hand::SetCardSize(glm::vec2 size) {
    TakeCardSize(size);
    // The places below are computed from the measured ends, so the rect has to be read before the
    // cards are moved.
    UpdatePositions();
    FastRecalculateCardsPositions(true, false, false);
}

void Hand::RecalculateHeight(float newHeight) {
    if (rect == nullptr) rect = gameObject()->rectTransform();
    if (rect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, newHeight);
    // Read back from the rect, so that the anchored position and the height field use the size it
    // really has.
    const float h = rect->size().y;
    rect->SetAnchoredPosition(glm::vec2(rect->anchoredPosition().x, h / 2.0f));
    height = h;
}

void Hand::AddCard(Card* c) {
    if (c == nullptr) return;
    Cards.push_back(c);
    Sort();
}

// Matches by Equals, so an equal card that is a different object will do. IndexOf compares
// pointers instead. Erasing keeps the rest sorted.
bool Hand::Remove(Card* c) {
    auto it =
        std::find_if(Cards.begin(), Cards.end(), [c](const Card* held) { return held->Equals(c); });
    if (it == Cards.end()) return false;
    Cards.erase(it);
    return true;
}

// Stable, so cards that CardLess ranks alike keep the order in which they were added.
void Hand::Sort() {
    std::stable_sort(Cards.begin(), Cards.end(), CardLess);
}

std::vector<CardData> Hand::GetCardsData() const {
    std::vector<CardData> records;
    records.reserve(Cards.size());
    for (const Card* c : Cards)
        records.push_back(c->GetData());
    return records;
}

// The distance between the centres of the outermost cards, with half a card kept free at each end:
// width 1000 and cards of 150 leave 850.
float Hand::GetHandWidth() const {
    return (endPos.x - cardSize.x / 2.0f) - (startPos.x + cardSize.x / 2.0f);
}

void Hand::ScaleCards() {
    if (!isHuman) return;
    const float scale = CardViewSettings::Scale();
    for (Card* c : Cards) {
        if (c->rotateRoot != nullptr) c->rotateRoot->SetLocalScale(glm::vec3(scale));
    }
}

void Hand::ClearRotateCards() {
    for (Card* c : Cards) {
        auto it = tiltTweens_.find(c);
        if (it != tiltTweens_.end()) {
            // Stopped before ClearRotate, otherwise the running tween could turn the card again.
            if (it->second) it->second->Kill(false);
            tiltTweens_.erase(it);
        }
        c->ClearRotate();
    }
}

void Hand::UpdateSibling() {
    for (std::size_t i = 0; i < Cards.size(); ++i)
        Cards[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

int Hand::IndexOf(const Card* c) const {
    auto it = std::find(Cards.begin(), Cards.end(), c);
    return it == Cards.end() ? -1 : static_cast<int>(it - Cards.begin());
}

// Serves more than the computer seats: the player's straight row and small fans start from it too.
// For a width of 1000 and cards of 150 the centres run from -425 to 425, so two cards in the
// default spread lie at -127.5 and 127.5.
glm::vec3 Hand::GetBotCardPosInByIndex(Card* c) const {
    const int i = IndexOf(c);
    const int n = static_cast<int>(Cards.size());
    float t = (isHuman && !IsFanFormation())
                  ? CardFormationUtils::GetStraightInterpolatePositions(i, n)
                  : CardFormationUtils::GetDefaultInterpolatePositions(i, n);
    // A card that is not in the hand has index -1, which in a hand of four gives about -0.33; the
    // clamp puts it at the left end.
    t = Clamp(t, 0.0f, 1.0f);
    const float w = c->Width;
    const glm::vec2 from(startPos.x + w / 2.0f, startPos.y);
    const glm::vec2 to(endPos.x - w / 2.0f, endPos.y);
    const glm::vec2 p = from + (to - from) * t;
    return glm::vec3(p.x, p.y, 0.0f);
}

// Projects the point onto the fan's circle along the line from the centre and returns the y of the
// result; x is not corrected. With a width of 1000, the point (500, 0) gives about -36, so the
// outer cards sit lower.
float Hand::GetY(float x, float y) const {
    const glm::vec3 point(x, y, 0.0f);
    const float d = glm::length(point - centerPoint);
    if (d > kEpsilon) return centerPoint.y + (y - centerPoint.y) / d * radius;
    return centerPoint.y;
}

// Zero at the top of the arc, positive to the left and negative to the right, about -8.5 at the
// right end of the width. With isStartCash the cached target is used, otherwise the card's present
// place. A card without a cached place stays upright.
float Hand::GetCardRotationAngle(Card* c, bool isStartCash) {
    glm::vec3 p;
    if (isStartCash) {
        const std::vector<glm::vec3>& cache = StarCashPositions();
        const int i = IndexOf(c);
        if (i < 0 || i >= static_cast<int>(cache.size())) return 0.0f;
        p = cache[i];
    } else {
        p = c->transform()->localPosition();
    }
    const glm::vec3 v = p - centerPoint;
    const float d = glm::length(v);
    if (d > kEpsilon) return glm::degrees(std::atan2(v.y / d, v.x / d)) - 90.0f;
    return -90.0f;
}

glm::vec3 Hand::GetCardPosInByIndex(Card* c, bool isStartCash) {
    if (!IsFanFormation()) return GetBotCardPosInByIndex(c);
    const int n = static_cast<int>(Cards.size());
    float x = 0.0f;
    if (IsLowCountCard()) {
        // Small fans are pulled in further. With a width of 1000 and cards of 150, the outer two
        // of five cards move from 425 to 340 off the middle.
        x = GetBotCardPosInByIndex(c).x * (n == 5 ? 0.8f : 0.65f);
    } else {
        const int i = IndexOf(c);
        if (isStartCash) {
            const std::vector<glm::vec3>& cache = StarCashPositions();
            if (i >= 0 && i < static_cast<int>(cache.size())) return cache[i];
        }
        const float room = GetHandWidth();
        std::vector<float> xs = CardFormationUtils::GetCardsPosX(std::vector<bool>(n, true), room,
                                                                 MinCardDist, MaxCardDist, 0.0f);
        const float span = xs.back() - xs.front();
        // The minimum gap can make the row wider than the hand. Thirteen cards at 40 span 480;
        // with room for 400, each x shrinks by 5/6.
        if (span > room && span > 0.0f) {
            for (float& v : xs)
                v *= room / span;
        }
        const float middle = (xs.front() + xs.back()) / 2.0f;
        // Centres the row on x = 0, where the top of the arc is. A card not in the hand goes to
        // the middle.
        x = (i >= 0 ? xs[i] : middle) - middle;
    }
    return glm::vec3(x, GetY(x, LocalY(c)), 0.0f);
}

std::vector<glm::vec3> Hand::CalculateFanPositions(int startIndex, int endIndex) {
    const int n = static_cast<int>(Cards.size());
    std::vector<glm::vec3> positions;
    if (n == 0) return positions;
    positions.reserve(n);
    if (IsLowCountCard()) {
        for (Card* c : Cards)
            positions.push_back(GetCardPosInByIndex(c, false));
        return positions;
    }
    std::vector<bool> states(n);
    int trueCount = 0;
    for (int i = 0; i < n; ++i) {
        // With six cards the range is ignored and all the gaps are wide.
        states[i] = n == 6 || (i >= startIndex && i <= endIndex);
        if (states[i]) ++trueCount;
    }
    // For 11 to 13 cards a lower minimum leaves more of the width to the wide gaps. It is the
    // general minimum times 0.8, but with a single card in the range the factor depends on the
    // count: 12 cards and a minimum of 40 give 37.
    float minGap = MinCardDist;
    if (n >= 11 && n <= 13) {
        minGap = MinCardDist * 0.8f;
        if (trueCount == 1) {
            minGap = MinCardDist * (n == 12 ? 0.925f : (n == 13 ? 0.85f : 1.0f));
        }
    }
    const std::vector<float> xs = CardFormationUtils::GetCardsPosX(
        states, GetHandWidth(), minGap, MaxCardDist, startPos.x + cardSize.x / 2.0f);
    for (int i = 0; i < n; ++i)
        positions.emplace_back(xs[i], GetY(xs[i], LocalY(Cards[i])), 0.0f);
    return positions;
}

// Rebuilds when the number of cards no longer fits, and each time for a single card. Only the
// count is compared, so RecalculateCardsPositions and ExpandFan store their own new places. The
// range 0 to 13 takes in the whole of a hand of up to 13 cards.
const std::vector<glm::vec3>& Hand::StarCashPositions() {
    if (cashPositions.empty() || cashPositions.size() == 1 ||
        cashPositions.size() != Cards.size()) {
        cashPositions = CalculateFanPositions(0, 13);
    }
    return cashPositions;
}

platform::TweenPtr Hand::MoveCard(Card* c, glm::vec3 to, float duration) {
    platform::TweenPtr& slot = moveTweens_[c];
    // The old move has to end first, or two tweens would pull the card to different places.
    if (slot) slot->Kill(false);
    slot = platform::DOLocalMove(c->transform(), to, duration);
    return slot;
}

void Hand::TiltCard(Card* c, float angle, float duration) {
    if (c->rotateRoot == nullptr) return;
    platform::TweenPtr& slot = tiltTweens_[c];
    if (slot) slot->Kill(false);
    // A duration of 0 turns the card at once and leaves an empty slot in the map, which is why the
    // other users test the pointer before killing it.
    slot.reset();
    if (duration > 0.0f) {
        slot = platform::DOLocalRotate(c->rotateRoot, glm::vec3(0.0f, 0.0f, angle), duration);
    } else {
        c->rotateRoot->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
    }
}

void Hand::StopOwnTweens(Card* c) {
    if (auto it = moveTweens_.find(c); it != moveTweens_.end()) {
        if (it->second) it->second->Kill(false);
        moveTweens_.erase(it);
    }
    if (auto it = tiltTweens_.find(c); it != tiltTweens_.end()) {
        if (it->second) it->second->Kill(false);
        tiltTweens_.erase(it);
    }
}

// isStartCash matters while moves are running: the tilt is then taken from the cached target and
// not from a place the card is about to leave. Scaling happens for the straight row too, before
// the early return.
void Hand::RotateCards(float duration, bool isFlip, bool isStartCash) {
    ScaleCards();
    if (!IsFanFormation()) return;
    if (Cards.size() < 2) {
        ClearRotateCards();
        return;
    }
    for (Card* c : Cards) {
        float angle = GetCardRotationAngle(c, isStartCash);
        if (isFlip) angle = -angle;
        TiltCard(c, angle, duration);
    }
}

void Hand::RecalculateCardsPositions() {
    std::vector<glm::vec3> cache;
    cache.reserve(Cards.size());
    for (Card* c : Cards) {
        const glm::vec3 p = GetCardPosInByIndex(c, false);
        cache.push_back(p);
        MoveCard(c, p, kMoveDuration);
    }
    // Stored before RotateCards, which reads the new places from this cache.
    cashPositions = std::move(cache);
    RotateCards(kMoveDuration, false, true);
    ScaleCards();
}

void Hand::FastRecalculateCardsPositions(bool isRotate, bool isMinus, bool onlyRotation) {
    const bool fan = IsFanFormation();
    for (Card* c : Cards) {
        // A tween still running would overwrite the place and tilt set below.
        StopOwnTweens(c);
        if (!onlyRotation) c->transform()->SetLocalPosition(GetCardPosInByIndex(c, false));
        if (isRotate && fan) {
            // Computed after the move, from the place the card now has; with onlyRotation that is
            // wherever it already was.
            const float angle = GetCardRotationAngle(c, false);
            TiltCard(c, isMinus ? -angle : angle, 0.0f);
        }
    }
    ScaleCards();
}

platform::Routine Hand::ExpandSortedCards(int startIndex, int endIndex, float speed) {
    platform::Routine expand = IsFanFormation() ? ExpandFan(startIndex, endIndex, speed)
                                                : ExpandStraight(startIndex, endIndex, speed);
    co_await expand;
}

platform::Routine Hand::ExpandFan(int startIndex, int endIndex, float speed) {
    std::vector<glm::vec3> positions = CalculateFanPositions(startIndex, endIndex);
    std::vector<platform::TweenPtr> moves;
    moves.reserve(Cards.size());
    // All the moves start here and run side by side. Awaiting them one after another below
    // therefore lasts about as long as one move, not the sum.
    for (std::size_t i = 0; i < Cards.size() && i < positions.size(); ++i)
        moves.push_back(MoveCard(Cards[i], positions[i], speed));
    // The loop above still needs the list, so it is handed over only now, and before RotateCards
    // reads it.
    cashPositions = std::move(positions);
    RotateCards(speed, false, true);
    for (platform::TweenPtr& move : moves)
        co_await move;
}

platform::Routine Hand::ExpandStraight(int startIndex, int endIndex, float speed) {
    const int n = static_cast<int>(Cards.size());
    std::vector<platform::TweenPtr> moves;
    moves.reserve(Cards.size());
    // Thirteen cards, or five and fewer, keep their even places whatever the range. An empty hand
    // starts no move and the routine simply ends.
    if (n == 13 || IsLowCountCard()) {
        for (Card* c : Cards)
            moves.push_back(MoveCard(c, GetCardPosInByIndex(c, false), speed));
    } else if (n > 0) {
        std::vector<bool> states(n);
        for (int i = 0; i < n; ++i)
            states[i] = i >= startIndex && i <= endIndex;
        const std::vector<float> xs = CardFormationUtils::GetCardsPosX(
            states, GetHandWidth(), MinCardDist, MaxCardDist, startPos.x + cardSize.x / 2.0f);
        for (int i = 0; i < n; ++i) {
            const float y = GetCardPosInByIndex(Cards[i], false).y;
            moves.push_back(MoveCard(Cards[i], glm::vec3(xs[i], y, 0.0f), speed));
        }
    }
    for (platform::TweenPtr& move : moves)
        co_await move;
}

std::string Hand::ToString() const {
    std::string text = name() + " [";
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (i > 0) text += ' ';
        text += Cards[i]->GetData().ToString();
    }
    return text + "]";
}

}  // namespace engine
