#include "bots/bid_logic.h"

#include <gtest/gtest.h>

#include "bots/bid_calculator.h"
#include "bots/engine_cards.h"
#include "bots/partners_bid_logic.h"
#include "bots/test_table.h"
#include "engine/logic_container.h"

namespace bots {
namespace {

using testing::Hand;

TEST(BidCalculatorTest, SideSuitValues) {
    const struct {
        const char* cards;
        float value;
    } cases[] = {
        {"", 1.0f},                      // void
        {"H3", 0.0f},                    // nothing
        {"HA", 1.0f},                    // ace of a short suit
        {"HA H2 H3 H4 H5 H6", 1.0f},     // up to six
        {"HA H2 H3 H4 H5 H6 H7", 0.5f},  // seven or more
        {"HK", 0.25f},                   // single king
        {"HK H2", 0.75f},                // guarded king
        {"HK H2 H3 H4", 0.75f},          // up to four
        {"HK H2 H3 H4 H5", 0.25f},       // five or more
        {"HQ H2", 0.25f},                // queen
        {"HA HK HQ", 2.25f},             // 1 + 0.75 + 0.5
        {"HA HQ", 1.25f},                // queen without the king
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BidCalculator().ProcessSuits(Hand(c.cards)), c.value) << c.cards;
    }
}

TEST(BidCalculatorTest, HandEstimates) {
    const struct {
        const char* hand;
        int bid;
    } cases[] = {
        // 3 + 1.0 + 1.75 + 0.25 + 0 = 6.0
        {"SA SK SQ S5 HA HK H3 DQ D7 D6 C9 C8 C4", 6},
        // 1 + 0.5 + 1.0 (no hearts) + 0.5 (ace in seven diamonds) + 0.25 = 3.25
        {"SK S9 S8 S7 S2 DA D2 D3 D4 D5 D6 D7 CK", 3},
        // 1 + 0.5 = 1.5 rounds up
        {"SK HA H2 H3 H4 H5 H6 D2 D3 D4 C2 C3 C4", 2},
        // 0.25 rounds to a nil
        {"S2 S3 S4 HK H2 H3 H4 H5 D2 D3 D4 C2 C3", 0},
        // 0.5 rounds up
        {"S2 S3 S4 HK H2 H3 H4 H5 D2 D3 D4 CQ C2", 1},
        // 1 + 1 + 0.25 + 0.25 = 2.5 rounds up
        {"SK S3 S4 HA H2 H3 H4 H5 DQ D2 D3 CQ C2", 3},
        // spade length with two side queens: four count 1.0, five 0.5, seven 1.0, three 0
        {"S2 S3 S4 S5 HQ H2 H3 DQ D2 D3 C2 C3 C4", 2},
        {"S2 S3 S4 S5 S6 HQ H2 H3 DQ D2 C2 C3 C4", 1},
        {"S2 S3 S4 S5 S6 S7 S8 HQ H2 DQ D2 C2 C3", 2},
        {"S2 S3 S4 H5 HQ H2 H3 DQ D2 D3 C2 C3 C4", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BidCalculator().Calculate(Hand(c.hand)), c.bid) << c.hand;
    }
}

TEST(PartnersBidLogicTest, CappedByThePartnersBid) {
    const auto six = Hand("SA SK SQ S5 HA HK H3 DQ D7 D6 C9 C8 C4");
    EXPECT_EQ(PartnersBidLogic::SelectBid(six, 9), 4);
    EXPECT_EQ(PartnersBidLogic::SelectBid(six, 0), 6);  // not yet bid, or nil
    EXPECT_EQ(PartnersBidLogic::SelectBid(six, 7), 6);
    EXPECT_EQ(PartnersBidLogic::SelectBid(six, 13), 0);
}

// Engine cards stand in as the addresses of card values; the installed reader reads them back.
engine::CardData ReadFake(const engine::Card& card) {
    return *reinterpret_cast<const engine::CardData*>(&card);
}

TEST(BidLogicTest, ReadsTheSeatsHandAndItsPartnersBid) {
    const CardValueReader previous = GetCardValueReader();
    SetCardValueReader(&ReadFake);
    std::vector<engine::CardData> values = Hand("SA SK SQ S5 HA HK H3 DQ D7 D6 C9 C8 C4");
    std::vector<engine::Card*> hand;
    for (auto& v : values)
        hand.push_back(reinterpret_cast<engine::Card*>(&v));

    std::array<std::unique_ptr<engine::LogicContainer>, 4> seats;
    engine::SeatTable table;
    table.ContainerAt = [&](int i) { return seats[i].get(); };
    for (int i = 0; i < 4; ++i) {
        seats[i] =
            std::make_unique<engine::LogicContainer>(i, i == 1 ? &hand : nullptr, nullptr, table);
    }
    BidLogic logic(seats[1].get());
    EXPECT_EQ(logic.SelectBid(), 6);
    seats[3]->PlayerBid = 9;
    EXPECT_EQ(logic.SelectBid(), 4);
    SetCardValueReader(previous);
}

}  // namespace
}  // namespace bots
