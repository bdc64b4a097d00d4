/*
 * Pins card ids to 1 to 52, thirteen per suit in the order diamonds, clubs, hearts, spades, with
 * two low and ace high. The conversion tests go from engine values to ids, the text test from ids
 * to printed cards, and the helper tests from ids to suit flags. None of them needs a table or an
 * installed card reader.
 */
#include "bots/card_model.h"

#include <gtest/gtest.h>

#include "bots/card_model_helper.h"

namespace bots {
namespace {

TEST(CardModelTest, NumbersAllFiftyTwoCardsAndGivesThemBack) {
    std::vector<bool> seen(53, false);
    for (int s = 1; s <= 4; ++s) {
        for (int r = 2; r <= 14; ++r) {
            const engine::CardData card(static_cast<engine::Suits>(s),
                                        static_cast<engine::Ranks>(r));
            const std::optional<CardModel> model = CardModel::ConvertToCardModel(&card);
            // The ASSERT lines stop the test before an empty optional is read or an id outside 1
            // to 52 indexes `seen`.
            ASSERT_TRUE(model);
            ASSERT_GE(model->Id, 1);
            ASSERT_LE(model->Id, 52);
            EXPECT_FALSE(seen[model->Id]) << model->Id;
            seen[model->Id] = true;
            // Suit() counts from 0 and the engine's suits from 1: the ace of spades has Suit() 3
            // and engine suit 4.
            EXPECT_EQ(model->Suit() + 1, s);
            EXPECT_EQ(model->Rank(), r);
            EXPECT_TRUE(engine::SameCard(model->ToCardData(), card));
        }
    }
    // Typed null variables pick the overload; a bare nullptr would fit both pointer types.
    const engine::CardData* none = nullptr;
    EXPECT_FALSE(CardModel::ConvertToCardModel(none));
    const engine::Card* noCard = nullptr;
    EXPECT_FALSE(CardModel::ConvertToCardModel(noCard));
}

TEST(CardModelTest, FixedNumbers) {
    using S = engine::Suits;
    using R = engine::Ranks;
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::DIAMONDS, R::TWO)).Id, 1);
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::DIAMONDS, R::ACE)).Id, 13);
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::CLUBS, R::TWO)).Id, 14);
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::HEARTS, R::TWO)).Id, 27);
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::SPADES, R::TWO)).Id, 40);
    EXPECT_EQ(CardModel::ConvertToCardModel(engine::CardData(S::SPADES, R::ACE)).Id, 52);
}

TEST(CardModelTest, ToStringUsesGlyphs) {
    EXPECT_EQ(CardModel(52).ToString(), "[52] A\u2660");
    EXPECT_EQ(CardModel(1).ToString(), "[1] 2\u2666");
    // Id 35 is the ninth heart (35 - 26), and as ranks start at two, the ninth is the ten.
    EXPECT_EQ(CardModel(35).ToString(), "[35] 10\u2665");
    EXPECT_EQ(CardModel(37).ToString(), "[37] Q\u2665");
    EXPECT_EQ(CardModel(14).ToString(), "[14] 2\u2663");
}

TEST(CardModelHelperTest, SuitRanges) {
    // The cases sit on both sides of each suit border. Ids -11 to 0 still count as diamonds, which
    // fits a division that rounds toward zero: (-11 - 1) / 13 is 0, but (-12 - 1) / 13 is -1.
    const struct {
        int id;
        Suit suit;
    } cases[] = {{-12, Suit::None},   {-11, Suit::Diamonds}, {0, Suit::Diamonds},
                 {1, Suit::Diamonds}, {13, Suit::Diamonds},  {14, Suit::Clubs},
                 {26, Suit::Clubs},   {27, Suit::Hearts},    {39, Suit::Hearts},
                 {40, Suit::Spades},  {52, Suit::Spades},    {53, Suit::None}};
    for (const auto& c : cases) {
        const CardModel model(c.id);
        EXPECT_EQ(CardModelHelper::GetSuit(model), c.suit) << c.id;
        EXPECT_EQ(CardModelHelper::IsClubs(model), c.suit == Suit::Clubs) << c.id;
        EXPECT_EQ(CardModelHelper::IsHearts(model), c.suit == Suit::Hearts) << c.id;
        EXPECT_EQ(CardModelHelper::IsSpades(model), c.suit == Suit::Spades) << c.id;
        EXPECT_EQ(CardModelHelper::IsDiamonds(model), c.suit == Suit::Diamonds) << c.id;
    }
}

TEST(CardModelHelperTest, IsSuitMatchesSingleFlagsOnly) {
    for (int id = 1; id <= 52; ++id) {
        const CardModel model(id);
        EXPECT_FALSE(CardModelHelper::IsSuit(model, Suit::None));
        EXPECT_FALSE(CardModelHelper::IsSuit(model, static_cast<Suit>(11)));
        // The union is refused even for a heart or a spade, so a mask test would not do here.
        EXPECT_FALSE(CardModelHelper::IsSuit(model, Suit::Spades | Suit::Hearts));
        for (Suit s : {Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds}) {
            EXPECT_EQ(CardModelHelper::IsSuit(model, s), CardModelHelper::GetSuit(model) == s);
        }
    }
}

}  // namespace
}  // namespace bots
