#pragma once

#include <functional>
#include <string>

#include "platform/event.h"

namespace services {

// The ad layer the ads facade drives. AdMobManager is the game's one; tests attach a fake with
// AdsProvider::AttachAdsManager.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // The layer's banner counts as shown.
    virtual bool ShownBanner() const = 0;

    // A rewarded ad (regular or high-reward) finished loading.
    virtual platform::Event<>& OnRewardedVideoAvailableToShow() = 0;
    // The SDK reported the reward earned.
    virtual platform::Event<>& OnRewardedShown() = 0;
    // A rewarded ad closed.
    virtual platform::Event<>& OnRewardedClose() = 0;

    // Starts the layer; calls `initializedCallback` (may be empty) before returning.
    virtual void Init(std::function<void()> initializedCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialAvailable() = 0;
    // `OnClose` (may be empty) runs exactly once: at once when the layer declines, else when the
    // ad closes or fails to open.
    virtual void ShowInterstitialAd(const std::string& placement,
                                    std::function<void()> OnClose) = 0;

    // A regular or a high-reward rewarded ad can be shown now.
    virtual bool IsRewardedVideoAvailable() = 0;
    // `OnFinish` runs once, when the shown ad closes; `OnCanceled` is not used.
    virtual void ShowRewarded(int sourceId, std::function<void()> OnFinish,
                              std::function<void()> onRewardedVideoNotAvailable,
                              std::function<void()> OnCanceled) = 0;
    virtual bool IsExtraRewardedAvailable() = 0;
    virtual void ShowExtraRewardedAd(std::function<void()> onFinish,
                                     std::function<void()> onNotAvailable) = 0;
    virtual void LoadExtraRewarded() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
};

}  // namespace services
