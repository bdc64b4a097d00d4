/*
 * Drives the ad layer against the offline SDK: a test sets the SDK's no-fill or fail-next-show
 * switches, starts the manager, runs frames until the loads answer, then checks which ads are on
 * offer, how often units were requested and which callbacks ran. Frames move load answers and
 * retries, while the fake calendar moves ad age and the show delay, so a test has to move the
 * clock its rule depends on. A parameterized suite destroys the facade or the manager while an ad
 * is on screen and closes the ad afterwards. The revenue tracker's source lookup is tested last,
 * without the fixture.
 */
#include "services/ad_mob_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/testing_data_folder.h"
#include "platform/ads_sdk.h"
#include "platform/analytics_log.h"
#include "platform/cloud_analytics.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "services/ad_revenue_tracker.h"
#include "services/ads_provider.h"
#include "services/banner_ad_service.h"
#include "services/interstitial_ad_service.h"
#include "services/rewarded_ad_service.h"

namespace services {
namespace {

using platform::AdsSdk;

// The layer on the offline SDK, driven by frames (the SDK answers after its load delay) and by
// a fake local clock (load times, show delays, expiry).
class AdLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        AdsSdk::Reset();
        folder_.emplace();
        platform::CloudAnalytics::SetAnalyticsCollectionEnabled(true);
        auto clock = std::make_unique<platform::FakeCalendarClock>(
            platform::CalendarClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        // Ownership moves to Clocks on the next line; this plain pointer is kept to move the time
        // and is good until Clocks::Reset() in TearDown.
        clock_ = clock.get();
        platform::Clocks::SetCalendar(std::move(clock));
        manager = AdMobManager::Instance();
    }
    void TearDown() override {
        AdsSdk::Reset();
        // The engine is reset while the fake clock and the data folder are still in place, so
        // objects destroyed here can still use both.
        platform::Engine::Instance().Reset();
        platform::Clocks::Reset();
        folder_.reset();
    }
    // The SDK started and the first loads answered.
    void Start(int delay = 0) {
        // A private copy of the asset, so that the changed delay stays in this test. It must be
        // set before Init(), which makes no services without a config.
        auto config = std::make_shared<AdMobConfig>(AdMobConfig::GameAsset());
        config->defaultInterSecondsDelay = delay;
        manager->config = config;
        manager->Init();
        Seconds(0.8);
    }
    static void Seconds(double seconds) {
        // Adding 0.999 rounds a part frame up and leaves whole counts alone: 0.6 s stays 36
        // frames, 0.02 s (1.2 frames) becomes 2.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.999); ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    // Moves the calendar only. No frame runs, so work the layer does on a timer needs a Seconds()
    // call afterwards.
    void Advance(double seconds) { clock_->AdvanceSeconds(seconds); }
    // Taps the shown ad's close button once it works.
    static void CloseShownAd(double wait) {
        // The wait must outlast the time the button is locked. ASSERT_NE leaves only this helper,
        // so on a failure the calling test carries on.
        Seconds(wait);
        platform::FullScreenAd* ad = AdsSdk::ShowingAd();
        ASSERT_NE(ad, nullptr);
        ad->overlay()->Find("Card/AdCloseButton")->GetComponent<platform::Button>()->Press();
    }
    InterstitialAdService& inter() { return *manager->interstitialService(); }
    RewardedAdService& rewarded() { return *manager->rewardedService(); }
    static std::string Analytics() {
        std::ifstream in(platform::AnalyticsLog::Path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    AdMobManager* manager = nullptr;
    platform::FakeCalendarClock* clock_ = nullptr;

private:
    std::optional<engine::TestingDataFolder> folder_;
};

// No frame runs here, so both Init callbacks and the interstitial continuation must come before
// the calls return; a game waiting on them would otherwise hang.
TEST_F(AdLayerTest, MissingConfigKeepsNoServicesAndInitStillCallsBack) {
    manager->config = nullptr;
    int called = 0;
    manager->Init([&] { ++called; });
    manager->Init([&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsRewardedVideoAvailable());
    EXPECT_FALSE(manager->ShownBanner());
    int closed = 0;
    manager->ShowInterstitialAd("round_ended", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

// The getters choose by isDev at each call, so one config object answers with the test unit first
// and with the live one after the flag changes.
TEST_F(AdLayerTest, DevUsesTestUnitsAndLiveUsesLiveOnes) {
    AdMobConfig config = AdMobConfig::GameAsset();
    config.rewardedAdUnitId = "live/rewarded";
    EXPECT_EQ(config.RewardedAdUnitId(), AdsSdk::kTestRewardedId);
    config.isDev = false;
    EXPECT_EQ(config.RewardedAdUnitId(), "live/rewarded");
    EXPECT_EQ(config.BannerAdUnitId(), "");
}

TEST_F(AdLayerTest, StartLoadsEveryFormatHighFloorFirst) {
    Start();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighInterstitialId), 1);
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestInterstitialId), 0);
    EXPECT_TRUE(inter().IsHighInterstitialAvailable());
    EXPECT_TRUE(rewarded().IsRewardedAvailable());
    EXPECT_TRUE(rewarded().IsExtraRewardedAvailable());
    // Start() put 0 in the config, yet 60 applies. That is why tests that open an interstitial
    // advance the calendar by 61 s first.
    EXPECT_EQ(inter().interDelay(), 60);  // "inter_delay_time" default
    EXPECT_EQ(AdsSdk::PartnerPrivacy(AdMobManager::kMetadataPartner, "gdpr.consent"), true);
    EXPECT_EQ(AdsSdk::PartnerPrivacy(AdMobManager::kConsentPartner, "do_not_sell"), false);
}

TEST_F(AdLayerTest, InterstitialFallsBackToDefaultThenRetriesHighFloorLater) {
    AdsSdk::SetNoFill(AdsSdk::kTestHighInterstitialId, true);
    AdsSdk::SetNoFill(AdsSdk::kTestInterstitialId, true);
    Start();
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestInterstitialId), 1);  // at once after high
    // Together with the 0.8 s in Start() this is 29.8 s of frames, so a retry 30 s after the
    // failure cannot be due yet. The no-fill is lifted just before it falls due.
    Seconds(29.0);
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighInterstitialId), 1);
    AdsSdk::SetNoFill(AdsSdk::kTestHighInterstitialId, false);
    Seconds(2.0);  // the retry after 30 s of game time
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighInterstitialId), 2);
    EXPECT_TRUE(inter().IsHighInterstitialAvailable());
    EXPECT_FALSE(inter().isLoadingAd());
}

