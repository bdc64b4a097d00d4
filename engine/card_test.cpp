/*
 * Exercises the table card on real template objects: order, equality, text, sprites, tint,
 * rotation and taps. The fixture resets the engine around each test, and MakeCard supplies a card
 * without sprites, since most checks need only the object tree. Tests of fades and of the upright
 * keeper step frames, because those effects happen while the engine runs; the others read the
 * result straight after the call.
 */
#include "engine/card.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace engine {
namespace {

class CardTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // Null sprites leave the images without a picture, but the image components exist, so tint and
    // visibility can be checked.
    Card* MakeCard(Suits suit, Ranks rank) {
        Card* card = Card::CreateTemplate(nullptr);
        card->Init(rank, suit, nullptr, nullptr, glm::vec2(140.0f, 196.0f));
        return card;
    }
    // Steps the engine by whole frames, which is what moves tweens and LateUpdate on.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame();
    }
};

TEST_F(CardTest, SortsSuitThenRank) {
    std::vector<Card*> cards = {
        MakeCard(Suits::SPADES, Ranks::ACE), MakeCard(Suits::DIAMONDS, Ranks::TWO),
        MakeCard(Suits::HEARTS, Ranks::TEN), MakeCard(Suits::CLUBS, Ranks::THREE),
        MakeCard(Suits::SPADES, Ranks::TWO)};
    std::sort(cards.begin(), cards.end(), CardLess);
    std::vector<std::string> texts;
    for (Card* c : cards)
        texts.push_back(c->GetData().ToString());
    // The suit decides first, so the ten of hearts comes before the two of spades; rank only
    // separates the two spades.
    EXPECT_EQ(texts, (std::vector<std::string>{"D2", "C3", "H10", "S2", "SA"}));
    // The exact values are checked, not just the sign.
    EXPECT_EQ(cards[0]->CompareTo(cards[1]), -1);
    EXPECT_EQ(cards[4]->CompareTo(cards[3]), 1);
    EXPECT_EQ(cards[2]->CompareTo(cards[2]), 0);
}

TEST_F(CardTest, EqualityIsByValueAndOnlyBetweenCards) {
    // Two separate objects with the same value, so their equality cannot come from the pointer.
    Card* a = MakeCard(Suits::HEARTS, Ranks::KING);
    Card* b = MakeCard(Suits::HEARTS, Ranks::KING);
    Card* c = MakeCard(Suits::HEARTS, Ranks::QUEEN);
    EXPECT_TRUE(a->Equals(a));
    EXPECT_TRUE(a->Equals(b));
    EXPECT_FALSE(a->Equals(c));
    EXPECT_FALSE(a->Equals(nullptr));
    // Another kind of object of the same card is not a card.
    EXPECT_FALSE(a->Equals(a->transform()));
}

TEST_F(CardTest, TextForms) {
    // Casts make values outside the enums: suits start at 1, and ranks run from 2 to 14.
    EXPECT_EQ(Card::SuitToString(static_cast<Suits>(0)), "");
    EXPECT_EQ(Card::RankToString(static_cast<Ranks>(1)), "");
    EXPECT_EQ(Card::RankToString(static_cast<Ranks>(15)), "");
    // The unknown half is left out and the known half stays.
    EXPECT_EQ(CardData(static_cast<Suits>(0), Ranks::TEN).ToString(), "10");
    EXPECT_EQ(CardData(Suits::SPADES, static_cast<Ranks>(15)).ToString(), "S");

    struct Case {
        Suits suit;
        Ranks rank;
        char32_t codePoint;
        const char* utf8;
    };
    // Covers all four rows and both sides of the skipped knight: the jack keeps offset 11, while
    // the queen takes 13 and the king 14. The king of clubs is 0x1F0D0 + 14 = 0x1F0DE, whose low
    // six bits, 0x1E, give the last byte 9E.
    const Case cases[] = {
        {Suits::SPADES, Ranks::ACE, 0x1F0A1, "\xF0\x9F\x82\xA1"},
        {Suits::CLUBS, Ranks::KING, 0x1F0DE, "\xF0\x9F\x83\x9E"},
        {Suits::HEARTS, Ranks::QUEEN, 0x1F0BD, "\xF0\x9F\x82\xBD"},
        {Suits::DIAMONDS, Ranks::TWO, 0x1F0C2, "\xF0\x9F\x83\x82"},
        {Suits::DIAMONDS, Ranks::JACK, 0x1F0CB, "\xF0\x9F\x83\x8B"},
        {Suits::SPADES, Ranks::TEN, 0x1F0AA, "\xF0\x9F\x82\xAA"},
    };
    for (const Case& c : cases) {
        Card* card = MakeCard(c.suit, c.rank);
        EXPECT_EQ(Card::PlayingCardCodePoint(card->GetData()), c.codePoint)
            << card->GetData().ToString();
        EXPECT_EQ(card->ToString(), c.utf8) << card->GetData().ToString();
    }
}

