#include "services/ad_mob_config.h"

#include "platform/ads_sdk.h"

namespace services {

AdMobConfig AdMobConfig::GameAsset() {
    AdMobConfig config;
    // No live network exists for this game; the live units stay empty, so turning isDev off
    // makes every load fail (and retry) rather than reach an unknown unit.
    config.isDev = true;
    config.testBannerAdUnitId = platform::AdsSdk::kTestBannerId;
    config.testInterstitialAdUnitId = platform::AdsSdk::kTestInterstitialId;
    config.testHighInterstitialAdUnitId = platform::AdsSdk::kTestHighInterstitialId;
    config.testRewardedAdUnitId = platform::AdsSdk::kTestRewardedId;
    config.testHighRewardAdUnitId = platform::AdsSdk::kTestHighRewardedId;
    return config;
}

}  // namespace services
