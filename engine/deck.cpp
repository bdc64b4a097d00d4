/*
 * Keeps two lists over the same card objects: `deck` is the stack that shrinks and grows during
 * play, `defaultCards` the full set. Create gathers the objects, gives them values and fills both
 * lists, so it has to run before cards are shuffled or popped. Shuffle, PopCard, Remove and PushTo
 * touch only the stack. Size and skin changes walk the full set, so they also reach cards that
 * have been dealt. While enabled, the deck listens to the card skins and repaints when the design
 * changes.
 */
#include "engine/deck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/card.h"
#include "engine/card_skins.h"
#include "engine/hand.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

// Together with ranks two to ace this fixes the order of a new deck: index 0 is D2, 12 is DA, 13
// is C2 and 51 is SA.
constexpr Suits kSuits[] = {Suits::DIAMONDS, Suits::CLUBS, Suits::HEARTS, Suits::SPADES};

glm::quat FaceAway() {
    return platform::Transform::EulerToQuat(glm::vec3(0.0f, 180.0f, 0.0f));
}

}  // namespace

// Picks the card size by the screen's shape; a square screen counts as landscape. Create passes
// this size to the cards, so it must be set before then.
void Deck::Awake() {
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const bool portrait = screen.y > screen.x;
    CardSize = portrait ? verticalOrientationCardsSize : horizontallOrientationCardsSize;
}

// The callbacks capture this deck, so OnDisable drops both subscriptions. They belong to the skin
// source in use at this moment.
void Deck::OnEnable() {
    CardSkins& skins = CardSkins::Current();
    frontChanged_ =
        skins.onFrontChanged.Subscribe([this](int id) { OnFrontCollectionChanged(id); });
    backChanged_ = skins.onBackChanged.Subscribe([this](int id) { OnBackCollectionChanged(id); });
}

void Deck::OnDisable() {
    frontChanged_.Reset();
    backChanged_.Reset();
}

void Deck::Create() {
    platform::GameObject* self = gameObject();
    // The known objects first (a repeated Create finds them wherever the game left them), then
    // any card object under the deck, active or not.
    std::vector<Card*> found;
    // Skips null, dying and already collected cards. The last check matters because a card still
    // under the deck turns up in both searches.
    auto take = [&found](Card* c) {
        if (c != nullptr && !c->IsBeingDestroyed() &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
    };
    for (Card* c : defaultCards)
        take(c);
    for (Card* c : self->GetComponentsInChildren<Card>(true))
        take(c);
    if (static_cast<int>(found.size()) > kCardCount) {
        platform::Log::Warning("Deck: " + std::to_string(found.size()) +
                               " card objects found, the first 52 are used");
        // Known cards were collected first, so the cut falls on extra objects found under the
        // deck.
        found.resize(kCardCount);
    }
    if (static_cast<int>(found.size()) < kCardCount) {
        platform::Log::Error("Deck: only " + std::to_string(found.size()) +
                             " card objects found; the missing ones are made");
        while (static_cast<int>(found.size()) < kCardCount)
            found.push_back(Card::CreateTemplate(self));
    }

    for (Card* c : found) {
        platform::GameObject* holder = c->gameObject()->parent();
        if (holder != self) {
            // Still held by a hand from an earlier game: it leaves that hand too.
            if (holder != nullptr) {
                // Without this the hand would go on listing a card that is back in the stack.
                if (auto* hand = holder->GetComponent<engine::Hand>()) {
                    auto& cards = hand->Cards;
                    cards.erase(std::remove(cards.begin(), cards.end(), c), cards.end());
                }
            }
            c->gameObject()->SetParent(self, false);
            c->transform()->SetLocalScale(glm::vec3(1.0f));
            c->transform()->SetLocalRotation(FaceAway());
        }
        c->ClearRotate();
        if (c->CardRootRotateCleaner != nullptr) c->CardRootRotateCleaner->SetEnable(false);
    }

    // The cards are hidden as they get their values. `defaultCards` is a separate copy of the
    // list, so popping from `deck` later leaves it whole.
    deck = InitializeCards(found, true);
    defaultCards = deck;
    RecalculateCardsPositions();
}

// When the design has no face for the value, the error is logged and the card still takes its new
// suit, rank, back and size; Init keeps the old face picture because the sprite is null.
void Deck::GiveValue(Card* card, const CardData& value, int frontId, bool customShadow,
                     const platform::SpritePtr& back) {
    CardSkins& skins = CardSkins::Current();
    card->SetShadow(customShadow);
    platform::SpritePtr face = skins.FrontSprite(frontId, value);
    if (!face) {
        platform::Log::Error("Don't exist cart in atlas sprite: " + value.ToString());
    }
    card->Init(value.Rank, value.Suit, face, back, CardSize);
}

// Pairs the cards with the values by position and returns those that got one. Cards past the 52nd
// are left out, and a shorter list ends early: 20 cards get D2 to DA and then C2 to C8.
std::vector<Card*> Deck::InitializeCards(const std::vector<Card*>& cards, bool isDeactivate) {
    CardSkins& skins = CardSkins::Current();
    const int frontId = skins.CurrentFrontId();
    const platform::SpritePtr back = skins.BackTexture(skins.CurrentBackId());
    std::vector<Card*> result;
    result.reserve(kCardCount);
    std::size_t k = 0;
    for (Suits suit : kSuits) {
        for (int r = static_cast<int>(Ranks::TWO); r <= static_cast<int>(Ranks::ACE); ++r) {
            if (k >= cards.size()) return result;
            Card* card = cards[k++];
            GiveValue(card, CardData(suit, static_cast<Ranks>(r)), frontId,
                      frontId == CUSTOM_SHADOW_ID, back);
            if (isDeactivate) card->gameObject()->SetActive(false);
            result.push_back(card);
        }
    }
    return result;
}

void Deck::SetCardSize(glm::vec2 size) {
    CardSize = size;
    for (Card* card : defaultCards)
        if (card != nullptr) card->SetSize(size);
}

// Places each card by its index from the bottom. With the default offset the card at index 4 sits
// 1.0 above the deck's origin and the top one of 52 sits 12.75 above it.
void Deck::RecalculateCardsPositions() {
    const glm::vec3 origin = transform()->position();
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i]->transform()->SetPosition(origin + static_cast<float>(i) * cardsOffset);
}

