/*
 * Checks a hand's order, its row and fan positions, its tilt and scale, and the animated spreading
 * of playable cards. Each case builds a real hand on a game object through MakeHand, then either
 * asks for positions directly or starts a movement and runs engine frames before reading the
 * cards' transforms. Expected values are worked out from the hand width and kCardSize, or taken
 * from the position helpers that have tests of their own. The engine and the fan setting are
 * global, so every hand picks its formation when it is made, and pointers obtained before an
 * engine reset are not used after it.
 */
#include "engine/hand.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/spades_settings.h"
#include "engine/testing_data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"

namespace engine {
namespace {

// The width of 100 is built into many expected numbers below: a 600 wide hand leaves 500 for
// positions, so its ends lie at -250 and 250. Changing it means reworking those numbers.
constexpr glm::vec2 kCardSize{100.0f, 140.0f};

class HandTest : public ::testing::Test {
protected:
    // Reset on both sides of a test, so that no object or running routine passes from one test to
    // the next.
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // A hand of `width` (room for positions: width - 100) holding `count` cards D2, D3...
    Hand* MakeHand(float width, int count, bool human, bool fan) {
        // Static setting, shared by all hands: making a second hand with another value changes the
        // formation for the first one too.
        SpadesSettings::SetIsFanFormation(fan);
        platform::GameObject* object = platform::GameObject::Create("Hand", nullptr, true);
        object->rectTransform()->SetSizeDelta(glm::vec2(width, 200.0f));
        Hand* hand = object->AddComponent<Hand>();
        hand->isHuman = human;
        // Must come before the cards are added, since Init empties the list.
        hand->Init(kCardSize);
        for (int i = 0; i < count; ++i)
            hand->AddCard(MakeCard(object, i));
        return hand;
    }
    // Maps 0 to 51 onto the deck, thirteen ranks to a suit: 0 is D2, 34 gives rank 10 of suit 3
    // (hearts), 51 gives rank 14 of suit 4 (the spade ace). Up to thirteen cards made in index
    // order share one suit, so a card's index is also its place in the sorted hand.
    static Card* MakeCard(platform::GameObject* parent, int index) {
        Card* card = Card::CreateTemplate(parent);
        card->Init(static_cast<Ranks>(2 + index % 13), static_cast<Suits>(1 + index / 13), nullptr,
                   nullptr, kCardSize);
        return card;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame();
    }
    // Euler angles may come back as 0 to 360, so a lean of -10 degrees can read as 350. Folding
    // the upper half below zero lets tests compare left (positive) and right (negative) leans by
    // sign.
    static float Tilt(const Card* c) {
        float z = platform::Transform::QuatToEuler(c->rotateRoot->localRotation()).z;
        return z > 180.0f ? z - 360.0f : z;
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // both engine resets.
    TestingDataFolder folder_;
};

TEST_F(HandTest, KeepsOneSortedListAcrossGames) {
    Hand* hand = MakeHand(600.0f, 0, false, false);
    std::vector<Card*>* list = &hand->Cards;
    platform::GameObject* owner = hand->gameObject();
    Card* spadeAce = MakeCard(owner, 51);
    Card* heartTen = MakeCard(owner, 34);
    Card* diamondTwo = MakeCard(owner, 0);
    // Added in descending order, so the checks below fail if AddCard merely appends.
    for (Card* c : {spadeAce, heartTen, diamondTwo})
        hand->AddCard(c);
    ASSERT_EQ(hand->GetCardsData().size(), 3u);
    EXPECT_EQ(hand->GetCardsData()[0].ToString(), "D2");
    EXPECT_EQ(hand->GetCardsData()[2].ToString(), "SA");

    // Removal is by value: another object of the same card removes the held one.
    Card* otherTen = MakeCard(owner, 34);
    EXPECT_TRUE(hand->Remove(otherTen));
    // This very object was in the hand, but removing its equal has already taken it out.
    EXPECT_FALSE(hand->Remove(heartTen));
    EXPECT_EQ(hand->Cards, (std::vector<Card*>{diamondTwo, spadeAce}));

    hand->Init(kCardSize);
    EXPECT_TRUE(hand->Cards.empty());
    EXPECT_EQ(&hand->Cards, list);  // the seat's record keeps pointing at the same list
    EXPECT_FLOAT_EQ(hand->MinCardDist, 100.0f / 3.75f);
    EXPECT_FLOAT_EQ(hand->MaxCardDist, 90.0f);
    EXPECT_FLOAT_EQ(hand->GetHandWidth(), 500.0f);
    EXPECT_FLOAT_EQ(hand->radius, 300.0f / 0.1478094f);
    // The circle's centre lies one radius straight below the hand's origin, which puts the top of
    // the arc at height 0.
    EXPECT_EQ(hand->centerPoint, glm::vec3(0.0f, -hand->radius, 0.0f));
}

TEST_F(HandTest, RowPositions) {
    struct Case {
        int count;
        bool human;
        std::vector<float> t;  // expected share between the ends
    };
    std::vector<float> thirteen;
    for (int i = 0; i < 13; ++i)
        thirteen.push_back(i / 12.0f);
    // Shares are symmetric about 0.5 and become x = -250 + 500t: two computer cards at 0.35 and
    // 0.65 stand at -75 and 75. Small hands keep a fixed step instead of filling the row, 0.2125
    // (106.25 units) for both four and five human cards, while thirteen reach the ends.
    const Case cases[] = {
        {13, false, thirteen},
        {2, false, {0.35f, 0.65f}},
        {1, false, {0.5f}},
        {3, false, {0.2f, 0.5f, 0.8f}},
        {4, true, {0.18125f, 0.39375f, 0.60625f, 0.81875f}},  // human, straight
        {5, true, {0.075f, 0.2875f, 0.5f, 0.7125f, 0.925f}},
        {13, true, thirteen},
    };
    for (const Case& c : cases) {
        platform::Engine::Instance().Reset();
        Hand* hand = MakeHand(600.0f, c.count, c.human, false);
        for (int i = 0; i < c.count; ++i) {
            const glm::vec3 p = hand->GetCardPosInByIndex(hand->Cards[i], false);
            EXPECT_NEAR(p.x, -250.0f + 500.0f * c.t[i], 1e-3f) << c.count << " card " << i;
            EXPECT_FLOAT_EQ(p.y, 0.0f);
        }
    }
}

TEST_F(HandTest, CardsPosXSharesTheRoom) {
    // Thirteen cards have twelve gaps, and 120 / 12 = 10 each. The last card's state has no gap to
    // widen.
    std::vector<float> x =
        CardFormationUtils::GetCardsPosX(std::vector<bool>(13, true), 120.0f, 10.0f, 15.0f, 0.0f);
    ASSERT_EQ(x.size(), 13u);
    for (int i = 0; i < 13; ++i)
        EXPECT_FLOAT_EQ(x[i], 10.0f * i);

    // Two playable cards in six: wide gaps capped at 0.8 x max, the rest share what is left.
    x = CardFormationUtils::GetCardsPosX({false, true, true, false, false, false}, 100.0f, 10.0f,
                                         30.0f, 5.0f);
    // The cap is 0.8 x 30 = 24. Two wide gaps use 48 of the 100, leaving 52 for three narrow ones,
    // about 17.33 each.
    const float wide = 24.0f;
    const float narrow = (100.0f - 2 * wide) / 3.0f;
    const float expected[] = {5.0f,
                              5.0f + narrow,
                              5.0f + narrow + wide,
                              5.0f + narrow + 2 * wide,
                              5.0f + 2 * narrow + 2 * wide,
                              5.0f + 3 * narrow + 2 * wide};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(x[i], expected[i], 1e-4f) << i;
}

TEST_F(HandTest, SingleLegalCardOfThirteenGetsTheWideGap) {
    // Room 300: the narrow gaps sit at the 0.85 minimum, the legal card takes the rest.
    Hand* hand = MakeHand(400.0f, 13, true, true);
    // The minimum distance is 100 / 3.75, about 26.67, so a narrow gap is about 22.67. Eleven of
    // them take 249.33 of the 300, and the gap after card 5 gets the remaining 50.67.
    const float narrow = hand->MinCardDist * 0.85f;
    const std::vector<glm::vec3> p = hand->CalculateFanPositions(5, 5);
    ASSERT_EQ(p.size(), 13u);
    EXPECT_FLOAT_EQ(p[0].x, -150.0f);
    for (int i = 0; i + 1 < 13; ++i) {
        const float gap = p[i + 1].x - p[i].x;
        EXPECT_NEAR(gap, i == 5 ? 300.0f - 11 * narrow : narrow, 1e-3f) << i;
    }
    // Widening a gap must not lift cards off the arc: each height still follows from the card's
    // own x.
    for (int i = 0; i < 13; ++i)
        EXPECT_FLOAT_EQ(p[i].y, hand->GetY(p[i].x, 0.0f));
}

TEST_F(HandTest, FanOfSixSpreadsAllEqually) {
    Hand* hand = MakeHand(600.0f, 6, true, true);
    // With six cards the requested range makes no difference: asking for 2..3 gives exactly the
    // positions of the full range, with equal gaps.
    const std::vector<glm::vec3> asked = hand->CalculateFanPositions(2, 3);
    const std::vector<glm::vec3> all = hand->CalculateFanPositions(0, 5);
    ASSERT_EQ(asked.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(asked[i], all[i]);
    for (int i = 0; i + 2 < 6; ++i)
        EXPECT_NEAR(asked[i + 1].x - asked[i].x, asked[i + 2].x - asked[i + 1].x, 1e-4f);
}

TEST_F(HandTest, FanPlacesCardsOnTheArcCentredAndTilted) {
    Hand* hand = MakeHand(600.0f, 13, true, true);
    hand->RecalculateCardsPositions();
    Frames(30);
    for (int i = 0; i < 13; ++i) {
        const glm::vec3 p = hand->Cards[i]->transform()->localPosition();
        EXPECT_NEAR(p.x, -250.0f + 500.0f * i / 12.0f, 1e-2f) << i;
        // Raised onto the arc: the height where the ray from the centre meets the circle.
        EXPECT_NEAR(p.y, hand->GetY(p.x, 0.0f), 1e-3f) << i;
        // Card 6 is the middle of thirteen and sits at x = 0 on the top of the arc, so it alone is
        // not below zero.
        if (i != 6) {
            EXPECT_LT(p.y, 0.0f) << i;
        }
    }
    EXPECT_NEAR(hand->Cards[6]->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_GT(Tilt(hand->Cards[0]), 1.0f);  // left cards lean left
    EXPECT_NEAR(Tilt(hand->Cards[6]), 0.0f, 1e-2f);
    EXPECT_LT(Tilt(hand->Cards[12]), -1.0f);
    EXPECT_NEAR(Tilt(hand->Cards[0]), -Tilt(hand->Cards[12]), 1e-2f);
    EXPECT_NEAR(hand->Cards[0]->rotateRoot->localScale().x, 0.85f, 1e-6f);

    // Mirrored at once for cards seen from behind.
    hand->FastRecalculateCardsPositions(true, true, false);
    EXPECT_LT(Tilt(hand->Cards[0]), -1.0f);

    // Few cards in a fan sit closer to the middle.
    platform::Engine::Instance().Reset();
    Hand* five = MakeHand(600.0f, 5, true, true);
    // Five cards are drawn in to 0.8 of the half width, -200 for the first. Three first lose a
    // card's width and then take 0.65 of the rest: -(250 - 100) x 0.65 = -97.5.
    EXPECT_NEAR(five->GetCardPosInByIndex(five->Cards[0], false).x, -250.0f * 0.8f, 1e-3f);
    platform::Engine::Instance().Reset();
    Hand* three = MakeHand(600.0f, 3, true, true);
    EXPECT_NEAR(three->GetCardPosInByIndex(three->Cards[0], false).x, -(250.0f - 100.0f) * 0.65f,
                1e-3f);
}

TEST_F(HandTest, RotateCardsOnlyScalesStraightAndClearsASingleCard) {
    Hand* straight = MakeHand(600.0f, 4, true, false);
    // A tilt set by hand shows whether RotateCards touches the angle: the straight row must keep
    // these 10 degrees and change only the scale.
    straight->Cards[0]->rotateRoot->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 10.0f));
    straight->RotateCards(0.0f, false, false);
    EXPECT_NEAR(Tilt(straight->Cards[0]), 10.0f, 1e-3f);
    EXPECT_NEAR(straight->Cards[1]->rotateRoot->localScale().x, 0.85f, 1e-6f);

    platform::Engine::Instance().Reset();
    Hand* single = MakeHand(600.0f, 1, true, true);
    single->Cards[0]->rotateRoot->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 10.0f));
    // The tilt must be gone without running a frame, even though a duration is passed.
    single->RotateCards(0.2f, false, true);
    EXPECT_NEAR(Tilt(single->Cards[0]), 0.0f, 1e-3f);