TEST_F(AdLayerTest, ShowRulesAndContinuationExactlyOnce) {
    Start(60);
    int closes = 0;
    // The calendar has not moved since Start(), so 0 s have passed and the show is refused; the
    // caller still gets its continuation at once.
    inter().Show([&] { ++closes; });  // 60 s or less since the service was made
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(AdsSdk::ShowingAd(), nullptr);

    Advance(61.0);
    AdsSdk::SetFailNextShow(true);
    inter().Show([&] { ++closes; });  // fails to open: continuation once, reload
    EXPECT_EQ(closes, 2);
    Seconds(0.6);
    EXPECT_TRUE(inter().IsAvailable());

    // Another 61 s put the delay behind us whether or not the failed show restarted it. The
    // failure switch covers one show, so the next one opens without clearing it.
    Advance(61.0);
    int later = 0;
    inter().Show([&] { ++later; });
    EXPECT_EQ(later, 0);
    CloseShownAd(1.1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(closes, 2);  // the failed show's continuation did not run again
    // The close handler added for a show must be gone after the close, or old continuations would
    // pile up and run again with the next ad.
    EXPECT_EQ(inter().OnInterstitialClosed.Count(), 0);
}

TEST_F(AdLayerTest, NoInterstitialLoadedStartsALoadAndContinues) {
    AdsSdk::SetNoFill(AdsSdk::kTestHighInterstitialId, true);
    AdsSdk::SetNoFill(AdsSdk::kTestInterstitialId, true);
    Start();
    Seconds(31.0);
    // Start-up made the first request and the retry the second, so `before` is 2 and Show() makes
    // it 3.
    const int before = AdsSdk::LoadRequests(AdsSdk::kTestHighInterstitialId);
    Seconds(0.6);  // the retry's answer came back
    int closes = 0;
    inter().Show([&] { ++closes; });
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighInterstitialId), before + 1);
}

