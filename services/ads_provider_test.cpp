/*
 * Tests the facade's rules with a fake ad layer and a fake calendar, so cooldowns are stepped
 * through exactly and no real ad opens. A test flips the fake's readiness flags, makes a request
 * through the static entry points, ends the ad by hand and reads the fake's call counters. Cases
 * that start the facade must put the fake back after Init(), which attaches the real layer.
 */
#include "services/ads_provider.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "services/fake_ads_manager.h"

namespace services {
namespace {

using testing::FakeAdsManager;

class AdsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        auto clock = std::make_unique<platform::FakeCalendarClock>(
            platform::CalendarClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        clock_ = clock.get();
        platform::Clocks::SetCalendar(std::move(clock));
        // Fetched once the clock is in place, because the constructor takes the start of the
        // cooldown from it.
        provider = AdsProvider::Instance();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::Clocks::Reset();
    }
    // The facade after Init with the fake layer attached (cooldowns 100 then 60).
    void Started() {
        provider->AttachAdsManager(&layer);
        // Needed for the cooldowns, which it changes from 30 and 15 s to 100 and 60 s.
        provider->Init();  // attaches the real layer first; put the fake back
        provider->AttachAdsManager(&layer);
    }
    void Advance(double seconds) { clock_->AdvanceSeconds(seconds); }
    void Interstitial(int* completions) {
        AdsProvider::RunInterstitial("round_ended", [completions] { ++*completions; });
    }