    // A bot hand is never scaled.
    platform::Engine::Instance().Reset();
    // The fan setting is on here, so it is isHuman being false that keeps the scale at 1.
    Hand* bot = MakeHand(600.0f, 3, false, true);
    bot->RotateCards(0.0f, false, true);
    EXPECT_EQ(bot->Cards[0]->rotateRoot->localScale(), glm::vec3(1.0f));
}

TEST_F(HandTest, ExpandStraightSpreadsThePlayableCards) {
    Hand* hand = MakeHand(600.0f, 8, true, false);
    platform::Routine spread = hand->ExpandSortedCards(2, 3, 0.1f);
    platform::RoutineHandle running = hand->StartCoroutine(std::move(spread));
    EXPECT_TRUE(running.IsRunning());
    Frames(20);
    EXPECT_FALSE(running.IsRunning());
    // The expected row comes from the helper itself, so this checks that the routine passes the
    // right states, room and start. The helper's own arithmetic is covered by
    // CardsPosXSharesTheRoom.
    const std::vector<float> x =
        CardFormationUtils::GetCardsPosX({false, false, true, true, false, false, false, false},
                                         500.0f, hand->MinCardDist, hand->MaxCardDist, -250.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(hand->Cards[i]->transform()->localPosition().x, x[i], 1e-3f) << i;
    EXPECT_GT(x[3] - x[2], x[1] - x[0]);
}

TEST_F(HandTest, ExpandFanSpreadsAroundTheLegalCardsAndCachesTheTargets) {
    Hand* hand = MakeHand(600.0f, 13, true, true);
    // Taken before the routine starts, so the expectation cannot depend on cards that have already
    // moved.
    const std::vector<glm::vec3> targets = hand->CalculateFanPositions(4, 6);
    platform::RoutineHandle running = hand->StartCoroutine(hand->ExpandSortedCards(4, 6, 0.1f));
    Frames(20);
    EXPECT_FALSE(running.IsRunning());
    ASSERT_EQ(hand->cashPositions.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_NEAR(glm::length(hand->Cards[i]->transform()->localPosition() - targets[i]), 0.0f,
                    1e-3f)
            << i;
        // The cached targets must match exactly, while the cards, which arrive by animation, are
        // allowed a small tolerance.
        EXPECT_EQ(hand->cashPositions[i], targets[i]);
    }
    // The legal cards are further apart than the others.
    EXPECT_GT(targets[5].x - targets[4].x, targets[1].x - targets[0].x);
    EXPECT_NEAR(Tilt(hand->Cards[0]), hand->GetCardRotationAngle(hand->Cards[0], true), 1e-2f);
}

}  // namespace
}  // namespace engine
