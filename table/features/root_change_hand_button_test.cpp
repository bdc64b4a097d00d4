/*
 * Drives the change-hand offer through fake ads: the rounds played open the offer, taps start ads,
 * and the tests read back the button's state, the shown ads and the logged events. No game runs
 * behind the panel, so a finished ad leads to the branch of ChangeHand that puts the button back,
 * not to OnRedealt.
 */
#include "table/features/root_change_hand_button.h"

#include <gtest/gtest.h>

#include "engine/player_log_history.h"
#include "engine/stats_manager.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "table/features/change_hand_storage.h"
#include "table/table_test_support.h"

namespace table {
namespace {

class ChangeHandTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ChangeHandStorage::StartShowRound = 1;
        ads_.interstitialReady = false;  // no interstitial gets in the way
        ads_.Attach();
        ads_.rewardedReady = true;
        foundation::GameEventsLogger::ClearLogged();
        button_ = RootChangeHandButton::Create(canvasRoot, glm::vec2(0.0f));
        button_->ads = services::AdsProvider::Port();
    }

    services::testing::FakeAdsManager ads_;
    RootChangeHandButton* button_ = nullptr;
};

TEST_F(ChangeHandTest, OfferedFromTheStartRoundWithOneHandlerAndOneAdPerChange) {
    button_->TryInit();
    EXPECT_FALSE(button_->IsShown());  // no hand played yet

    engine::StatsManager::PlayerLogHistory().RoundsPlayed = 1;
    // Repeated calls must still leave one handler, which the count of ten ads for ten taps relies
    // on.
    for (int i = 0; i < 3; ++i)
        button_->TryInit();
    ASSERT_TRUE(button_->IsShown());
    // Ten changes in one bid, one ad each; the use count limits nothing.
    ChangeHandStorage::UseCount = 1;
    for (int i = 0; i < 10; ++i) {
        button_->TryInit();
        button_->adsChangeButton->Press();
        ads_.FinishAd();
    }
    EXPECT_EQ(ads_.shownSources.size(), 10u);
    EXPECT_EQ(ads_.shownSources.front(), RootChangeHandButton::kRewardedSourceId);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("change_hands"), 10);
    EXPECT_TRUE(button_->IsShown());  // no game to re-deal here: the offer comes back

    button_->Deinit();
    // Raises the click event directly on the hidden button; a count that stays at 10 shows that
    // Deinit dropped the handler.
    button_->adsChangeButton->onClick().Invoke();
    EXPECT_EQ(ads_.shownSources.size(), 10u);
}

TEST_F(ChangeHandTest, NoAdReadyChangesNothing) {
    engine::StatsManager::PlayerLogHistory().RoundsPlayed = 1;
    ads_.rewardedReady = false;
    button_->TryInit();
    button_->adsChangeButton->Press();
    EXPECT_TRUE(ads_.shownSources.empty());
    // The tap still asks once for an ad to load, but no reward runs, so nothing is tracked.
    EXPECT_EQ(ads_.RewardedLoadRequests(), 1);
    EXPECT_TRUE(button_->IsShown());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("change_hands"), 0);
}

}  // namespace
}  // namespace table
