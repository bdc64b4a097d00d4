#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/ads_port.h"
#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"
#include "platform/event.h"
#include "platform/time.h"
#include "services/i_ads_manager.h"

namespace services {

// The one object through which the game asks for ads: the bottom banner, interstitials at named
// placements and rewarded ads for numbered features. It owns the interstitial cooldown and drives
// the ad layer (IAdsManager); it never talks to the advertising SDK itself. A start-up module
// ("AdsProvider") and a scene singleton kept for the whole run.
//
// The static entry points route to the live instance. With no instance, or no ad layer attached
// yet: the banner calls do nothing, the readiness queries answer false, an interstitial request
// runs its continuation at once and a rewarded request does nothing.
//
// Tests attach a fake layer with `AdsProvider::Instance()->AttachAdsManager(&fake)`.
class AdsProvider : public foundation::Singleton<AdsProvider>,
                    public foundation::IEssentialService {
public:
    AdsProvider();

    // `onCompleted` (may be empty) runs exactly once: at once when no ad is shown, else when the
    // ad closes or fails to open.
    static void RunInterstitial(const std::string& placement,
                                std::function<void()> onCompleted = {});
    // Shows a rewarded ad for feature `sourceID`; `onCompleted` runs once after the ad closes.
    // With no ad ready nothing shows, a load is asked for and `onCompleted` never runs, so
    // callers must never wait for it.
    static void RunRewarded(int sourceID, std::function<void()> onCompleted);
    // The same for the high-reward rewarded ad only.
    static void RunExtraRewarded(std::function<void()> onCompleted);
    static bool IsRewardedReady();
    static bool IsExtraRewardedReady();
    static void ShowBanner();
    static void HideBanner();
    // The calls above as one port for the parts below this layer (the table scene hands it out).
    static std::shared_ptr<const foundation::AdsPort> Port();
    // Raised each time the ad layer reports a rewarded ad loaded. Kept for the whole run, so
    // handlers may be added before the facade exists.
    static platform::Event<>& OnRewardedLoaded();

    // IEssentialService. The facade never reports itself ready: its drop time decides when the
    // modules it guards may start.
    bool IsInitialized() const override { return false; }
    std::string Name() const override { return "AdsProvider"; }
    // Attaches the AdMobManager layer and starts it; later calls only re-attach the relay.
    void Init() override;

    // Attaches `manager` (observed, not owned) as the ad layer and relays its rewarded-loaded
    // event; Init does this with the AdMobManager singleton.
    void AttachAdsManager(IAdsManager* manager);
    IAdsManager* currentAdsManager() const { return currentAdsManager_; }
    bool IsInit() const { return isInit_; }
    float interCooldown() const { return _interCooldown; }
    float nextInterCooldown() const { return _nextInterCooldown; }

    // Raised when the ad layer has answered Init.
    platform::Event<> OnAppProviderInit;

protected:
    void OnDestroy() override;

private:
    void Interstitial(const std::string& placement, std::function<void()> onCompleted);
    void EndRunInter(const std::function<void()>& onCompleted);
    void Rewarded(int sourceID, std::function<void()> onCompleted);
    void ExtraRewarded(std::function<void()> onCompleted);
    // What the layer calls when a rewarded ad closes; it does nothing once this facade has gone.
    std::function<void()> EndRunRewardedLater();
    void EndRunRewarded();
    void BannerShow();
    void BannerHide();
    void OnRewardAvailableToShow();
    void InitializedCallback();
    void DetachRelay();

    IAdsManager* currentAdsManager_ = nullptr;
    std::function<void()> _onRewardedCompleted;
    float _interCooldown = 30.0f;
    float _nextInterCooldown = 15.0f;
    platform::CalendarClock::TimePoint timeFromLastInter;
    bool isInit_ = false;
    platform::Subscription rewardRelay_;
};

}  // namespace services
