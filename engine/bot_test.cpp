/*
 * Runs a computer seat through its bid, bid-type, dimming and card routines. Each choice is
 * expected in its callback as soon as StartCoroutine returns, before a frame has run; frames are
 * then stepped to see how long the routine goes on. The fixture gives each test a fresh engine and
 * a hard-level seat holding thirteen fixed cards.
 */
#include "engine/bot.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/book.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/testing_data_folder.h"
#include "platform/time.h"

namespace engine {
namespace {

class BotTest : public ::testing::Test {
protected:
    // The engine is reset before the rig is built, so that the rig's objects are created in the
    // engine the test will step.
    void SetUp() override {
        platform::Engine::Instance().Reset();
        rig_ = std::make_unique<SeatRig<Bot>>(PlayerPosition::West, "West");
        rig_->seat->Init(1, DifficultyLevel::Hard, PlayerData{}, nullptr);
        rig_->Deal({"SA", "SK", "SQ", "HA", "HK", "DA", "CA", "C2", "C3", "D4", "D5", "H6", "H7"});
    }
    void TearDown() override {
        // The rig goes first, so its destructor still runs against the engine it was built in.
        rig_.reset();
        platform::Engine::Instance().Reset();
    }

    TestingDataFolder folder_;
    std::unique_ptr<SeatRig<Bot>> rig_;
};

TEST_F(BotTest, BidsItsEstimateAtOnceThenPausesAQuarterSecond) {
    Bot* bot = rig_->seat;
    EXPECT_EQ(bot->difficultLevel, DifficultyLevel::Hard);
    EXPECT_EQ(bot->Container()->ID, 1);
    std::optional<int> bid;
    platform::RoutineHandle handle =
        bot->StartCoroutine(bot->SelectBidSize([&](int value) { bid = value; }));
    ASSERT_TRUE(bid.has_value());  // before any frame
    EXPECT_EQ(*bid, bot->FindBestBidSize());
    EXPECT_GT(*bid, 0);
    const double start = platform::Time::Now();
    while (handle.IsRunning())
        RunFrames(1);
    // The loop only looks between whole frames, so the routine may end up to a frame late: with
    // 0.25 the accepted span is 0.25 to 0.30 seconds, less a hair for rounding.
    EXPECT_GE(platform::Time::Now() - start, Bot::kBidPause - 1e-6);
    EXPECT_LT(platform::Time::Now() - start, Bot::kBidPause + 0.05);
}

TEST_F(BotTest, NeverBidsBlindNilAndWaitsOneFrame) {
    Bot* bot = rig_->seat;
    std::optional<BidType> type;
    platform::RoutineHandle handle =
        bot->StartCoroutine(bot->SelectBidType([&](BidType t) { type = t; }));
    // An empty optional never equals a value, so this also proves that the callback ran.
    EXPECT_EQ(type, BidType::SeeCards);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());

    platform::RoutineHandle dim = bot->StartCoroutine(bot->DisableNotLegalCards());
    RunFrames(1);
    EXPECT_FALSE(dim.IsRunning());
    for (Card* c : rig_->hand->Cards)
        EXPECT_TRUE(c->Enable());
}

TEST_F(BotTest, NoCardFromThePlayLogicGivesNoneAndNoNotice) {
    // Without a running game the chooser has no table view and finds no card.
    Bot* bot = rig_->seat;
    int notices = 0;
    bot->onSelectedCard.Add([&](CardData) { ++notices; });
    bool called = false;
    // Starts as a real card, so a null afterwards can only have come from the callback.
    Card* chosen = rig_->hand->Cards.front();
    Book book(1);
    platform::RoutineHandle handle =
        bot->StartCoroutine(bot->SelectPlayCard(&book, false, [&](Card* c) {
            called = true;
            chosen = c;
        }));
    EXPECT_TRUE(called);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(notices, 0);
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace engine