TEST_F(CardTest, InitNamesTheObjectAndSizesTheRect) {
    Card* card = MakeCard(Suits::SPADES, Ranks::ACE);
    EXPECT_EQ(card->gameObject()->name(), "SPADES|ACE");
    EXPECT_FLOAT_EQ(card->Width, 140.0f);
    EXPECT_FLOAT_EQ(card->Height, 196.0f);
    // Checks the rect itself as well, since Width and Height are separate copies.
    EXPECT_EQ(card->Rect->size(), glm::vec2(140.0f, 196.0f));
    EXPECT_TRUE(card->IsSpades());

    platform::SpritePtr face = platform::MakeSprite("face");
    platform::SpritePtr back = platform::MakeSprite("back");
    // The same object is given another card, so the name and both pictures must be replaced.
    card->Init(Ranks::TWO, Suits::CLUBS, face, back);
    EXPECT_EQ(card->frontImg->sprite(), face);
    EXPECT_EQ(card->backImg->sprite(), back);
    EXPECT_EQ(card->gameObject()->name(), "CLUBS|TWO");
    // No sprite given: the old ones stay.
    card->Init(Ranks::THREE, Suits::CLUBS, nullptr, nullptr);
    EXPECT_EQ(card->frontImg->sprite(), face);
}

TEST_F(CardTest, EnableWithoutFaceImageDoesNothing) {
    platform::GameObject* bare = platform::GameObject::Create("Bare", nullptr, true);
    // Added to an object without children, so the wiring finds no face or back image.
    Card* card = bare->AddComponent<Card>();
    card->Enable(false);
    // The flag keeps its default of true, because the call returns before storing it.
    EXPECT_TRUE(card->Enable());
    card->SetDurationColor(false, 0.5f);  // no face: nothing to tint, no crash
}

TEST_F(CardTest, TintFollowsEnableAndDurationColor) {
    Card* card = MakeCard(Suits::HEARTS, Ranks::ACE);
    card->Enable(false);
    EXPECT_EQ(card->frontImg->color(), card->disabledColor);

    // Zero duration snaps to the stored flag, whatever state says.
    card->frontImg->SetColor(platform::kBlack);
    // Asks for the enabled tint while the flag is false; the flag wins.
    card->SetDurationColor(true, 0.0f);
    EXPECT_EQ(card->frontImg->color(), card->disabledColor);

    card->SetDurationColor(true, 0.5f);
    // Forty frames have to cover the half-second fade.
    Frames(40);
    EXPECT_EQ(card->frontImg->color(), card->enabledColor);
    EXPECT_FALSE(card->Enable());  // a fade does not change the flag

    // Setting the flag stops a fade still running.
    card->SetDurationColor(true, 0.5f);
    // The fade was heading for the enabled tint. Had it survived this call, the frames that follow
    // would have carried the face there.
    card->Enable(false);
    Frames(40);
    EXPECT_EQ(card->frontImg->color(), card->disabledColor);
}

TEST_F(CardTest, FaceShadowAndRotation) {
    Card* card = MakeCard(Suits::HEARTS, Ranks::ACE);
    card->ShowFace(true);
    // activeSelf reads each image object's own switch, whatever the state of its parents.
    EXPECT_TRUE(card->frontImg->gameObject()->activeSelf());
    EXPECT_FALSE(card->backImg->gameObject()->activeSelf());
    card->ShowFace(false);
    EXPECT_FALSE(card->frontImg->gameObject()->activeSelf());
    EXPECT_TRUE(card->backImg->gameObject()->activeSelf());

    card->SetShadow(true);
    EXPECT_EQ(card->shadow->localScale(), glm::vec3(1.1f, 1.05f, 1.0f));
    card->SetShadow(false);
    EXPECT_EQ(card->shadow->localScale(), glm::vec3(1.0f));

    // Tilted first, so that ClearRotate has something to undo.
    card->RotateRoot()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 12.0f));
    card->ClearRotate();
    EXPECT_EQ(card->RotateRoot()->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(CardTest, RotateCleanerKeepsRootUprightOnlyWhileOn) {
    Card* card = MakeCard(Suits::HEARTS, Ranks::ACE);
    const glm::quat tilt = platform::Transform::EulerToQuat(glm::vec3(0.0f, 0.0f, 15.0f));
    card->RotateRoot()->SetLocalRotation(tilt);
    // A whole frame runs with the keeper off, to show that the tilt is left alone.
    Frames(1);
    EXPECT_EQ(card->RotateRoot()->localRotation(), tilt);  // off by default

    card->CardRootRotateCleaner->SetEnable(true);
    Frames(1);
    EXPECT_EQ(card->RotateRoot()->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Tilted again with the keeper still on: this shows that it works in each frame and not just
    // at the moment it is switched on.
    card->RotateRoot()->SetLocalRotation(tilt);
    Frames(1);
    EXPECT_EQ(card->RotateRoot()->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(CardTest, ClickRaisesClickedWithTheCard) {
    Card* card = MakeCard(Suits::CLUBS, Ranks::FIVE);
    // Raising the event with no listener must be harmless, as a card can be tapped before anyone
    // subscribes.
    card->OnPointerClick({});  // nobody listens: nothing happens
    std::vector<Card*> tapped;
    card->clicked.Add([&tapped](Card* c) { tapped.push_back(c); });
    // A tap on the face image finds the card's handler on the way up.
    EXPECT_EQ(platform::EventSystem::GetEventHandler<platform::IPointerClickHandler>(
                  card->frontImg->gameObject()),
              card->gameObject());
    card->OnPointerClick({});
    // One entry only: the earlier click, made before the listener was added, is not delivered
    // late.
    EXPECT_EQ(tapped, std::vector<Card*>{card});
}

}  // namespace
}  // namespace engine
