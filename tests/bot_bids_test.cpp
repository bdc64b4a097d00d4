#include <gtest/gtest.h>

#include <array>
#include <span>

#include "bots/partners_bid_logic.h"
#include "tests/session_log.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

// In played games every computer seat bids the estimate for its hand, capped by what its
// partner had bid when its turn came (nothing yet counts as 0).
TEST(BotBids, EveryBotBidIsTheEstimateForItsHandAndItsPartnersBid) {
    int checked = 0;
    for (unsigned long long seed : {11ull, 12ull, 13ull}) {
        TempFolder dir;
        const RunResult run = RunHeadless(seed, dir / "data", dir / "session.log", {"--games", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SessionLog log = ParseSessionLog(ReadFile(dir / "session.log").value_or(""));
        ASSERT_GT(log.hands.size(), 1u);
        // The first hand is the tutorial, whose bids are part of its lesson.
        for (std::size_t h = 1; h < log.hands.size(); ++h) {
            const LoggedHand& hand = log.hands[h];
            if (hand.seats.size() != 4 || hand.tricks.empty() || hand.tricks.front().plays.empty())
                continue;
            const int first = hand.tricks.front().plays.front().seat;  // bids first, leads first
            std::array<int, 4> bids{};
            std::array<const LoggedSeatHand*, 4> seats{};
            for (const LoggedSeatHand& seat : hand.seats) seats[seat.seat] = &seat;
            std::array<bool, 4> bidYet{};
            for (int k = 0; k < 4; ++k) {
                const int seat = (first + k) % 4;
                ASSERT_NE(seats[seat], nullptr);
                const int partner = (seat + 2) % 4;
                const int partnerBid = bidYet[partner] ? bids[partner] : 0;
                bids[seat] = seats[seat]->bid;
                bidYet[seat] = true;
                if (seat == 0) continue;  // South is the person's seat
                const std::span<const engine::CardData> cards(seats[seat]->cards);
                EXPECT_EQ(seats[seat]->bid, bots::PartnersBidLogic::SelectBid(cards, partnerBid))
                    << "seed " << seed << ", hand " << h + 1 << ", seat " << SeatName(seat);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 30);
}

}  // namespace
}  // namespace tests
