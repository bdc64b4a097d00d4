#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/event.h"
#include "services/base_ad_service.h"

namespace services {

// Keeps a regular and a high-reward ("extra") rewarded ad ready, each from its own unit, each
// reloaded after use, on failure and on expiry. A regular request falls back to the high-reward
// ad when only that one is ready.
class RewardedAdService : public BaseAdService {
public:
    RewardedAdService(std::shared_ptr<const AdMobConfig> config, IRoutineHost* host);
    ~RewardedAdService() override;

    // Regular ad only.
    void Load() override { LoadRewardedAd(); }
    // Either kind.
    bool IsAvailable() override { return IsRewardedAvailable() || IsExtraRewardedAvailable(); }
    void Destroy() override;

    bool IsRewardedAvailable();
    bool IsExtraRewardedAvailable();
    bool IsExtraRewardedExpired() const;
    // `onFinish` runs once, when the shown ad closes (reward earned or not); never when nothing
    // is shown or the ad fails to open.
    void ShowRewarded(int sourceId, std::function<void()> onFinish,
                      std::function<void()> onNotAvailable);
    void ShowExtraRewardedAd(std::function<void()> onFinish, std::function<void()> onNotAvailable);
    void LoadRewardedAd();
    void LoadExtraRewardedAd();

    // The placement name of a rewarded source id ("default" for an unknown id).
    static std::string PlacementName(int sourceId);

    platform::Event<> OnRewardedVideoAvailableToShow;
    platform::Event<> OnRewardedShown;
    platform::Event<> OnRewardedClosed;
    platform::Event<const platform::AdValue&> OnAdPaid;

protected:
    std::string ServiceName() const override { return "RewardedAdService"; }

private:
    void ShowRewardedAd(const std::shared_ptr<platform::RewardedAd>& ad,
                        std::function<void()> onFinish);
    void OnLoaded(bool extra, std::shared_ptr<platform::RewardedAd> ad,
                  std::optional<platform::AdError> error);
    void AttachHandlers(const std::shared_ptr<platform::RewardedAd>& ad, bool extra);
    void StopExtraExpirationCheck();
    platform::Routine ExtraExpirationRoutine();

    std::shared_ptr<platform::RewardedAd> _rewardedAd;
    std::shared_ptr<platform::RewardedAd> _extraRewardedAd;
    TimePoint _extraRewardedAdLoadTime = kNever;
    platform::RoutineHandle extraExpiration_;
    // The one-shot waiter for the ad being shown (0: none).
    platform::Event<>::Id waiter_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static const std::map<int, std::string> _placementMap;
};

}  // namespace services
