#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/card_data.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/tween.h"
#include "platform/ui/color.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/sprite.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace platform

namespace engine {

// Keeps a card's rotate root upright while it is on (the card the player submits flies to
// the table without its fan tilt).
class CardRootRotateCleaner : public platform::Component {
public:
    platform::Transform* rotateRoot = nullptr;

    void SetEnable(bool value) { SetEnabled(value); }
    // After the tweens of the frame, so that nothing tilts the card again before it is drawn.
    void LateUpdate() override;
};

// One of the 52 table cards: shows its value with a face and a back image, can be dimmed,
// tilted and flipped, and reports taps. The deck owns the objects for the life of the scene;
// hands, the trick area and the discard piles only point at them.
class Card : public platform::Component, public platform::IPointerClickHandler {
public:
    using Data = CardData;

    // Wired in the card template.
    engine::CardRootRotateCleaner* CardRootRotateCleaner = nullptr;
    Data data;
    platform::Image* frontImg = nullptr;
    platform::Image* backImg = nullptr;
    platform::Color enabledColor = platform::kWhite;
    platform::Color disabledColor = platform::Color32(150, 150, 150);
    // Carries the fan tilt and the in-hand scale; the card's own transform carries its place.
    platform::Transform* rotateRoot = nullptr;
    platform::Transform* shadow = nullptr;
    bool _enabled = true;
    float Width = 0.0f;
    float Height = 0.0f;
    platform::RectTransform* Rect = nullptr;
    platform::Event<Card*> clicked;

    // Builds the card template under `parent`: a rect object with a rotate root holding the
    // shadow, back and face images, and the upright keeper wired to the rotate root.
    static Card* CreateTemplate(platform::GameObject* parent, const std::string& name = "Card");

    // Takes the rect and the two images (children "Front" and "Back" when not wired).
    void Awake() override;

    void Init(Ranks rank, Suits suit, platform::SpritePtr frontSprite,
              platform::SpritePtr backTexture);
    void Init(Ranks rank, Suits suit, platform::SpritePtr frontSprite,
              platform::SpritePtr backTexture, glm::vec2 size);
    // The card's rect and its Width and Height.
    void SetSize(glm::vec2 size);

    void SetFront(platform::SpritePtr sprite);
    void SetBack(platform::SpritePtr texture);

    bool Enable() const { return _enabled; }
    // Ignored on a card without a face image; otherwise tints the face at once.
    void Enable(bool value);
    // Tweens the face tint to match `state` over `duration`; with 0 it snaps to the tint of the
    // current Enable flag (state is not consulted then).
    void SetDurationColor(bool state, float duration);
    void ShowFace(bool state);
    void SetShadow(bool isCustomShadow);
    void ClearRotate();

    const Data& GetData() const { return data; }
    Suits GetSuit() const { return data.Suit; }
    Suits Suit() const { return data.Suit; }
    Ranks GetRank() const { return data.Rank; }
    Ranks Rank() const { return data.Rank; }
    bool IsSpades() const { return data.Suit == Suits::SPADES; }
    platform::Transform* RotateRoot() const { return rotateRoot; }

    // Same object, or another table card of the same suit and rank; never a non-card.
    virtual bool Equals(const platform::Object* o) const;
    // The Unicode playing-card character of the card, as UTF-8.
    virtual std::string ToString() const;
    // Suit first, then rank: 1, -1 or 0.
    virtual int CompareTo(const Card* that) const;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

    static std::string SuitToString(Suits suit) { return engine::SuitToString(suit); }
    static std::string RankToString(Ranks rank) { return engine::RankToString(rank); }
    // The code point of a card in the playing-cards block (U+1F0A0..U+1F0FF).
    static char32_t PlayingCardCodePoint(const Data& card);

private:
    // Finds what the template did not wire (also before the card has woken: the deck gives
    // values to inactive cards).
    void WireTemplate();
    void StopColorTween();

    platform::TweenPtr colorTween_;
};

// Card order for sorting lists of table cards.
inline bool CardLess(const Card* a, const Card* b) {
    return a->CompareTo(b) < 0;
}

}  // namespace engine
