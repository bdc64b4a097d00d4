#pragma once

#include <string>

namespace services {

// The ad layer's settings: the ad units (live and test) and its timings.
class AdMobConfig {
public:
    bool isDev = false;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string highInterstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string highRewardAdUnitId;
    std::string testBannerAdUnitId;
    std::string testInterstitialAdUnitId;
    std::string testHighInterstitialAdUnitId;
    std::string testRewardedAdUnitId;
    std::string testHighRewardAdUnitId;
    float retryLoadDelay = 30.0f;
    float advertisementExpiredDurationSeconds = 2700.0f;
    int defaultInterSecondsDelay = 60;
    float expireCheckDelay = 1.0f;

    // The game's own settings: the ads are the offline SDK's test ads.
    static AdMobConfig GameAsset();

    // The test unit of each role when isDev is set, else the live one.
    const std::string& BannerAdUnitId() const {
        return isDev ? testBannerAdUnitId : bannerAdUnitId;
    }
    const std::string& InterstitialAdUnitId() const {
        return isDev ? testInterstitialAdUnitId : interstitialAdUnitId;
    }
    const std::string& HighInterstitialAdUnitId() const {
        return isDev ? testHighInterstitialAdUnitId : highInterstitialAdUnitId;
    }
    const std::string& RewardedAdUnitId() const {
        return isDev ? testRewardedAdUnitId : rewardedAdUnitId;
    }
    const std::string& HighRewardAdUnitId() const {
        return isDev ? testHighRewardAdUnitId : highRewardAdUnitId;
    }
    float RetryLoadDelay() const { return retryLoadDelay; }
    float AdvertisementExpiredDurationSeconds() const {
        return advertisementExpiredDurationSeconds;
    }
    int DefaultInterSecondsDelay() const { return defaultInterSecondsDelay; }
    float ExpireCheckDelay() const { return expireCheckDelay; }
    bool IsDev() const { return isDev; }
};

}  // namespace services
