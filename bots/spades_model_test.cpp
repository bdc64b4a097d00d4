/*
 * Checks how the bots' table view reads a trick in progress: the winning card, whether a partner
 * holds it, the cards a seat may play and the cards left in the hands. Each test deals hands to a
 * FakeTable, calls StartTrick to empty the trick and move the leader mark, then plays cards in
 * turn. Play updates the hand, the trick and the seat's HoldCard together, and the view answers
 * from that shared state.
 */
#include "bots/spades_model.h"

#include <gtest/gtest.h>

#include "bots/test_table.h"

namespace bots {
namespace {

using testing::C;
using testing::FakeTable;
using testing::Hand;

// Keeps the list's order and puts a space after every card, so the expected strings end in a space
// and check the order too.
std::string Ids(const CardModelList& cards) {
    std::string text;
    for (const CardModel& c : cards)
        text += c.ToCardData().ToString() + " ";
    return text;
}

TEST(SpadesModelTest, HighCard) {
    FakeTable t;
    t.seats[0]->hand = Hand("H5");
    t.seats[1]->hand = Hand("HK");
    t.seats[2]->hand = Hand("S2");
    t.StartTrick(0);
    t.Play(0, C("H5"));
    t.Play(1, C("HK"));
    // HK beats H5 within the led suit; S2, the lowest spade, then beats HK because spades are
    // trumps.
    EXPECT_EQ(t.view.GetHighCard()->ToCardData().ToString(), "HK");
    t.Play(2, C("S2"));
    EXPECT_EQ(t.view.GetHighCard()->ToCardData().ToString(), "S2");

    FakeTable u;
    u.seats[3]->hand = Hand("D9");
    u.seats[0]->hand = Hand("CA");
    u.StartTrick(3);
    u.Play(3, C("D9"));
    u.Play(0, C("CA"));
    // CA has the higher rank but is neither of the led suit nor a spade, so it cannot win.
    EXPECT_EQ(u.view.GetHighCard()->ToCardData().ToString(), "D9");

    // Without a leader's card to go by, the last card of the list.
    CardModelList loose = {CardModel::ConvertToCardModel(C("D9")),
                           CardModel::ConvertToCardModel(C("CA"))};
    u.StartTrick(3);
    EXPECT_EQ(u.view.GetHighCard(&loose)->ToCardData().ToString(), "CA");
    CardModelList empty;
    EXPECT_FALSE(u.view.GetHighCard(&empty));
}

TEST(SpadesModelTest, PartnerWinningComparesWithTheHighCard) {
    // West leads; West's partner is East, South's is North.
    FakeTable t;
    t.seats[1]->hand = Hand("H5 C2");
    t.seats[2]->hand = Hand("HK C3");
    t.StartTrick(1);
    t.Play(1, C("H5"));
    t.Play(2, C("HK"));
    EXPECT_FALSE(t.view.PartnerWinning(t.Model(3)));  // partner seat 1 holds H5
    EXPECT_TRUE(t.view.PartnerWinning(t.Model(0)));   // partner seat 2 holds HK

    // A new trick clears every hold card: a partner that has not played is never winning.
    t.StartTrick(1);
    EXPECT_FALSE(t.Model(2).HoldCard);
    t.Play(1, C("C2"));
    EXPECT_FALSE(t.view.PartnerWinning(t.Model(0)));
}

TEST(SpadesModelTest, LegalCards) {
    FakeTable t;
    t.seats[0]->hand = Hand("H2");
    t.seats[1]->hand = Hand("D3 C4 S5");
    t.seats[2]->hand = Hand("H7 HJ S9");
    t.seats[3]->hand = Hand("S3 SQ");
    t.StartTrick(0);
    t.Play(0, C("H2"));
    // Void in hearts: the whole hand.
    EXPECT_EQ(Ids(t.Model(1).LegalCards(t.view, false)), "D3 C4 S5 ");
    EXPECT_EQ(Ids(t.Model(2).LegalCards(t.view, false)), "H7 HJ ");

    t.StartTrick(2);
    // The leader's S9 is offered only when the second argument is true, yet seat 3, holding
    // nothing but spades, gets its whole hand even with false.
    EXPECT_EQ(Ids(t.Model(2).LegalCards(t.view, false)), "H7 HJ ");
    EXPECT_EQ(Ids(t.Model(2).LegalCards(t.view, true)), "H7 HJ S9 ");
    EXPECT_EQ(Ids(t.Model(3).LegalCards(t.view, false)), "S3 SQ ");
}

TEST(SpadesModelTest, StillHeldCardsAndPartners) {
    FakeTable t;
    // Four tricks gone: nine cards a seat.
    t.seats[0]->hand = Hand("D2 D3 D4 D5 D6 D7 D8 D9 D10");
    t.seats[1]->hand = Hand("C2 C3 C4 C5 C6 C7 C8 C9 C10");
    t.seats[2]->hand = Hand("H2 H3 H4 H5 H6 H7 H8 H9 H10");
    t.seats[3]->hand = Hand("S2 S3 S4 S5 S6 S7 S8 S9 S10");
    t.StartTrick(0);
    // Despite its name, playedCards lists the cards still in the hands, seat by seat: 4 x 9 = 36,
    // from seat 0's D2 to seat 3's S10. The two plays below bring it to 34.
    EXPECT_EQ(t.view.playedCards().size(), 36u);
    EXPECT_EQ(t.view.playedCards()[0].ToCardData().ToString(), "D2");
    EXPECT_EQ(t.view.playedCards()[35].ToCardData().ToString(), "S10");
    t.Play(0, C("D5"));
    t.Play(1, C("C9"));
    EXPECT_EQ(t.view.playedCards().size(), 34u);
    EXPECT_EQ(t.view.GetStarterCard()->ToCardData().ToString(), "D5");

    EXPECT_EQ(t.view.GetPartner(t.Model(3))->SeatId, 1);
    EXPECT_EQ(t.view.GetPartner(t.Model(0))->SeatId, 2);
    EXPECT_EQ(t.view.GetLeader()->SeatId, 0);
}

}  // namespace
}  // namespace bots
