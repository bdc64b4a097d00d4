#pragma once

#include <memory>
#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"
#include "services/ad_mob_config.h"
#include "services/base_ad_service.h"
#include "services/i_ads_manager.h"

namespace platform {
struct InitializationStatus;
}

namespace services {

class BannerAdService;
class InterstitialAdService;
class RewardedAdService;

// The start-up module "Admob" and the ad layer: starts the advertising SDK, owns one service per
// ad format, answers the facade's availability queries and forwards its requests. Ready once
// its services exist.
class AdMobManager : public foundation::Singleton<AdMobManager>,
                     public foundation::IEssentialService,
                     public IAdsManager,
                     public IRoutineHost {
public:
    AdMobManager();
    ~AdMobManager() override;

    // Scene data: the layer's settings (the game's own by default). Null: the layer keeps no
    // services.
    std::shared_ptr<const AdMobConfig> config;

    // IEssentialService.
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Admob"; }
    void Init() override;

    // IRoutineHost: the services' waits run on this component.
    platform::RoutineHandle StartRoutine(platform::Routine routine) override;
    void StopRoutine(platform::RoutineHandle& handle) override;

    // IAdsManager.
    bool ShownBanner() const override;
    platform::Event<>& OnRewardedVideoAvailableToShow() override { return rewardedAvailable_; }
    platform::Event<>& OnRewardedShown() override { return rewardedShown_; }
    platform::Event<>& OnRewardedClose() override { return rewardedClose_; }
    void Init(std::function<void()> initializedCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitialAd(const std::string& placement, std::function<void()> OnClose) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewarded(int sourceId, std::function<void()> OnFinish,
                      std::function<void()> onRewardedVideoNotAvailable,
                      std::function<void()> OnCanceled) override;
    bool IsExtraRewardedAvailable() override;
    void ShowExtraRewardedAd(std::function<void()> onFinish,
                             std::function<void()> onNotAvailable) override;
    void LoadExtraRewarded() override;
    void LoadInterstitial() override;
    void LoadRewarded() override;

    BannerAdService* bannerService() const { return _bannerService.get(); }
    InterstitialAdService* interstitialService() const { return _interstitialService.get(); }
    RewardedAdService* rewardedService() const { return _rewardedService.get(); }

    // Partner names and keys of the privacy flags set at start.
    static constexpr const char* kConsentPartner = "AppLovin";
    static constexpr const char* kMetadataPartner = "UnityAds";

    void OnDestroy() override;

private:
    void InitSdk();
    void OnSdkInitialized(const platform::InitializationStatus& status);
    void HandleRewardedAvailable();
    void HandleRewardedShown();
    void HandleRewardedClosed();
    void DestroyServices();

    bool isInitialized_ = false;
    std::unique_ptr<BannerAdService> _bannerService;
    std::unique_ptr<InterstitialAdService> _interstitialService;
    std::unique_ptr<RewardedAdService> _rewardedService;
    platform::Event<> rewardedAvailable_;
    platform::Event<> rewardedShown_;
    platform::Event<> rewardedClose_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
