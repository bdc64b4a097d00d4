#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ads_provider.h"
#include "services/i_ads_manager.h"

namespace services::testing {

// An ad layer for tests: availability is set by hand and every request is recorded; shown ads
// keep their callbacks until the test closes them.
class FakeAdsManager : public IAdsManager {
public:
    bool banner = false;
    bool interstitialReady = true;
    bool rewardedReady = false;
    bool extraReady = false;
    // The layer answers an interstitial at once (as for its own delay).
    bool declineInterstitial = false;

    int inits = 0, bannerShows = 0, bannerHides = 0, interstitialShows = 0, interstitialLoads = 0,
        rewardedShows = 0, rewardedLoads = 0, extraShows = 0, extraLoads = 0;
    int lastSourceId = 0;
    std::vector<int> shownSources;  // rewarded ads shown, by source id (-1: high reward)
    std::function<void()> pendingClose;
    std::function<void()> pendingFinish;

    bool ShownBanner() const override { return banner; }
    platform::Event<>& OnRewardedVideoAvailableToShow() override { return available; }
    platform::Event<>& OnRewardedShown() override { return shown; }
    platform::Event<>& OnRewardedClose() override { return closed; }
    void Init(std::function<void()> initializedCallback) override {
        ++inits;
        if (initializedCallback) initializedCallback();
    }
    void ShowBanner() override {
        ++bannerShows;
        banner = true;
    }
    void HideBanner() override {
        ++bannerHides;
        banner = false;
    }
    bool IsInterstitialAvailable() override { return interstitialReady; }
    void ShowInterstitialAd(const std::string&, std::function<void()> OnClose) override {
        ++interstitialShows;
        if (declineInterstitial) {
            if (OnClose) OnClose();
            return;
        }
        pendingClose = std::move(OnClose);
    }
    bool IsRewardedVideoAvailable() override { return rewardedReady; }
    void ShowRewarded(int sourceId, std::function<void()> OnFinish, std::function<void()>,
                      std::function<void()>) override {
        ++rewardedShows;
        lastSourceId = sourceId;
        shownSources.push_back(sourceId);
        pendingFinish = std::move(OnFinish);
    }
    bool IsExtraRewardedAvailable() override { return extraReady; }
    void ShowExtraRewardedAd(std::function<void()> onFinish, std::function<void()>) override {
        ++extraShows;
        shownSources.push_back(-1);
        pendingFinish = std::move(onFinish);
    }
    void LoadExtraRewarded() override { ++extraLoads; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void LoadRewarded() override { ++rewardedLoads; }

    // Closes the shown ad (runs its callback once).
    void CloseInterstitial() {
        auto close = std::move(pendingClose);
        pendingClose = nullptr;
        if (close) close();
    }
    // The shown rewarded ad closes: its completion runs.
    void FinishAd() {
        auto finish = std::move(pendingFinish);
        pendingFinish = nullptr;
        if (finish) finish();
    }
    bool HasPendingAd() const { return static_cast<bool>(pendingFinish); }
    // Loads asked for, of either kind of rewarded ad.
    int RewardedLoadRequests() const { return rewardedLoads + extraLoads; }

    // Attaches itself to the ads facade (created on demand).
    void Attach() { AdsProvider::Instance()->AttachAdsManager(this); }

    platform::Event<> available, shown, closed;
};

}  // namespace services::testing
