/*
 * Plays the save-nil offer through a real panel, a human seat rig and a fake ads manager. SetUp
 * wires the panel to the seat and records each outcome; FirstTrickOfANil then puts the seat in the
 * state that opens the offer. The tests advance time past the 0.3 second pop-in, the countdown and
 * the 0.3 second shrink, and check the outcome and its moment.
 */
#include "table/features/save_nil_panel_view.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "table/features/save_nil_storage.h"
#include "table/table_test_support.h"

namespace table {
namespace {

// The player's seat bid nil and has just taken its first trick, with the real panel.
class SaveNilTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // These settings are static and shared by the whole test program, so TearDown puts them
        // back.
        SaveNilStorage::IsEnabled = true;
        SaveNilStorage::SaveNilDurationSeconds = 10;
        rig_ = std::make_unique<engine::SeatRig<engine::Human>>(engine::PlayerPosition::South);
        rig_->seat->Init(0, engine::PlayerData{}, nullptr);
        panel_ = SaveNilPanelView::Create(canvasRoot, glm::vec2(0.0f));
        panel_->ads = services::AdsProvider::Port();
        // Read through a lambda, so a test can still switch the feature off after SetUp.
        panel_->SetEnabledSource([] { return SaveNilStorage::IsEnabled; });
        rig_->seat->saveNilPanelView = panel_;
        panel_->OnSaveNilUsed.Add([this](bool saved) {
            outcomes_.push_back(saved);
            // Keeps the panel's scale at the moment of the outcome, which shows whether it came
            // before or after the shrink.
            scaleAtOutcome_ = panel_->transform()->localScale().x;
        });
        ads_.interstitialReady = false;  // no interstitial gets in the way
        ads_.Attach();
        ads_.rewardedReady = true;
        foundation::GameEventsLogger::ClearLogged();
    }
    void TearDown() override {
        // The seat points at the panel, so the rig goes before the base fixture is torn down.
        rig_.reset();
        SaveNilStorage::IsEnabled = false;
        SaveNilStorage::SaveNilDurationSeconds = 10;
        PanelTest::TearDown();
    }

    // Sets the container fields directly and lets UpdateBidView notice a nil bid with one trick
    // taken.
    void FirstTrickOfANil() {
        engine::LogicContainer* c = rig_->seat->Container();
        c->PlayerBid = 0;
        c->IsBidMade = true;
        c->Tricks = 1;
        rig_->seat->UpdateBidView();
    }
    bool PanelUp() const { return panel_->gameObject()->activeSelf(); }
    float Fill() const { return panel_->timerSliderImage->fillAmount(); }

    services::testing::FakeAdsManager ads_;
    std::unique_ptr<engine::SeatRig<engine::Human>> rig_;
    SaveNilPanelView* panel_ = nullptr;
    std::vector<bool> outcomes_;
    // A value no panel scale takes here, so it reads as no outcome yet.
    float scaleAtOutcome_ = -1.0f;
};

TEST_F(SaveNilTest, RunningOutFailsTheNilBeforeThePanelShrinks) {
    SaveNilStorage::SaveNilDurationSeconds = 2;
    FirstTrickOfANil();
    ASSERT_TRUE(PanelUp());
    Seconds(0.35);  // popped in
    EXPECT_TRUE(panel_->IsCountingDown());
    Seconds(1.0);
    // 1.35 seconds have passed, 0.3 of them pop-in, so about 1.05 of 2 are counted: a fill near
    // 0.475, inside the tolerance.
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);  // about a second of two counted
    EXPECT_TRUE(outcomes_.empty());
    // Brings the count to about 2.15 of 2 seconds, so the time is up but the 0.3 second shrink is
    // not yet over.
    Seconds(1.1);
    ASSERT_EQ(outcomes_, std::vector<bool>{false});
    // Full scale proves that the outcome was raised before the closing tween moved the panel.
    EXPECT_FLOAT_EQ(scaleAtOutcome_, 1.0f);
    EXPECT_EQ(rig_->seat->Container()->PlayerBid, 0);
    EXPECT_TRUE(rig_->nil->gameObject()->activeSelf());  // the busted nil shows
    EXPECT_EQ(rig_->nil->color(), engine::Player::kNilRed);
    Seconds(0.4);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(outcomes_.size(), 1u);
}

TEST_F(SaveNilTest, SaveStopsTheBarAndTurnsTheNilIntoOneOnceClosed) {
    FirstTrickOfANil();
    // About 0.7 seconds of the 10 are counted after the pop-in, so the bar is partly drained when
    // Save is pressed.
    Seconds(1.0);
    panel_->saveButton->Press();
    ASSERT_EQ(ads_.shownSources, std::vector<int>{SaveNilPanelView::kRewardedSourceId});
    EXPECT_FALSE(panel_->IsCountingDown());
    const float stopped = Fill();
    EXPECT_LT(stopped, 1.0f);
    Seconds(12.0);  // the ad takes its time: no time-out meanwhile
    EXPECT_FLOAT_EQ(Fill(), stopped);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_TRUE(PanelUp());

    ads_.FinishAd();
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("save_nil"), 1);
    EXPECT_TRUE(outcomes_.empty());  // only once the panel has shrunk
    Seconds(0.35);
    ASSERT_EQ(outcomes_, std::vector<bool>{true});
    EXPECT_FALSE(PanelUp());
    // The listening seat has turned the nil into a bid of 1 and reopened the bid.
    EXPECT_EQ(rig_->seat->Container()->PlayerBid, 1);
    EXPECT_FALSE(rig_->seat->Container()->IsBidMade);
}

TEST_F(SaveNilTest, ASaveTappedDuringThePopInEndsInTheSaveAlone) {
    FirstTrickOfANil();
    // At 0.1 seconds the countdown does not exist yet, so the tap has nothing to stop. The pop-in
    // completes during the ad, and its own check must keep the countdown from starting.
    Seconds(0.1);  // still popping in
    panel_->saveButton->Press();
    Seconds(12.0);  // an ad longer than the countdown
    EXPECT_FALSE(panel_->IsCountingDown());
    EXPECT_TRUE(outcomes_.empty()) << "the countdown must not start after the tap";
    ads_.FinishAd();
    Seconds(0.35);
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
    EXPECT_EQ(rig_->seat->Container()->PlayerBid, 1);
}

TEST_F(SaveNilTest, NoAdReadyStillStopsTheBarAndNothingElse) {
    ads_.rewardedReady = false;
    FirstTrickOfANil();
    Seconds(0.5);
    panel_->saveButton->Press();
    EXPECT_TRUE(ads_.shownSources.empty());
    // The tap asks for a rewarded ad to be loaded instead of showing one.
    EXPECT_EQ(ads_.RewardedLoadRequests(), 1);
    EXPECT_FALSE(panel_->IsCountingDown());
    // Longer than the whole 10 second countdown, so a bar still running would have produced an
    // outcome.
    Seconds(11.0);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_TRUE(PanelUp());
}

TEST_F(SaveNilTest, ZeroSecondsTimesOutOnTheFirstFrame) {
    SaveNilStorage::SaveNilDurationSeconds = 0;
    FirstTrickOfANil();
    Seconds(0.3);  // pop-in
    // The countdown starts when the pop-in completes; the extra frames cover the rounding of 0.3
    // seconds to whole frames.
    Frames(2);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
}

TEST_F(SaveNilTest, SwitchedOffNeverShows) {
    SaveNilStorage::IsEnabled = false;
    FirstTrickOfANil();
    Seconds(1.0);
    EXPECT_FALSE(PanelUp());
}

}  // namespace
}  // namespace table