    // A fixture member, so it is still alive when the engine reset in TearDown runs.
    FakeAdsManager layer;
    AdsProvider* provider = nullptr;
    platform::FakeCalendarClock* clock_ = nullptr;
};

TEST_F(AdsProviderTest, NoLayerMeansNoAdsAndAnImmediateContinuation) {
    int done = 0;
    AdsProvider::RunInterstitial("restart_game", [&] { ++done; });
    // An empty continuation must be accepted as well.
    AdsProvider::RunInterstitial("restart_game");
    EXPECT_EQ(done, 1);
    int rewarded = 0;
    AdsProvider::RunRewarded(5, [&] { ++rewarded; });
    AdsProvider::RunExtraRewarded([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(AdsProvider::IsRewardedReady());
    EXPECT_FALSE(AdsProvider::IsExtraRewardedReady());
    AdsProvider::ShowBanner();
    AdsProvider::HideBanner();
    // Nothing was kept for later: a layer attached now has been asked for nothing.
    provider->AttachAdsManager(&layer);
    EXPECT_EQ(layer.interstitialShows + layer.interstitialLoads + layer.rewardedShows +
                  layer.rewardedLoads + layer.extraShows + layer.extraLoads + layer.bannerShows,
              0);
}

TEST_F(AdsProviderTest, CooldownsOfOneHundredThenSixtySeconds) {
    Started();
    EXPECT_FLOAT_EQ(provider->interCooldown(), 100.0f);
    int done = 0;
    Advance(100.0);
    Interstitial(&done);  // exactly 100 s: still cooling down
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer.interstitialShows, 0);
    EXPECT_EQ(layer.interstitialLoads, 1);

    Advance(0.5);
    layer.banner = true;
    Interstitial(&done);
    EXPECT_EQ(layer.interstitialShows, 1);
    EXPECT_EQ(layer.bannerHides, 1);
    EXPECT_EQ(done, 1);  // waits for the close
    // These 30 s with the ad open must not count. Measured from the opening, the request 40 s
    // after the close would have 70 s behind it and be let through.
    Advance(30.0);
    layer.CloseInterstitial();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(layer.banner);  // given back after the ad

    // Sixty seconds counted from the close; a refused request does not restart the count.
    Advance(40.0);
    Interstitial(&done);
    Advance(20.0);
    Interstitial(&done);
    EXPECT_EQ(layer.interstitialShows, 1);
    // One refusal and one close made 2; the refusals at 40 s and at exactly 60 s add one each. The
    // request at 60.5 s passes.
    EXPECT_EQ(done, 4);
    Advance(0.5);
    Interstitial(&done);
    EXPECT_EQ(layer.interstitialShows, 2);
}

TEST_F(AdsProviderTest, DeclinedAndUnreadyRequestsRunTheContinuationOnce) {
    Started();
    Advance(101.0);
    layer.interstitialReady = false;
    int done = 0;
    Interstitial(&done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer.interstitialShows, 0);
    EXPECT_EQ(layer.interstitialLoads, 1);

    // A layer that declines for its own delay still counts as a request handed over.
    layer.interstitialReady = true;
    layer.declineInterstitial = true;
    Interstitial(&done);
    EXPECT_EQ(done, 2);
    // The declined show moved the facade on to its 60 s cooldown and restarted the count, so the
    // request 59 s later is refused.
    EXPECT_FLOAT_EQ(provider->interCooldown(), 60.0f);
    Advance(59.0);
    layer.declineInterstitial = false;
    Interstitial(&done);
    EXPECT_EQ(layer.interstitialShows, 1);  // refused by the facade: no new hand-over
    EXPECT_EQ(done, 3);
}

TEST_F(AdsProviderTest, RewardedRunsItsCompletionOnCloseOrAsksForALoad) {
    Started();
    int done = 0;
    AdsProvider::RunRewarded(8, [&] { ++done; });
    EXPECT_EQ(layer.rewardedShows, 0);
    EXPECT_EQ(layer.rewardedLoads, 1);
    EXPECT_EQ(done, 0);

    layer.rewardedReady = true;
    layer.banner = true;
    AdsProvider::RunRewarded(8, [&] { ++done; });
    EXPECT_EQ(layer.lastSourceId, 8);
    EXPECT_FALSE(layer.banner);
    layer.FinishAd();
    // The completion of the earlier request was dropped, not queued: had it been kept and run too,
    // `done` would be 2.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(layer.banner);

    AdsProvider::RunExtraRewarded([&] { ++done; });
    EXPECT_EQ(layer.extraLoads, 1);
    layer.extraReady = true;
    EXPECT_TRUE(AdsProvider::IsExtraRewardedReady());
    AdsProvider::RunExtraRewarded([&] { done += 10; });
    layer.FinishAd();
    // 1 from the regular ad plus 10 from the high-reward ad; the request that only asked for a
    // load adds nothing.
    EXPECT_EQ(done, 11);
}

TEST_F(AdsProviderTest, SecondInitKeepsOneRelayAndTheCooldowns) {
    Started();
    int loaded = 0;
    auto id = AdsProvider::OnRewardedLoaded().Add([&] { ++loaded; });
    Advance(101.0);
    int done = 0;
    Interstitial(&done);
    layer.CloseInterstitial();
    EXPECT_FLOAT_EQ(provider->interCooldown(), 60.0f);
    Started();
    EXPECT_FLOAT_EQ(provider->interCooldown(), 60.0f);
    EXPECT_TRUE(provider->IsInit());
    layer.available.Raise();
    // After several attachments one raise must arrive once; a higher count would mean that an old
    // subscription was left behind.
    EXPECT_EQ(loaded, 1);
    // The event is static and the handler captures a local, so it has to be removed before the
    // test ends.
    AdsProvider::OnRewardedLoaded().Remove(id);
}

TEST_F(AdsProviderTest, ShowBannerTwiceShowsItOnce) {
    Started();
    // The second call is stopped in the facade, which asks the layer whether the banner is already
    // shown.
    AdsProvider::ShowBanner();
    AdsProvider::ShowBanner();
    EXPECT_EQ(layer.bannerShows, 1);
    AdsProvider::HideBanner();
    AdsProvider::HideBanner();
    EXPECT_EQ(layer.bannerHides, 1);
}

}  // namespace
}  // namespace services
