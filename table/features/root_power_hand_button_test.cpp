/*
 * Checks the power-hand offer with fake ads, a fake calendar clock and stored preferences, so that
 * its routes can be opened and closed one by one. UsedBefore puts the storage into the state after
 * an earlier use, and UsTotal supplies a scored game through the hooks. The tests then call
 * CanShow or tap and finish the ad, and read back the counter, the shown ads, the log and the
 * events.
 */
#include "table/features/root_power_hand_button.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/spades.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "table/features/power_hand_storage.h"
#include "table/table_test_support.h"

namespace table {
namespace {

using Clock = std::chrono::system_clock;

class PowerHandTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The storage settings are static and outlive a test, so they are restored both here and
        // in TearDown.
        PowerHandStorage::RestoreDefaults();
        PowerHandStorage::TimerInterval = 120;
        auto clock = std::make_unique<platform::FakeCalendarClock>(Clock::now());
        // Clocks owns the clock after the move below. This raw pointer lets a test advance the
        // time and must not be used once TearDown has reset the clocks.
        clock_ = clock.get();
        platform::Clocks::SetCalendar(std::move(clock));
        ads_.interstitialReady = false;  // no interstitial gets in the way
        ads_.Attach();
        foundation::GameEventsLogger::ClearLogged();
        button_ = RootPowerHandButton::Create(canvasRoot, glm::vec2(0.0f));
        button_->ads = services::AdsProvider::Port();
        button_->hooks = hooks;
    }
    void TearDown() override {
        platform::Clocks::Reset();
        PowerHandStorage::RestoreDefaults();
        PanelTest::TearDown();
    }

    // The state after one earlier use `secondsAgo` seconds ago, with `used` uses counted.
    void UsedBefore(int used, double secondsAgo) {
        // Without the flag the first cooldown test would pass whatever the time and interval say.
        PowerHandStorage::SetIsFirstLaunch(true);
        PowerHandStorage::SetUsedCount(used);
        // The cast is explicit because chrono doesn't turn floating-point seconds into whole ticks
        // by itself.
        PowerHandStorage::SetLastTimePowerHandUsed(
            clock_->Now() -
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secondsAgo)));
    }

    // A running game whose team US has a scored hand with this total.
    void UsTotal(int total) {
        // A second call builds another game and points the hook at it, so the newest total is the
        // one that counts.
        auto* spades =
            platform::GameObject::Create("Spades", nullptr, true)->AddComponent<engine::Spades>();
        engine::Team::Stats stats;
        stats.TotalScore = total;
        spades->GetData() = GameWith({stats}, {engine::Team::Stats{}});
        // The hook can outlive the game object; through the weak reference it then answers null
        // and not a dangling pointer.
        platform::WeakRef<engine::Spades> game(spades);
        hooks->gameData = [game]() -> const engine::SpadesData* {
            return game ? &game->GetData() : nullptr;
        };
    }

    services::testing::FakeAdsManager ads_;
    platform::FakeCalendarClock* clock_ = nullptr;
    RootPowerHandButton* button_ = nullptr;
};

TEST_F(PowerHandTest, FreshInstallPassesTheFirstTestAndResetsTheCounter) {
    // A leftover count of 3 makes the reset visible, as an unset counter could not.
    platform::PlayerPrefs::SetInt(PowerHandStorage::UsedCountKey, 3);
    EXPECT_TRUE(button_->CanShow());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PowerHandStorage::IsFirstLaunchKey, 0), 1);
    EXPECT_EQ(PowerHandStorage::UsedCount(), 0);
    // From now on the cooldown rules apply: never used, so it passes.
    EXPECT_TRUE(RootPowerHandButton::IsCooldownPassed());
}

TEST_F(PowerHandTest, OfferFollowsHighRewardScoreCooldownThenCounter) {
    struct Case {
        const char* what;
        bool extra;
        bool rewarded;
        int used;
        double secondsAgo;
        int interval;
        bool expected;
        // The counter after CanShow: a passed cooldown brings it to 0, and the other outcomes
        // leave it as it was.
        int usedAfter;
    };
    // In the 90 s rows 30 s remain, so the counter and the ad decide: one use counted with an ad
    // ready passes, while no ad, or two uses counted, fails. The 120 s row tests the exact
    // boundary. The rows with 1e6 s show that -1 is handled apart, since any positive elapsed time
    // would pass a plain comparison with it.
    const Case cases[] = {
        {"high reward beats everything", true, false, 5, 10.0, -1, true, 5},
        {"90 s of 120, uses left, ad ready", false, true, 1, 90.0, 120, true, 1},
        {"90 s of 120, uses left, no ad", false, false, 1, 90.0, 120, false, 1},
        {"90 s of 120, out of uses", false, true, 2, 90.0, 120, false, 2},
        {"cooldown passed resets the counter", false, false, 2, 120.0, 120, true, 0},
        {"interval 0 always passes", false, false, 2, 1.0, 0, true, 0},
        {"interval -1 never passes", false, false, 0, 1e6, -1, false, 0},
        {"interval -1 rests on the counter", false, true, 1, 1e6, -1, true, 1},
    };
    for (const Case& c : cases) {
        ads_.extraReady = c.extra;
        ads_.rewardedReady = c.rewarded;
        PowerHandStorage::TimerInterval = c.interval;
        // Set again for each row, because the row before may have reset the counter.
        UsedBefore(c.used, c.secondsAgo);
        EXPECT_EQ(button_->CanShow(), c.expected) << c.what;
        EXPECT_EQ(PowerHandStorage::UsedCount(), c.usedAfter) << c.what;
    }
}