TEST_F(AdLayerTest, ReloadAfterExpiryTriesTheHighFloorUnitFirst) {
    AdsSdk::SetNoFill(AdsSdk::kTestHighInterstitialId, true);
    Start();
    Seconds(0.6);  // the default unit's answer
    EXPECT_TRUE(inter().IsDefaultInterstitialAvailable());
    AdsSdk::SetNoFill(AdsSdk::kTestHighInterstitialId, false);
    // At 2700 s (45 minutes) a loaded ad counts as expired. Only the calendar moves here; the
    // slots are emptied by the timed check that the next frames run.
    Advance(2700.0);
    Seconds(1.1);  // expiry test: both slots emptied, high-floor requested
    Seconds(0.6);
    EXPECT_TRUE(inter().IsHighInterstitialAvailable());
    EXPECT_FALSE(inter().IsDefaultInterstitialAvailable());
    Advance(61.0);
    inter().Show({});
    ASSERT_NE(AdsSdk::ShowingAd(), nullptr);
    EXPECT_EQ(AdsSdk::ShowingAd()->adUnitId(), AdsSdk::kTestHighInterstitialId);
}

TEST_F(AdLayerTest, ExpiredAdsAreNotOfferedAndAreReloaded) {
    Start();
    Advance(2700.0);
    // No frame has run since the calendar moved, so these getters must judge the ad's age
    // themselves and not wait for the timed check.
    EXPECT_FALSE(inter().IsAvailable());
    EXPECT_FALSE(rewarded().IsRewardedAvailable());
    EXPECT_FALSE(rewarded().IsExtraRewardedAvailable());
    Seconds(1.1);
    // Regular expiry empties both rewarded slots but reloads only the regular ad; the
    // high-reward ad comes back with the next show request that finds nothing.
    Seconds(0.6);
    EXPECT_TRUE(inter().IsAvailable());
    EXPECT_TRUE(rewarded().IsRewardedAvailable());
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighRewardedId), 1);
    EXPECT_FALSE(manager->IsExtraRewardedAvailable());
}

TEST_F(AdLayerTest, RewardedFallsBackToTheHighRewardAdAndCompletesOnClose) {
    AdsSdk::SetNoFill(AdsSdk::kTestRewardedId, true);
    Start();
    // The regular slot is empty, but the manager's query also counts the high-reward ad, which is
    // the one ShowRewarded() then opens.
    EXPECT_FALSE(rewarded().IsRewardedAvailable());
    EXPECT_TRUE(manager->IsRewardedVideoAvailable());
    int finished = 0;
    manager->ShowRewarded(5, [&] { ++finished; }, {}, {});
    ASSERT_NE(AdsSdk::ShowingAd(), nullptr);
    EXPECT_EQ(AdsSdk::ShowingAd()->adUnitId(), AdsSdk::kTestHighRewardedId);
    int earned = 0;
    manager->OnRewardedShown().Add([&] { ++earned; });
    // Close() skips the button and its countdown, so no reward is earned. One completion without a
    // reward event shows that completion hangs on the close.
    AdsSdk::ShowingAd()->Close();  // closed before the reward: still completes
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(earned, 0);
}

TEST_F(AdLayerTest, RewardedWithNothingReadyLoadsBothAndNeverCompletes) {
    AdsSdk::SetNoFill(AdsSdk::kTestRewardedId, true);
    AdsSdk::SetNoFill(AdsSdk::kTestHighRewardedId, true);
    Start();
    int finished = 0, missing = 0;
    manager->ShowRewarded(
        9, [&] { ++finished; }, [&] { ++missing; }, {});
    // The third argument runs at once when nothing is ready. Each unit was requested once by
    // Start() and once by this show, which makes 2.
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestRewardedId), 2);
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestHighRewardedId), 2);
    Seconds(31.0);  // the per-kind retries
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestRewardedId), 4);
    EXPECT_EQ(finished, 0);
}

