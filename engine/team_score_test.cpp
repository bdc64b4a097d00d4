/*
 * Drives one score plate over two rigged human seats through bidding, play, a busted nil, a
 * lowered bid and destruction, checking its labels and events. Helpers change the seats'
 * containers; during play a seat's view update then carries the change to the plate through its
 * subscription. Expected hand scores come from the same preview function applied to the same
 * containers, so these tests pin what the plate shows and not the scoring rules themselves.
 */
#include "engine/team_score.h"

#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hand_scoring.h"
#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/testing_data_folder.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

// The US plate over South and North.
class TeamScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        south_ = std::make_unique<SeatRig<Human>>(PlayerPosition::South);
        north_ = std::make_unique<SeatRig<Human>>(PlayerPosition::North);
        // Indices 0 and 2 sit opposite each other at a table of four, which makes the two seats
        // partners.
        south_->seat->Init(0, PlayerData{}, nullptr);
        north_->seat->Init(2, PlayerData{}, nullptr);
        platform::GameObject* object = platform::GameObject::Create("Plate", nullptr, true);
        plate_ = object->AddComponent<TeamScore>();
        // The seats and labels are wired before the frame below runs, so Start already finds them
        // in place.
        plate_->players = {south_->seat, north_->seat};
        plate_->sideType = Team::SideType::Us;
        plate_->textScore = Label(object, "Score");
        plate_->textCountBid = Label(object, "CountBid");
        plate_->textBid = Label(object, "Bid");
        plate_->usShine = platform::GameObject::Create("Shine", object, true);
        RunFrames(1);  // Start
    }
    void TearDown() override {
        // The rigs are released before the engine is reset, so their destructors run ahead of the
        // engine's own clearing.
        south_.reset();
        north_.reset();
        platform::Engine::Instance().Reset();
    }
    // Each label gets an object of its own, because Shows reads the object's active flag and two
    // labels on one object could not be hidden separately.
    static platform::Text* Label(platform::GameObject* parent, const char* name) {
        return platform::GameObject::Create(name, parent, true)->AddComponent<platform::Text>();
    }
    void Bids(int south, int north) {
        // Both bids are stored before either is marked as made. The tests follow this helper with
        // Set or Init to bring the plate up to date.
        south_->seat->SetBidScores(0, south, BidType::SeeCards);
        north_->seat->SetBidScores(0, north, BidType::SeeCards);
        south_->seat->Container()->IsBidMade = true;
        north_->seat->Container()->IsBidMade = true;
    }
    void Trick(SeatRig<Human>& rig) {
        // The count goes up before the view update, so the refresh that follows already sees the
        // new trick. One call gives one refresh of an initialised plate.
        rig.seat->Container()->Tricks += 1;
        rig.seat->UpdateBidView();
    }
    bool Shows(platform::Text* label) const { return label->gameObject()->activeSelf(); }

    TestingDataFolder folder_;
    std::unique_ptr<SeatRig<Human>> south_;
    std::unique_ptr<SeatRig<Human>> north_;
    TeamScore* plate_ = nullptr;
};

TEST_F(TeamScoreTest, BiddingSumsOnlyTheBidsWhoseBubbleShows) {
    plate_->SetState(true);
    EXPECT_EQ(plate_->textBid->text(), "Team bids");
    EXPECT_EQ(plate_->textScore->text(), "...");
    EXPECT_TRUE(Shows(plate_->textScore));
    EXPECT_FALSE(plate_->isInit);

    Bids(3, 4);
    south_->bubble->ActivateController();  // South's bubble shows, North's (a blind nil) not
    // Only South counts: 0 + 3 = 3, with North's 4 left out. The number label then takes the place
    // of the "..." label.
    plate_->Set(0, true);
    EXPECT_EQ(plate_->textCountBid->text(), "3");
    EXPECT_TRUE(Shows(plate_->textCountBid));
    EXPECT_FALSE(Shows(plate_->textScore));
    north_->bubble->ActivateController();
    plate_->Set(0, false);
    // Both bubbles now show, so the sum is 0 + 3 + 4 = 7.
    EXPECT_EQ(plate_->textCountBid->text(), "7");

    // After Init the bidding view no longer changes.
    plate_->Init();
    // A plate still in its bidding phase would show 10 + 3 + 4 = 17 here, so any other text proves
    // the call was ignored.
    plate_->Set(10, false);
    EXPECT_NE(plate_->textCountBid->text(), "17");
}

