#include "engine/human.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/book.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/testing_data_folder.h"

namespace engine {
namespace {

class HumanTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        rig_ = std::make_unique<SeatRig<Human>>(PlayerPosition::South, "You");
        rig_->seat->Init(0, PlayerData{}, nullptr);
        status_ = rig_->seat->cardSelectionStatusChanged.Subscribe(
            [this](bool value) { statuses_.push_back(value); });
    }
    void TearDown() override {
        Human::selectBidSizeEvent.Clear();
        Human::selectBidTypeEvent.Clear();
        status_.Reset();
        rig_.reset();
        platform::Engine::Instance().Reset();
    }

    TestingDataFolder folder_;
    std::unique_ptr<SeatRig<Human>> rig_;
    platform::Subscription status_;
    std::vector<bool> statuses_;
};

TEST_F(HumanTest, BidRequestWaitsForTheTableAndCountsTheFirstAnswerOnly) {
    Human* human = rig_->seat;
    Human::BidSizeContinuation answer;
    Human* asker = nullptr;
    Human::selectBidSizeEvent.Add([&](Human* h, Human::BidSizeContinuation c) {
        asker = h;
        answer = std::move(c);
    });
    std::vector<int> bids;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int bid) { bids.push_back(bid); }));
    EXPECT_EQ(asker, human);
    EXPECT_EQ(statuses_, std::vector<bool>{true});
    RunFrames(30);
    EXPECT_TRUE(handle.IsRunning());

    answer(5);
    answer(2);  // a double press
    EXPECT_EQ(bids, std::vector<int>{5});
    EXPECT_EQ(statuses_, (std::vector<bool>{true, false}));
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(HumanTest, BidAnsweredAtOnceEndsAtOnce) {
    Human* human = rig_->seat;
    Human::selectBidSizeEvent.Add([](Human*, Human::BidSizeContinuation c) { c(3); });
    int bid = -1;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int b) { bid = b; }));
    EXPECT_EQ(bid, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(HumanTest, AnswerAfterTheRequestWasAbandonedIsIgnored) {
    Human* human = rig_->seat;
    Human::BidSizeContinuation answer;
    Human::selectBidSizeEvent.Add([&](Human*, Human::BidSizeContinuation c) { answer = c; });
    bool called = false;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int) { called = true; }));
    human->StopCoroutine(handle);
    answer(4);
    EXPECT_FALSE(called);
}

TEST_F(HumanTest, BidTypeWaitsThreeQuartersOfASecondAfterTheAnswer) {
    Human* human = rig_->seat;
    Human::BidTypeContinuation answer;
    Human::selectBidTypeEvent.Add([&](Human*, Human::BidTypeContinuation c) { answer = c; });
    std::vector<BidType> types;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidType([&](BidType t) { types.push_back(t); }));
    RunFrames(10);
    answer(BidType::BlindNil);
    answer(BidType::SeeCards);
    EXPECT_EQ(types, std::vector<BidType>{BidType::BlindNil});
    RunFrames(30);  // half a second
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(30);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(statuses_.empty());  // the blind-nil question does not start the idle timer
}

TEST_F(HumanTest, CardTurnPlaysTheFirstLegalCardFromTheHand) {
    Human* human = rig_->seat;
    rig_->Deal({"D5", "H9", "HK", "S2"});
    std::vector<Card*> trick{rig_->MakeCard(Suits::HEARTS, Ranks::TWO)};
    human->UpdateLegalCards(trick, false);
    platform::RoutineHandle dim = human->StartCoroutine(human->DisableNotLegalCards());
    while (dim.IsRunning())
        RunFrames(1);
    EXPECT_FALSE(rig_->hand->Cards[0]->Enable());  // D5
    EXPECT_TRUE(rig_->hand->Cards[1]->Enable());   // H9

    std::vector<std::string> notices;
    human->onSelectedCard.Add([&](CardData d) { notices.push_back(d.ToString()); });
    Card* played = nullptr;
    Book book(0);
    platform::RoutineHandle turn =
        human->StartCoroutine(human->SelectPlayCard(&book, false, [&](Card* c) { played = c; }));
    RunFrames(1);
    EXPECT_FALSE(turn.IsRunning());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->GetData().ToString(), "H9");
    EXPECT_EQ(rig_->hand->Cards.size(), 3u);
    EXPECT_EQ(notices, std::vector<std::string>{"H9"});
    EXPECT_FALSE(human->IsSelectingAllowed);
    EXPECT_EQ(statuses_, (std::vector<bool>{true, false}));
}

TEST_F(HumanTest, TapsOnHandCardsAreReported) {
    Human* human = rig_->seat;
    rig_->Deal({"D5", "H9"});
    std::vector<Card*> tapped;
    human->clickedCard.Add([&](Card* c) { tapped.push_back(c); });
    Card* d5 = rig_->hand->Cards[0];
    d5->clicked.Raise(d5);
    // A card that left the hand no longer reports to the seat.
    human->RemoveCard(d5);
    d5->clicked.Raise(d5);
    EXPECT_EQ(tapped, std::vector<Card*>{d5});
}

}  // namespace
}  // namespace engine