TEST_F(AdLayerTest, FailedOpenDropsItsWaiterAndTheNextAdCompletesOnce) {
    Start();
    int first = 0, second = 0;
    AdsSdk::SetFailNextShow(true);
    manager->ShowRewarded(8, [&] { ++first; }, {}, {});
    Seconds(0.6);
    manager->ShowRewarded(8, [&] { ++second; }, {}, {});
    int earned = 0;
    manager->OnRewardedShown().Add([&] { ++earned; });
    CloseShownAd(5.2);  // the countdown earns the reward first
    EXPECT_EQ(earned, 1);
    // A waiter left over from the failed show would run at this close and make `first` 1.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdLayerTest, BannerShowsOnceLoadsAndSkipsWhileLoading) {
    Start();
    BannerAdService& banner = *manager->bannerService();
    manager->ShowBanner();
    // ShownBanner() tells that the banner was asked for, not that it can be seen.
    EXPECT_TRUE(manager->ShownBanner());  // before any ad has loaded
    EXPECT_TRUE(banner.isLoading());
    banner.Show();  // logged skip
    Seconds(0.6);
    EXPECT_FALSE(banner.isLoading());
    ASSERT_NE(banner.bannerView(), nullptr);
    EXPECT_TRUE(banner.bannerView()->IsVisible());
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestBannerId), 1);
    manager->HideBanner();
    EXPECT_FALSE(banner.bannerView()->IsVisible());
    manager->ShowBanner();  // the same view again, no new load
    EXPECT_TRUE(banner.bannerView()->IsVisible());
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestBannerId), 1);
}

// The shown state comes from the request and outlasts a failed load, so the second ShowBanner()
// starts nothing. The third, after HideBanner(), reuses the view, and three calls leave one load
// request.
TEST_F(AdLayerTest, FailedBannerStaysShownUntilHidden) {
    AdsSdk::SetNoFill(AdsSdk::kTestBannerId, true);
    Start();
    manager->ShowBanner();
    Seconds(0.6);
    EXPECT_TRUE(manager->ShownBanner());
    manager->ShowBanner();
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestBannerId), 1);
    manager->HideBanner();
    manager->ShowBanner();
    EXPECT_EQ(AdsSdk::LoadRequests(AdsSdk::kTestBannerId), 1);  // shows the view, no reload
}

TEST_F(AdLayerTest, PaidImpressionSendsTheRevenueEvent) {
    Start();
    Advance(61.0);
    inter().Show({});
    // Read with the ad still open and no frame run since Show(), so the event must be written
    // while the ad opens.
    const std::string log = Analytics();
    EXPECT_NE(log.find("\"name\":\"brimlake_impression\""), std::string::npos) << log;
    // The pieces are looked for one by one, so the order of the parameters is free, while each
    // piece ties a name to its type and value.
    for (const char* part :
         {"\"ad_platform\",\"type\":\"string\",\"value\":\"admob\"",
          "\"ad_source\",\"type\":\"string\",\"value\":\"Test Ads\"",
          "\"ad_format\",\"type\":\"string\",\"value\":\"interstitial\"",
          "\"ad_unit_name\",\"type\":\"string\",\"value\":\"test/interstitial-high\"",
          "\"value\",\"type\":\"double\",\"value\":0.0012",
          "\"currency\",\"type\":\"string\",\"value\":\"USD\""})
        EXPECT_NE(log.find(part), std::string::npos) << part << "\n" << log;
}

// An ad on screen outlives the parts that asked for it: the SDK keeps it until the player closes
// it, and the ad layer or the facade may go first. Closing it then runs nothing of the part that
// went. When the facade goes, the caller's interstitial continuation still runs, since the game
// waits on it; when the ad layer goes, the waiters it kept go with it (only at the end of a run).
struct OwnerGoes {
    // Becomes the end of the test name, so it must be unique and use letters, digits and
    // underscores only.
    const char* name;
    enum class Wait { Interstitial, Rewarded } wait;
    bool facadeGoes;  // else the ad layer goes
};

