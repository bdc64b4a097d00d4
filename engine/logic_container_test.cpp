/*
 * Checks LogicContainer on a table of four linked seats: link order, bids read live, what Clear
 * resets and keeps, and the text form. Cards and players are made-up pointers compared by address
 * and not dereferenced, so no scene is needed.
 */
#include "engine/logic_container.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Card objects are scene components; the container only passes their pointers around.
Card* FakeCard(int n) {
    return reinterpret_cast<Card*>(static_cast<std::uintptr_t>(0x1000 + n * 16));
}
Player* FakePlayer(int n) {
    return reinterpret_cast<Player*>(static_cast<std::uintptr_t>(0x9000 + n * 16));
}

// The ContainerAt lambda captures this and the containers hold pointers into hands, so a Table has
// to stay where it was built; moving it would leave them pointing at the old object.
struct Table {
    std::array<std::unique_ptr<LogicContainer>, 4> seats;
    std::array<std::vector<Card*>, 4> hands;

    Table() {
        SeatTable t;
        for (int i = 0; i < 4; ++i)
            t.Players[i] = FakePlayer(i);
        t.ContainerAt = [this](int i) { return seats[i].get(); };
        for (int i = 0; i < 4; ++i) {
            seats[i] = std::make_unique<LogicContainer>(i, &hands[i], nullptr, t);
            // Bids 10 to 13 name the seat they come from, so a wrong link shows up as a wrong
            // number.
            seats[i]->PlayerBid = 10 + i;
        }
    }
};

TEST(LogicContainer, LinksFollowTheSeatOrder) {
    Table t;
    const auto& south = *t.seats[0];
    EXPECT_EQ(south.leftPlayer, FakePlayer(1));      // West
    EXPECT_EQ(south.rightPlayer, FakePlayer(3));     // East
    EXPECT_EQ(south.oppositePlayer, FakePlayer(2));  // North
    EXPECT_EQ(south.LeftBid(), 11);
    EXPECT_EQ(south.RightBid(), 13);
    EXPECT_EQ(south.OppositeBid(), 12);
    const auto& east = *t.seats[3];
    EXPECT_EQ(east.leftPlayer, FakePlayer(0));
    // East is seat 3, so its partner is (3 + 2) % 4 = 1, whose bid is 11.
    EXPECT_EQ(east.OppositeBid(), 11);
    // Bids are read when asked, not copied at construction.
    t.seats[1]->PlayerBid = 0;
    EXPECT_EQ(east.OppositeBid(), 0);
}

TEST(LogicContainer, NoTableMeansNoLinks) {
    // This constructor asks the seat source, which nothing in these tests sets.
    LogicContainer c(2, nullptr, nullptr);
    EXPECT_EQ(c.leftPlayer, nullptr);
    EXPECT_EQ(c.OppositeBid(), 0);
    EXPECT_EQ(c.GetLastCard(), nullptr);
}

TEST(LogicContainer, ClearKeepsHandListAndLinks) {
    Table t;
    auto& c = *t.seats[1];
    t.hands[1] = {FakeCard(1), FakeCard(2)};
    c.Tricks = 3;
    c.FirstTrickTurnNubmer = 2;
    c.IsBidMade = true;
    c.BidType = BidType::BlindNil;
    c.PlayedCards.emplace_back(Suits::CLUBS, Ranks::ACE);
    c.PartnerTrumpedSuits.push_back(Suits::HEARTS);
    c.OpponentTrumpedSuits.push_back(Suits::CLUBS);
    EXPECT_EQ(c.GetLastCard(), FakeCard(1));
    c.Clear();
    EXPECT_EQ(c.PlayerBid, 0);
    EXPECT_EQ(c.Tricks, 0);
    EXPECT_EQ(c.FirstTrickTurnNubmer, 0);
    EXPECT_FALSE(c.IsBidMade);
    EXPECT_EQ(c.BidType, BidType::SeeCards);
    EXPECT_TRUE(c.PlayedCards.empty() && c.PartnerTrumpedSuits.empty() &&
                c.OpponentTrumpedSuits.empty());
    EXPECT_EQ(c.ID, 1);
    EXPECT_EQ(c.HandCards, &t.hands[1]);
    EXPECT_EQ(c.leftPlayer, FakePlayer(2));
    // Seat 1 faces seat 3, whose bid of 13 is untouched by clearing seat 1.
    EXPECT_EQ(c.OppositeBid(), 13);
    // The next deal fills the same list.
    t.hands[1] = {FakeCard(7)};
    EXPECT_EQ(c.GetLastCard(), FakeCard(7));
}

TEST(LogicContainer, TextForm) {
    LogicContainer c(0, nullptr, nullptr, SeatTable{});
    c.Tricks = 2;
    c.PartnerTrumpedSuits = {Suits::HEARTS};
    EXPECT_EQ(c.ToString(), "\nTricks: [2]\nPrtnTrmpS: [HEARTS,]\nOppTrmpS: []\n");
}

}  // namespace
}  // namespace engine
