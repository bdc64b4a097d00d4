/*
 * Builds, wires and paints a single table card. A template is an outer object that carries the
 * card's place and a rotate root that carries its tilt and images, so the two can move
 * independently. Every painting method goes through pointers that WireTemplate fills, and does
 * nothing while its pointer is null. The value in `data` drives comparison, equality and text, and
 * a tap is passed on through `clicked`.
 */
#include "engine/card.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

#include <glm/gtc/quaternion.hpp>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

// Anchors at the parent's corners with a zero size delta make the rect follow its parent, so
// resizing the card through SetSize resizes its images too.
platform::RectTransform* Stretched(platform::GameObject* object) {
    platform::RectTransform* rect = object->rectTransform();
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
    rect->SetAnchoredPosition(glm::vec2(0.0f));
    return rect;
}

// Looks under the object first, then under each of its direct children; null when there is no such
// child or it has no image.
platform::Image* ChildImage(platform::GameObject* object, const char* name) {
    platform::GameObject* child = object->Find(name);
    if (child == nullptr) {
        // The images sit under the rotate root in our template.
        for (platform::GameObject* c : object->children()) {
            if ((child = c->Find(name)) != nullptr) break;
        }
    }
    return child != nullptr ? child->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void CardRootRotateCleaner::LateUpdate() {
    if (rotateRoot != nullptr) rotateRoot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Card* Card::CreateTemplate(platform::GameObject* parent, const std::string& name) {
    platform::GameObject* object = platform::GameObject::Create(name, parent, true);
    platform::GameObject* root = platform::GameObject::Create("RotateRoot", object, true);
    Stretched(root);
    platform::GameObject* shadowObject = platform::GameObject::Create("Shadow", root, true);
    // The offset has to follow Stretched, which sets the position back to zero.
    Stretched(shadowObject)->SetAnchoredPosition(glm::vec2(2.0f, -3.0f));
    auto* shadowImage = shadowObject->AddComponent<platform::Image>();
    shadowImage->SetColor(platform::Color{0.0f, 0.0f, 0.0f, 0.35f});
    shadowImage->SetRaycastTarget(false);
    platform::GameObject* back = platform::GameObject::Create("Back", root, true);
    Stretched(back);
    back->AddComponent<platform::Image>();
    platform::GameObject* front = platform::GameObject::Create("Front", root, true);
    Stretched(front);
    front->AddComponent<platform::Image>();

    // The engine:: prefix is needed because inside Card the plain name means the field, not the
    // type.
    auto* cleaner = object->AddComponent<engine::CardRootRotateCleaner>();
    cleaner->rotateRoot = root->transform();
    // Starts off, otherwise it would undo the fan tilt in every frame.
    cleaner->SetEnable(false);
    Card* card = object->AddComponent<Card>();
    card->CardRootRotateCleaner = cleaner;
    card->rotateRoot = root->transform();
    card->shadow = shadowObject->transform();
    return card;
}

// Width and Height start from the rect's own size and hold until SetSize replaces them.
void Card::Awake() {
    WireTemplate();
    if (Rect != nullptr) {
        const glm::vec2 size = Rect->size();
        Width = size.x;
        Height = size.y;
    }
}

// Fills only pointers that are still null, so it can run repeatedly and never replaces what the
// template wired.
void Card::WireTemplate() {
    platform::GameObject* object = gameObject();
    if (Rect == nullptr) Rect = object->rectTransform();
    if (frontImg == nullptr) frontImg = ChildImage(object, "Front");
    if (backImg == nullptr) backImg = ChildImage(object, "Back");
    if (rotateRoot == nullptr) {
        if (platform::GameObject* root = object->Find("RotateRoot")) rotateRoot = root->transform();
    }
    if (CardRootRotateCleaner == nullptr)
        CardRootRotateCleaner = object->GetComponent<engine::CardRootRotateCleaner>();
}

// Wiring comes first because SetFront and SetBack drop the sprite when their image is unknown. A
// null sprite keeps the picture already shown, while the value and the object's name (such as
// "SPADES|ACE") change regardless.
void Card::Init(Ranks rank, Suits suit, platform::SpritePtr frontSprite,
                platform::SpritePtr backTexture) {
    WireTemplate();
    data = Data(suit, rank);
    if (frontSprite) SetFront(std::move(frontSprite));
    if (backTexture) SetBack(std::move(backTexture));
    gameObject()->SetName(std::string(SuitName(suit)) + "|" + RankName(rank));
}

void Card::Init(Ranks rank, Suits suit, platform::SpritePtr frontSprite,
                platform::SpritePtr backTexture, glm::vec2 size) {
    Init(rank, suit, std::move(frontSprite), std::move(backTexture));
    SetSize(size);
}

// Width and Height are updated even when there is no rect to resize.
void Card::SetSize(glm::vec2 size) {
    if (Rect != nullptr) {
        Rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x);
        Rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y);
    }
    Width = size.x;
    Height = size.y;
}