TEST_F(TeamScoreTest, TricksOverBidUntilMetThenThePreviewScore) {
    plate_->SetState(true);
    Bids(2, 3);
    std::vector<std::tuple<int, int, int>> diffs;
    plate_->OnBidDiffUpdated.Add(
        [&](int d, int human, int team) { diffs.emplace_back(d, human, team); });
    int inits = 0;
    plate_->OnInit.Add([&] { ++inits; });
    plate_->Init();
    plate_->Init();  // a later Init adds no second subscription
    // OnInit is raised by every Init, unlike the seat subscriptions, which are made once.
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(plate_->textScore->text(), "0/5");
    EXPECT_TRUE(Shows(plate_->textScore));
    EXPECT_FALSE(plate_->usShine->activeSelf());

    // Drops the refreshes caused by the two Init calls, so the count below covers the tricks
    // alone.
    diffs.clear();
    Trick(*south_);
    Trick(*north_);
    Trick(*north_);
    EXPECT_EQ(plate_->textScore->text(), "3/5");
    ASSERT_EQ(diffs.size(), 3u);  // once per change: no doubled subscription
    // Three tricks against a team bid of 2 + 3 = 5 leave a difference of 2; the middle value is
    // South's own bid of 2.
    EXPECT_EQ(diffs.back(), std::make_tuple(2, 2, 5));
    EXPECT_EQ(plate_->_lastDiff, 2);

    // These two tricks bring the total to 5 of 5. The difference reaches 0 and the plate changes
    // from tricks over bid to the score view.
    Trick(*south_);
    Trick(*south_);
    EXPECT_TRUE(Shows(plate_->textCountBid));
    EXPECT_TRUE(plate_->usShine->activeSelf());
    EXPECT_EQ(plate_->textBid->text(), "Bid Met");
    const HandScorePreview expected =
        PreviewTeamHand(SeatHandResultOf(*south_->seat->Container()),
                        SeatHandResultOf(*north_->seat->Container()), std::nullopt, false);
    // The expected text below has a fixed plus sign, which only holds for a positive score.
    ASSERT_GT(expected.HandScore, 0);
    EXPECT_EQ(plate_->textCountBid->text(), "+" + std::to_string(expected.HandScore));
}

TEST_F(TeamScoreTest, BustedNilShowsAsPenaltyCaptionNotInTheNumber) {
    plate_->SetState(true);
    Bids(0, 4);
    plate_->Init();
    // With four more tricks from North the side has five against a team bid of 4, so the plate is
    // in its score view when the labels are read.
    Trick(*south_);  // the nil is busted
    for (int i = 0; i < 4; ++i)
        Trick(*north_);
    const HandScorePreview preview =
        PreviewTeamHand(SeatHandResultOf(*south_->seat->Container()),
                        SeatHandResultOf(*north_->seat->Container()), std::nullopt, false);
    // Fixes the penalty at -100 first, since the caption checked below spells that number out.
    ASSERT_EQ(preview.NilScore, -100);
    EXPECT_EQ(plate_->textBid->text(), "-100 Penalty");
    // Subtracting the negative penalty takes it back out of the total: a hand score of -60 would
    // be shown as -60 + 100 = +40.
    const int shown = preview.HandScore - preview.NilScore;
    EXPECT_EQ(plate_->textCountBid->text(), (shown > 0 ? "+" : "") + std::to_string(shown));
}

TEST_F(TeamScoreTest, DecreaseBidLowersTheHighestBidOnce) {
    plate_->SetState(true);
    // With both bids at zero there is nothing to lower, and neither may drop to -1.
    Bids(0, 0);
    plate_->Init();
    plate_->DecreaseBid();
    EXPECT_EQ(south_->seat->Container()->PlayerBid, 0);
    EXPECT_EQ(north_->seat->Container()->PlayerBid, 0);

    Bids(3, 3);
    plate_->Init();
    // On a 3 and 3 tie only the seat listed first in players loses one, so the team bid goes from
    // 6 to 5.
    plate_->DecreaseBid();
    EXPECT_EQ(south_->seat->Container()->PlayerBid, 2);  // first among equals
    EXPECT_EQ(north_->seat->Container()->PlayerBid, 3);
    EXPECT_EQ(plate_->textScore->text(), "0/5");  // refreshed through the seat's notice
}

TEST_F(TeamScoreTest, PlateStopsListeningWhenDestroyed) {
    plate_->SetState(true);
    Bids(1, 1);
    plate_->Init();
    int diffs = 0;
    plate_->OnBidDiffUpdated.Add([&](int, int, int) { ++diffs; });
    platform::Object::Destroy(plate_->gameObject());
    // Gives the destruction time to finish. From here plate_ points to a destroyed object, so the
    // test looks only at its own counter.
    RunFrames(2);
    Trick(*south_);  // must not reach the destroyed plate
    EXPECT_EQ(diffs, 0);
}

}  // namespace
}  // namespace engine