// Puts the cards at the deck's own origin, which removes the spacing set by
// RecalculateCardsPositions.
void Deck::Show() {
    for (Card* c : deck) {
        c->ShowFace(false);
        c->transform()->SetLocalPosition(glm::vec3(0.0f));
        c->gameObject()->SetActive(true);
    }
}

// Gives each card a random key and sorts by it. A full deck takes 104 draws from the shared
// source, so adding or removing a draw changes everything a seeded session produces afterwards.
void Deck::Shuffle() {
    struct Keyed {
        std::uint64_t high;
        std::uint64_t low;
        Card* card;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(deck.size());
    for (Card* c : deck) {
        const std::uint64_t high = platform::Random::Next();
        const std::uint64_t low = platform::Random::Next();
        keyed.push_back({high, low, c});
    }
    // The low half decides only when the high halves are equal: keys (5, 9) and (5, 2) put the
    // second card first. Should both halves match, the stable sort keeps the earlier order, so the
    // result stays repeatable.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i] = keyed[i].card;
}

// The card leaves the stack only; its object stays where it is, and `defaultCards` still lists it.
Card* Deck::PopCard() {
    if (deck.empty()) throw std::out_of_range("No cards left in deck");
    Card* top = deck.back();
    deck.pop_back();
    return top;
}

// A card that is not in the stack is ignored.
void Deck::Remove(Card* c) {
    auto it = std::find(deck.begin(), deck.end(), c);
    if (it != deck.end()) deck.erase(it);
}

// Searches the stack alone, so a card that has been dealt gives nullptr.
Card* Deck::GetCard(Suits suit, Ranks rank) const {
    for (Card* c : deck) {
        if (c->GetSuit() == suit && c->GetRank() == rank) return c;
    }
    return nullptr;
}

// The card is moved, turned and hidden before the duplicate check, so a second push still puts the
// object in place but adds no second entry. It lands at the deck's origin without the per-card
// offset.
void Deck::PushTo(Card* card) {
    if (card == nullptr) return;
    card->gameObject()->SetParent(gameObject());
    card->transform()->SetPosition(transform()->position());
    card->transform()->SetLocalRotation(FaceAway());
    card->gameObject()->SetActive(false);
    // A card pushed twice would later be dealt to two seats at once.
    if (std::find(deck.begin(), deck.end(), card) != deck.end()) {
        platform::Log::Warning("Deck: " + card->GetData().ToString() + " is already in the deck");
        return;
    }
    deck.push_back(card);
}

// The shadow depends on the design as well, so it is updated along with the faces.
void Deck::OnFrontCollectionChanged(int id) {
    ChangeFronts(id);
    for (Card* c : defaultCards)
        c->SetShadow(id == CUSTOM_SHADOW_ID);
}

void Deck::ChangeFronts(int frontId) {
    CardSkins& skins = CardSkins::Current();
    for (Card* c : defaultCards) {
        platform::SpritePtr face = skins.FrontSprite(frontId, c->GetData());
        if (!face) {
            platform::Log::Error("Don't exist cart in atlas sprite: " + c->GetData().ToString());
            // A card without a face in the new design keeps its old picture, and the rest are
            // still changed.
            continue;
        }
        c->SetFront(face);
    }
}

void Deck::OnBackCollectionChanged(int id) {
    ChangeBacks(CardSkins::Current().BackTexture(id));
}

// All cards share the one back sprite.
void Deck::ChangeBacks(platform::SpritePtr texture) {
    for (Card* c : defaultCards)
        c->SetBack(texture);
}

}  // namespace engine