void Card::SetFront(platform::SpritePtr sprite) {
    if (frontImg != nullptr) frontImg->SetSprite(std::move(sprite));
}

void Card::SetBack(platform::SpritePtr texture) {
    if (backImg != nullptr) backImg->SetSprite(std::move(texture));
}

void Card::StopColorTween() {
    if (colorTween_) colorTween_->Kill(false);
    colorTween_.reset();
}

void Card::Enable(bool value) {
    if (frontImg == nullptr) return;
    _enabled = value;
    // A fade still running would paint over the tint asked for now.
    StopColorTween();
    frontImg->SetColor(value ? enabledColor : disabledColor);
}

// The fade leaves `_enabled` alone. After Enable(true), a call with (false, 0.3) fades the face to
// the disabled tint while Enable() still returns true, and a later call with duration 0 snaps back
// to the enabled tint.
void Card::SetDurationColor(bool state, float duration) {
    if (frontImg == nullptr) return;
    StopColorTween();
    if (duration == 0.0f) {
        frontImg->SetColor(_enabled ? enabledColor : disabledColor);
        return;
    }
    platform::Image* image = frontImg;
    colorTween_ = platform::DOTo([image] { return image->color(); },
                                 [image](glm::vec4 c) { image->SetColor(c); },
                                 state ? enabledColor : disabledColor, duration);
    // The callbacks hold a bare image pointer, so the tween is linked to that image's lifetime.
    colorTween_->SetLink(image);
}

void Card::ShowFace(bool state) {
    if (frontImg != nullptr) frontImg->gameObject()->SetActive(state);
    if (backImg != nullptr) backImg->gameObject()->SetActive(!state);
}

// The custom scale widens the shadow by a tenth and heightens it by a twentieth: on a 120 by 168
// card it measures 132 by 176.4.
void Card::SetShadow(bool isCustomShadow) {
    if (shadow == nullptr) return;
    shadow->SetLocalScale(isCustomShadow ? glm::vec3(1.1f, 1.05f, 1.0f) : glm::vec3(1.0f));
}

void Card::ClearRotate() {
    if (rotateRoot != nullptr) rotateRoot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The cast yields null for any object that is not a Card, which then counts as unequal.
bool Card::Equals(const platform::Object* o) const {
    if (o == this) return true;
    if (o == nullptr) return false;
    const auto* that = dynamic_cast<const Card*>(o);
    if (that == nullptr) return false;
    return SameCard(data, that->data);
}

// `that` is read without a check, so it must not be null.
int Card::CompareTo(const Card* that) const {
    return CompareCards(data, that->data);
}

// Adds the rank's place to the first code point of its suit's row. The queen of hearts gives
// 0x1F0B0 + 13 = 0x1F0BD, the ten of clubs 0x1F0D0 + 10 = 0x1F0DA.
char32_t Card::PlayingCardCodePoint(const Data& card) {
    char32_t row = 0x1F0D0;  // clubs, and anything that is not one of the other three
    switch (card.Suit) {
        case Suits::SPADES:
            row = 0x1F0A0;
            break;
        case Suits::HEARTS:
            row = 0x1F0B0;
            break;
        case Suits::DIAMONDS:
            row = 0x1F0C0;
            break;
        default:
            break;
    }
    const int rank = static_cast<int>(card.Rank);
    int offset = rank;  // two to ten, and jack at 11
    // The ace ranks 14 in the engine but comes first in the Unicode row; left at 14 it would show
    // as the king.
    if (card.Rank == Ranks::ACE) offset = 1;
    // Skip the knight at 12.
    if (card.Rank == Ranks::QUEEN) offset = 13;
    if (card.Rank == Ranks::KING) offset = 14;
    return row + static_cast<char32_t>(offset);
}

// These code points lie above 0xFFFF, so the text is four bytes long for one character.
std::string Card::ToString() const {
    std::string text;
    utf8::append(static_cast<std::uint32_t>(PlayingCardCodePoint(data)), std::back_inserter(text));
    return text;
}

// Raised whatever the Enable flag says; a listener that cares about dimmed cards has to check it.
void Card::OnPointerClick(const platform::PointerEventData& /*eventData*/) {
    clicked.Raise(this);
}

}  // namespace engine
