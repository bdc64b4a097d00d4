#include "engine/hand_scoring.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/logic_container.h"
#include "engine/spades_data.h"

namespace engine {
namespace {

constexpr BidType S = BidType::SeeCards;
constexpr BidType B = BidType::BlindNil;

TEST(HandScoring, TableOfHands) {
    struct Case {
        SeatHandResult first, second;
        std::optional<Team::Stats> previous;
        bool penalty;
        // Bids, Tricks, Bags, BidScore, NilScore, BagPenalty, TotalBags, HandScore, Last, Total
        Team::Stats expected;
    };
    Team::Stats prev9;
    prev9.TotalBags = 9;
    prev9.TotalScore = 230;
    const Case cases[] = {
        // Made with one bag.
        {{4, S, 5}, {3, S, 3}, {}, false, {7, 8, 1, 71, 0, 0, 1, 71, 0, 71}},
        // Set.
        {{5, S, 4}, {4, S, 4}, {}, false, {9, 8, 0, -90, 0, 0, 0, -90, 0, -90}},
        // Made nil beside a partner with two bags.
        {{0, S, 0}, {4, S, 6}, {}, false, {4, 6, 2, 42, 100, 0, 2, 142, 0, 142}},
        // Broken blind nil: its trick counts for the partnership.
        {{0, B, 1}, {3, S, 3}, {}, false, {3, 4, 1, 31, -200, 0, 1, -169, 0, -169}},
        // Made blind nil.
        {{3, S, 3}, {0, B, 0}, {}, false, {3, 3, 0, 30, 200, 0, 0, 230, 0, 230}},
        // Broken nil.
        {{0, S, 2}, {5, S, 5}, {}, false, {5, 7, 2, 52, -100, 0, 2, -48, 0, -48}},
        // Both nil: every trick is a bag.
        {{0, S, 2}, {0, S, 1}, {}, false, {0, 3, 3, 3, -200, 0, 3, -197, 0, -197}},
        // Penalty on: 9 carried + 1 bag costs 100 and the bags roll over.
        {{4, S, 5}, {3, S, 2}, prev9, true, {7, 7, 0, 70, 0, 0, 9, 70, 230, 300}},
        {{4, S, 5}, {3, S, 3}, prev9, true, {7, 8, 1, 71, 0, -100, 0, -29, 230, 201}},
        {{0, S, 0}, {0, S, 13}, prev9, true, {0, 13, 13, 13, 0, -200, 2, -187, 230, 43}},
        // Penalty off: bags still roll over, nothing is taken.
        {{4, S, 5}, {3, S, 3}, prev9, false, {7, 8, 1, 71, 0, 0, 0, 71, 230, 301}},
    };
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreTeamHand(c.first, c.second, c.previous, c.penalty), c.expected)
            << "row " << row;
        ++row;
    }
}

TEST(HandScoring, SummarizeCarriesTotalsAndBagsFromHandToHand) {
    SpadesData d;
    d.InitTeamRoundsStats(Team::SideType::Us);
    d.InitTeamRoundsStats(Team::SideType::Them);
    SummarizeTeamRound(d, Team::SideType::Us, {4, S, 9}, {3, S, 3}, true);  // 5 bags
    SummarizeTeamRound(d, Team::SideType::Them, {0, S, 1}, {0, S, 0}, true);
    // 5 more bags reach 10: the penalty, and the count starts again.
    const auto second = SummarizeTeamRound(d, Team::SideType::Us, {2, S, 5}, {2, S, 4}, true);
    EXPECT_EQ(second.LastScore, 75);
    EXPECT_EQ(second.BidScore, 45);
    EXPECT_EQ(second.BagPenalty, -100);
    EXPECT_EQ(second.TotalBags, 0);
    EXPECT_EQ(second.TotalScore, 20);
    EXPECT_EQ(d.TeamsRoundsStatsHistory[Team::SideType::Us].size(), 2u);
    EXPECT_EQ(d.GetTeamLastRoundStats(Team::SideType::Them)->TotalScore, 1);  // -100 + 100 + 1 bag
}

// Stored totals far beyond any game are brought into range when read, and a hand added to the
// largest total there is stops at the top instead of wrapping.
TEST(HandScoring, StoredTotalsOutOfRangeNeverWrap) {
    const auto stored = nlohmann::ordered_json::parse(
        R"({"TotalScore":2147483647,"LastScore":-2147483648,"TotalBags":57})");
    const Team::Stats read = stored.get<Team::Stats>();
    EXPECT_EQ(read.TotalScore, 1'000'000);
    EXPECT_EQ(read.LastScore, -1'000'000);
    EXPECT_EQ(read.TotalBags, 9);
    Team::Stats top;
    top.TotalScore = std::numeric_limits<int>::max();
    const Team::Stats next = ScoreTeamHand({13, S, 13}, {0, S, 0}, top, false);
    EXPECT_EQ(next.TotalScore, std::numeric_limits<int>::max());
}

TEST(HandScoring, PreviewMatchesTheStoredScore) {
    Team::Stats latest;
    latest.TotalBags = 9;
    const auto p = PreviewTeamHand({0, B, 0}, {4, S, 5}, latest, true);
    EXPECT_EQ(p.NilScore, 200);
    EXPECT_EQ(p.HandScore, 41 + 200 - 100);
}

TEST(HandScoring, NilScoreOfTheSeatRecord) {
    LogicContainer c(0, nullptr, nullptr, SeatTable{});
    c.PlayerBid = 0;
    EXPECT_EQ(c.NilScore(), 100);
    c.Tricks = 1;
    EXPECT_EQ(c.NilScore(), -100);
    c.BidType = BidType::BlindNil;
    EXPECT_EQ(c.NilScore(), -200);
    c.Tricks = 0;
    EXPECT_EQ(c.NilScore(), 200);
    c.PlayerBid = 3;
    EXPECT_EQ(c.NilScore(), 0);
    const auto r = SeatHandResultOf(c);
    EXPECT_EQ(r.Bid, 3);
    EXPECT_EQ(r.Type, BidType::BlindNil);
}

}  // namespace
}  // namespace engine
