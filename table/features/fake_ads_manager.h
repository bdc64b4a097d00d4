#pragma once

// Tests: an ad layer whose rewarded ads are ready on demand and finish when the test says so.
#include <functional>
#include <string>
#include <vector>

#include "services/ads_provider.h"
#include "services/i_ads_manager.h"

namespace table::testing {

class FakeAdsManager : public services::IAdsManager {
public:
    bool rewardedReady = false;
    bool extraReady = false;
    std::vector<int> shownSources;  // rewarded ads shown, by source id (-1: high reward)
    int loadRequests = 0;

    // The shown ad closes: its completion runs.
    void FinishAd() {
        std::function<void()> finish = std::move(pending_);
        pending_ = nullptr;
        if (finish) finish();
    }
    bool HasPendingAd() const { return static_cast<bool>(pending_); }

    // Attaches itself to the ads facade (created on demand).
    void Attach() { services::AdsProvider::Instance()->AttachAdsManager(this); }

    bool ShownBanner() const override { return false; }
    platform::Event<>& OnRewardedVideoAvailableToShow() override { return available_; }
    platform::Event<>& OnRewardedShown() override { return shown_; }
    platform::Event<>& OnRewardedClose() override { return closed_; }
    void Init(std::function<void()> initializedCallback) override {
        if (initializedCallback) initializedCallback();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitialAd(const std::string&, std::function<void()> onClose) override {
        if (onClose) onClose();
    }
    bool IsRewardedVideoAvailable() override { return rewardedReady; }
    void ShowRewarded(int sourceId, std::function<void()> onFinish, std::function<void()>,
                      std::function<void()>) override {
        shownSources.push_back(sourceId);
        pending_ = std::move(onFinish);
    }
    bool IsExtraRewardedAvailable() override { return extraReady; }
    void ShowExtraRewardedAd(std::function<void()> onFinish, std::function<void()>) override {
        shownSources.push_back(-1);
        pending_ = std::move(onFinish);
    }
    void LoadExtraRewarded() override { ++loadRequests; }
    void LoadInterstitial() override {}
    void LoadRewarded() override { ++loadRequests; }

private:
    std::function<void()> pending_;
    platform::Event<> available_;
    platform::Event<> shown_;
    platform::Event<> closed_;
};

}  // namespace table::testing