TEST_F(PowerHandTest, TeamCloseToWinIsOfferedWithoutAnyAd) {
    PowerHandStorage::TimerInterval = -1;
    // Two uses and an interval of -1 close the counter and cooldown routes, so only the score can
    // open the offer.
    UsedBefore(2, 0.0);
    UsTotal(400);  // match score 500
    EXPECT_TRUE(button_->IsCloseToWin());
    EXPECT_TRUE(button_->CanShow());
    // The threshold is 500 - 100 = 400, so 400 is just enough and 399 is one point short.
    UsTotal(399);
    EXPECT_FALSE(button_->IsCloseToWin());
}

TEST_F(PowerHandTest, UnreadableLastUseCountsAsNeverUsed) {
    // With the flag set, the pass at the end has to come from the unreadable time and not from the
    // first test.
    PowerHandStorage::SetIsFirstLaunch(true);
    platform::PlayerPrefs::SetString(PowerHandStorage::LastTimePowerHandUsedKey, "yesterday");
    EXPECT_EQ(PowerHandStorage::LastTimePowerHandUsed(), PowerHandStorage::TimePoint::min());
    EXPECT_TRUE(RootPowerHandButton::IsCooldownPassed());
}

TEST_F(PowerHandTest, StandardUseCountsAndTheLastUseHidesTheOffer) {
    // With -1 the cooldown can't reset the counter, so this use takes it from 1 to 2 and ends the
    // offer.
    PowerHandStorage::TimerInterval = -1;
    UsedBefore(1, 0.0);
    ads_.rewardedReady = true;
    int over = 0;
    ASSERT_TRUE(button_->TryInit([&over] { ++over; }));
    ASSERT_TRUE(button_->TryInit([&over] { ++over; }));  // asked twice: still one handler
    EXPECT_TRUE(button_->IsShown());

    button_->adsChangeButton->Press();
    ASSERT_EQ(ads_.shownSources, std::vector<int>{RootPowerHandButton::kRewardedSourceId});
    EXPECT_EQ(PowerHandStorage::UsedCount(), 1);  // nothing before the ad completes
    // Separates the tap from the reward: the time stored at the end must be that of the finished
    // ad, 30 s after the tap.
    clock_->AdvanceSeconds(30.0);
    ads_.FinishAd();

    EXPECT_EQ(PowerHandStorage::UsedCount(), 2);
    EXPECT_FALSE(button_->IsShown());
    // Two callbacks were handed over, but the second replaced the first, so the end of the offer
    // is reported once.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("power_hands"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetString(PowerHandStorage::LastTimePowerHandUsedKey, ""),
              platform::CalendarClock::FormatInvariant(clock_->Now()));
}

TEST_F(PowerHandTest, HighRewardUseAfterTheCooldownLeavesTheCounterAtZero) {
    UsedBefore(1, 500.0);
    ads_.extraReady = true;
    ASSERT_TRUE(button_->TryInit({}));
    button_->adsChangeButton->Press();
    // The fake lists the high-reward ad as -1; a standard one would appear as 7.
    ASSERT_EQ(ads_.shownSources, std::vector<int>{-1});
    ads_.FinishAd();
    // TryInit passed on the high-reward route without touching the counter, so it was still 1 at
    // the tap. The reset to 0 comes from PowerHand.
    EXPECT_EQ(PowerHandStorage::UsedCount(), 0);
    EXPECT_TRUE(button_->IsShown());  // the high-reward ad still counts as ready
}

TEST_F(PowerHandTest, StandardUseAfterTheCooldownCountsBeforeTheOfferIsTestedAgain) {
    UsedBefore(1, 500.0);
    ads_.rewardedReady = true;
    ASSERT_TRUE(button_->TryInit({}));
    button_->adsChangeButton->Press();
    ASSERT_EQ(ads_.shownSources, std::vector<int>{RootPowerHandButton::kRewardedSourceId});
    // Capture starts after TryInit, whose own passed cooldown also resets the counter, so that
    // write stays out of the list.
    platform::ScopedLogCapture log;
    ads_.FinishAd();
    // The standard use counts one; the offer's own test then finds the cooldown passed.
    std::vector<std::string> writes;
    for (const auto& line : log.lines())
        if (line.text.find("[PowerHandStorage] SET:") != std::string::npos)
            writes.push_back(line.text.substr(line.text.find("SET:")));
    // The final 0 alone would not show that the use was counted; the order of the two writes does.
    EXPECT_EQ(writes, (std::vector<std::string>{"SET: 1", "SET: 0"}));
    EXPECT_EQ(PowerHandStorage::UsedCount(), 0);
}

TEST_F(PowerHandTest, TapWithNoAdReadyOnlyAsksForALoad) {
    ASSERT_TRUE(button_->TryInit({}));  // the first test ever passes without an ad
    button_->adsChangeButton->Press();
    EXPECT_TRUE(ads_.shownSources.empty());
    EXPECT_EQ(ads_.RewardedLoadRequests(), 1);
    EXPECT_FALSE(ads_.HasPendingAd());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("power_hands"), 0);
    button_->Deinit();
    EXPECT_FALSE(button_->IsShown());
    // With an ad ready, a handler left behind would start one, so the empty list shows that Deinit
    // detached it.
    ads_.rewardedReady = true;
    button_->adsChangeButton->onClick().Invoke();  // no handler after Deinit
    EXPECT_TRUE(ads_.shownSources.empty());
}

}  // namespace
}  // namespace table