class OwnerGoneTest : public AdLayerTest, public ::testing::WithParamInterface<OwnerGoes> {};

TEST_P(OwnerGoneTest, NothingRunsOnIt) {
    using Wait = OwnerGoes::Wait;
    const OwnerGoes& c = GetParam();
    Start();
    AdsProvider* facade = AdsProvider::Instance();
    // Attached without AdsProvider::Init(), so the facade's cooldown is still its first 30 s. The
    // 61 s below pass both that and the layer's 60 s.
    facade->AttachAdsManager(manager);
    Advance(61.0);  // past the facade's cooldown and the layer's delay
    int completions = 0;
    const auto done = [&completions] { ++completions; };
    if (c.wait == Wait::Rewarded)
        AdsProvider::RunRewarded(7, done);
    else
        AdsProvider::RunInterstitial("round_ended", done);
    ASSERT_NE(AdsSdk::ShowingAd(), nullptr);

    // The pointer destroyed here must not be used again; `manager` is touched below only in the
    // case where the facade went.
    if (c.facadeGoes)
        platform::Object::DestroyImmediate(facade);
    else
        platform::Object::DestroyImmediate(manager);
    const std::string unit =
        c.wait == Wait::Rewarded ? AdsSdk::kTestRewardedId : AdsSdk::kTestHighInterstitialId;
    // Counted after the destruction and before the close, so a load started by the close would
    // show as a difference.
    const int loads = AdsSdk::LoadRequests(unit);
    // By then the one that went has been freed.
    CloseShownAd(c.wait == Wait::Rewarded ? platform::FullScreenAd::kRewardedCountdown + 0.2 : 1.1);
    Seconds(0.1);

    if (c.facadeGoes) {
        EXPECT_FALSE(manager->ShownBanner()) << "the facade that went showed the banner again";
        // The interstitial continuation travels inside the callback given to the layer; the
        // rewarded one is a member of the facade and went with it.
        EXPECT_EQ(completions, c.wait == Wait::Interstitial ? 1 : 0);
    } else {
        EXPECT_EQ(AdsSdk::LoadRequests(unit), loads) << "the layer that went asked for an ad";
    }
}

// Both kinds of ad are crossed with both owners. A full test name is, for example,
// AdOnScreen/OwnerGoneTest.NothingRunsOnIt/rewarded_layer.
INSTANTIATE_TEST_SUITE_P(
    AdOnScreen, OwnerGoneTest,
    ::testing::Values(OwnerGoes{"interstitial_facade", OwnerGoes::Wait::Interstitial, true},
                      OwnerGoes{"rewarded_facade", OwnerGoes::Wait::Rewarded, true},
                      OwnerGoes{"interstitial_layer", OwnerGoes::Wait::Interstitial, false},
                      OwnerGoes{"rewarded_layer", OwnerGoes::Wait::Rewarded, false}),
    [](const ::testing::TestParamInfo<OwnerGoes>& info) { return std::string(info.param.name); });

TEST(AdRevenueTrackerTest, AdSourceFallsBackToAdapterClassThenUnknown) {
    platform::ResponseInfo info;
    info.mediationAdapterClassName = "Mediation";
    info.loadedAdapterResponseInfo = platform::AdapterResponseInfo{"", "Adapter"};
    // The adapter's own class name, "Adapter", is passed over in favour of the mediation class.
    EXPECT_EQ(AdRevenueTracker::AdSource(&info), "Mediation");
    info.loadedAdapterResponseInfo->adSourceName = "Source";
    EXPECT_EQ(AdRevenueTracker::AdSource(&info), "Source");
    info.loadedAdapterResponseInfo.reset();
    info.mediationAdapterClassName.clear();
    EXPECT_EQ(AdRevenueTracker::AdSource(&info), "unknown");
    EXPECT_EQ(AdRevenueTracker::AdSource(nullptr), "unknown");
}

}  // namespace
}  // namespace services
