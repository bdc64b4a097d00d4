/*
 * Tests the deck on its own, without seats or dealing: how Create gathers, adds and orders the
 * cards, how the stack is shuffled, popped, searched and refilled, and how skin changes reach the
 * cards. The decks come from MakeDeck, which places one away from the origin with a chosen number
 * of card objects. A log sink gathers error lines in errors_, so a test can check that a fault is
 * reported and that a normal run reports none. Orders are compared as lists of texts such as D2 or
 * H10.
 */
#include "engine/deck.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/card_skins.h"
#include "engine/hand.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/ui/image.h"

namespace engine {
namespace {

// Keeps the order of the list, so for a deck the bottom card comes first.
std::vector<std::string> Texts(const std::vector<Card*>& cards) {
    std::vector<std::string> texts;
    for (const Card* c : cards)
        texts.push_back(c->GetData().ToString());
    return texts;
}

// The order is spelled out here and not built from the enums, so it does not move along with the
// code it checks. Entry 0 is D2, entry 13 is C2 and entry 51 is SA.
std::vector<std::string> SortedDeckTexts() {
    std::vector<std::string> texts;
    for (const char* suit : {"D", "C", "H", "S"}) {
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
            texts.push_back(std::string(suit) + rank);
    }
    return texts;
}

// Skins with a chosen front design; the design 5 lacks the ace of spades.
class TestSkins : public CardSkins {
public:
    // Create reads this through CurrentFrontId. A raised change carries its own id, so this field
    // can stay as it is then.
    int front = 0;
    int CurrentFrontId() const override { return front; }
    platform::SpritePtr FrontSprite(int frontId, const CardData& card) const override {
        if (frontId == 5 && card.Suit == Suits::SPADES && card.Rank == Ranks::ACE) return nullptr;
        return CardSkins::FrontSprite(frontId, card);
    }
};

class DeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::Log::SetSink([this](platform::LogLevel level, const std::string& line) {
            // Only errors are kept; the warning that PushTo logs for a repeated card does not
            // count.
            if (level == platform::LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        // The test skins are a local of their test and are gone by now, so the pointer to them
        // must not stay current.
        CardSkins::SetCurrent(nullptr);
        platform::Log::SetSink({});
        platform::Engine::Instance().Reset();
    }

    Deck* MakeDeck(int cardObjects = 52) {
        platform::GameObject* object = platform::GameObject::Create("Deck", nullptr, true);
        // A position away from zero shows whether the stack is laid out from the deck or from the
        // world's origin.
        object->transform()->SetPosition(glm::vec3(10.0f, 20.0f, 0.0f));
        Deck* deck = object->AddComponent<Deck>();
        // The step has an x part as well as a y part, so an axis left out of the layout would
        // show.
        deck->cardsOffset = glm::vec3(0.5f, 1.0f, 0.0f);
        for (int i = 0; i < cardObjects; ++i)
            Card::CreateTemplate(object);
        return deck;
    }

    std::vector<std::string> errors_;
};

TEST_F(DeckTest, CreateStacksFiftyTwoInactiveCardsInOrder) {
    Deck* deck = MakeDeck();
    deck->Create();
    ASSERT_EQ(deck->Size(), 52);
    EXPECT_EQ(Texts(deck->GetDeck()), SortedDeckTexts());
    // Compares pointers, so both lists must hold the same objects in the same order, not just
    // equal values.
    EXPECT_EQ(deck->GetDefaultCards(), deck->GetDeck());
    for (int i = 0; i < 52; ++i) {
        Card* c = deck->GetDeck()[i];
        EXPECT_FALSE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->Width, deck->CardSize.x);
        // The top card, i = 51, is expected at x = 10 + 25.5 = 35.5 and y = 20 + 51 = 71.
        const glm::vec3 expected =
            glm::vec3(10.0f, 20.0f, 0.0f) + static_cast<float>(i) * deck->cardsOffset;
        EXPECT_NEAR(glm::length(c->transform()->position() - expected), 0.0f, 1e-3f) << i;
    }
    EXPECT_EQ(deck->GetDeck()[51]->gameObject()->name(), "SPADES|ACE");
    EXPECT_TRUE(errors_.empty());

    deck->Show();
    for (Card* c : deck->GetDeck()) {
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_FALSE(c->frontImg->gameObject()->activeSelf());
        // Show replaces the stepped layout checked above, so the cards now share the deck's
        // origin.
        EXPECT_EQ(c->transform()->localPosition(), glm::vec3(0.0f));
    }
}

TEST_F(DeckTest, RepeatedCreateGathersCardsWhereverTheyAre) {
    Deck* deck = MakeDeck();
    deck->Create();
    platform::GameObject* handObject = platform::GameObject::Create("Hand", nullptr, true);
    Hand* hand = handObject->AddComponent<Hand>();
    platform::GameObject* table = platform::GameObject::Create("Table", nullptr, true);
    // The top 13 of a fresh deck are the spades, from SA down to S2; the card popped after them is
    // HA.
    for (int i = 0; i < 13; ++i) {
        Card* c = deck->PopCard();
        c->gameObject()->SetParent(handObject);
        c->gameObject()->SetActive(true);
        hand->AddCard(c);
    }
    Card* played = deck->PopCard();
    played->gameObject()->SetParent(table);
    // An uneven scale that Create has to undo, as the check for 1.0 below shows.
    played->transform()->SetLocalScale(glm::vec3(0.2f, 0.2f, 4.0f));
    ASSERT_EQ(deck->Size(), 38);

    // The cards are now in three places: 38 in the stack, 13 in the hand and one on the table.
    // Those outside the deck are found only through defaultCards.
    deck->Create();
    ASSERT_EQ(deck->Size(), 52);
    EXPECT_EQ(Texts(deck->GetDeck()), SortedDeckTexts());
    // A card gathered twice would make this set smaller than 52.
    std::set<Card*> distinct(deck->GetDeck().begin(), deck->GetDeck().end());
    EXPECT_EQ(distinct.size(), 52u);
    for (Card* c : deck->GetDeck()) {
        EXPECT_EQ(c->gameObject()->parent(), deck->gameObject());
        EXPECT_FALSE(c->gameObject()->activeSelf());
    }
    EXPECT_TRUE(hand->Cards.empty());
    EXPECT_EQ(played->transform()->localScale(), glm::vec3(1.0f));
    // No error means that Create found the full set again and made no new cards.
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DeckTest, CreateMakesMissingCardObjects) {
    Deck* deck = MakeDeck(50);
    deck->Create();
    EXPECT_EQ(deck->Size(), 52);
    EXPECT_EQ(Texts(deck->GetDeck()), SortedDeckTexts());
    // Two cards were missing, but the shortage is reported in a single line.
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(DeckTest, ShuffleIsDeterministicUnderASeed) {
    // Each call starts from a reset engine and a freshly ordered deck, because the result of
    // Shuffle depends on the earlier order too. Texts are returned since they can be compared
    // across runs, while the card objects differ.
    auto shuffled = [this](std::uint64_t seed) {
        platform::Engine::Instance().Reset();
        platform::Random::Seed(seed);
        Deck* deck = MakeDeck();
        deck->Create();
        deck->Shuffle();
        return Texts(deck->GetDeck());
    };
    const std::vector<std::string> first = shuffled(7);
    EXPECT_EQ(shuffled(7), first);
    EXPECT_NE(shuffled(8), first);
    EXPECT_NE(first, SortedDeckTexts());
    // Shows that the shuffle neither lost nor doubled a card.
    std::set<std::string> values(first.begin(), first.end());
    EXPECT_EQ(values.size(), 52u);
}

TEST_F(DeckTest, PopGetRemoveAndPushTo) {
    Deck* deck = MakeDeck();
    deck->Create();
    Card* top = deck->PopCard();
    EXPECT_EQ(top->GetData().ToString(), "SA");
    EXPECT_EQ(deck->Size(), 51);
    // The ace still exists in defaultCards, but a popped card must not be found in the stack.
    EXPECT_EQ(deck->GetCard(Suits::SPADES, Ranks::ACE), nullptr);

    Card* ten = deck->GetCard(Suits::HEARTS, Ranks::TEN);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->GetData().ToString(), "H10");
    deck->Remove(ten);
    EXPECT_EQ(deck->GetCard(Suits::HEARTS, Ranks::TEN), nullptr);
    EXPECT_EQ(deck->Size(), 50);

    platform::GameObject* pile = platform::GameObject::Create("Pile", nullptr, true);
    // The card is moved away and switched on so that PushTo has a parent and a state to change
    // back.
    top->gameObject()->SetParent(pile);
    top->gameObject()->SetActive(true);
    deck->PushTo(top);
    EXPECT_EQ(deck->Size(), 51);
    EXPECT_EQ(deck->GetDeck().back(), top);
    EXPECT_EQ(top->gameObject()->parent(), deck->gameObject());
    EXPECT_FALSE(top->gameObject()->activeSelf());
    // A returned card lies on the deck's position itself, without the step for its place in the
    // stack.
    EXPECT_NEAR(glm::length(top->transform()->position() - glm::vec3(10.0f, 20.0f, 0.0f)), 0.0f,
                1e-3f);
    EXPECT_NEAR(platform::Transform::QuatToEuler(top->transform()->localRotation()).y, 180.0f,
                1e-2f);
    deck->PushTo(top);  // twice: still once in the stack
    EXPECT_EQ(deck->Size(), 51);

    while (deck->Size() > 0)
        deck->PopCard();
    // Caught by hand to check the message as well as the type; FAIL covers the case where nothing
    // is thrown.
    try {
        deck->PopCard();
        FAIL() << "an empty deck gave a card";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No cards left in deck");
    }
}

TEST_F(DeckTest, SkinsFollowTheCollections) {
    TestSkins skins;
    skins.front = Deck::CUSTOM_SHADOW_ID;
    // Must come before MakeDeck: the deck subscribes to the skins that are current when it is
    // enabled.
    CardSkins::SetCurrent(&skins);
    Deck* deck = MakeDeck();
    deck->Create();
    for (Card* c : deck->GetDefaultCards()) {
        EXPECT_EQ(c->shadow->localScale(), glm::vec3(1.1f, 1.05f, 1.0f));
        EXPECT_EQ(c->frontImg->sprite()->name, "card_front/2/" + c->GetData().ToString());
    }

    // Design 5 lacks SA: that card keeps its face, the others change.
    skins.onFrontChanged.Raise(5);
    for (Card* c : deck->GetDefaultCards()) {
        // The shadow returns to normal size for SA too, although that card keeps its old face.
        EXPECT_EQ(c->shadow->localScale(), glm::vec3(1.0f));
        const std::string design = c->GetData().ToString() == "SA" ? "2" : "5";
        EXPECT_EQ(c->frontImg->sprite()->name,
                  "card_front/" + design + "/" + c->GetData().ToString());
    }
    // One card without a sprite gives one error, and the loop still reaches the cards after it.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Don't exist cart in atlas sprite: SA");

    skins.onBackChanged.Raise(3);
    for (Card* c : deck->GetDefaultCards())
        EXPECT_EQ(c->backImg->sprite()->name, "card_back/3");

    // A disabled deck no longer follows.
    deck->SetEnabled(false);
    skins.onBackChanged.Raise(4);
    // The deck dropped its subscriptions when it was disabled, so the back raised before that is
    // still in place.
    EXPECT_EQ(deck->GetDefaultCards()[0]->backImg->sprite()->name, "card_back/3");
}

}  // namespace
}  // namespace engine
