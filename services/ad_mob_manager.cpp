/*
 * Runs the ad layer from start to teardown. Init builds one service per ad format, subscribes to
 * the rewarded service's events and starts the SDK; the SDK's answer then triggers the first
 * interstitial and rewarded loads. After that, queries and requests are passed to the matching
 * service. While there are no services, availability queries answer false and load requests do
 * nothing. Rewarded events are raised again on the manager's own events, so subscribers never deal
 * with the service itself.
 */
#include "services/ad_mob_manager.h"

#include "foundation/firebase_initializer.h"
#include "platform/ads_sdk.h"
#include "platform/log.h"
#include "services/banner_ad_service.h"
#include "services/interstitial_ad_service.h"
#include "services/rewarded_ad_service.h"

namespace services {

// A default that can be replaced until Init runs, which is when the services receive the pointer.
AdMobManager::AdMobManager()
    : config(std::make_shared<const AdMobConfig>(AdMobConfig::GameAsset())) {}

// The flag is cleared before the teardown, so an SDK answer arriving from here on is ignored. If
// OnDestroy has already run, the second teardown finds null pointers and does nothing.
AdMobManager::~AdMobManager() {
    *alive_ = false;
    DestroyServices();
}

void AdMobManager::OnDestroy() {
    DestroyServices();
}

// Works in three steps: unsubscribe, so that nothing raised during teardown comes back here; let
// each service end its own work; then free them. isInitialized_ is left as it is.
void AdMobManager::DestroyServices() {
    if (_rewardedService) {
        _rewardedService->OnRewardedVideoAvailableToShow.Remove(
            this, &AdMobManager::HandleRewardedAvailable);
        _rewardedService->OnRewardedShown.Remove(this, &AdMobManager::HandleRewardedShown);
        _rewardedService->OnRewardedClosed.Remove(this, &AdMobManager::HandleRewardedClosed);
    }
    if (_bannerService) _bannerService->Destroy();
    if (_interstitialService) _interstitialService->Destroy();
    if (_rewardedService) _rewardedService->Destroy();
    _bannerService.reset();
    _interstitialService.reset();
    _rewardedService.reset();
}

void AdMobManager::Init() {
    platform::Log::Info("START INIT admob");
    InitSdk();
}

// The callback runs as soon as the start has been requested, without waiting for the SDK's answer.
// It also runs when the config is missing or the layer had already started, so two calls give two
// callbacks.
void AdMobManager::Init(std::function<void()> initializedCallback) {
    Init();
    if (initializedCallback) initializedCallback();
}

void AdMobManager::InitSdk() {
    platform::Log::Info("*** ADMOB AD MANAGER InitSdk ***");
    // A second start would replace the services and subscribe the handlers again.
    if (isInitialized_) {
        platform::Log::Info("AdMob SDK already initialized");
        return;
    }
    // isInitialized_ stays false here, so Init can be called again once a config has been set.
    if (!config) {
        platform::Log::Error("AdMobConfig is not assigned!");
        return;
    }
    // The services share the config and use this object as the host for their timed waits, so they
    // must not outlive it.
    _bannerService = std::make_unique<BannerAdService>(config, this);
    _interstitialService = std::make_unique<InterstitialAdService>(config, this);
    _rewardedService = std::make_unique<RewardedAdService>(config, this);
    // Means that the services exist; the loads begin later, in OnSdkInitialized.
    isInitialized_ = true;

    _rewardedService->OnRewardedVideoAvailableToShow.Add(this,
                                                         &AdMobManager::HandleRewardedAvailable);
    _rewardedService->OnRewardedShown.Add(this, &AdMobManager::HandleRewardedShown);
    _rewardedService->OnRewardedClosed.Add(this, &AdMobManager::HandleRewardedClosed);

    // Set before the SDK starts, so that ad events reach the services on the thread the engine
    // runs on.
    platform::AdsSdk::SetRaiseAdEventsOnMainThread(true);
    // Privacy flags of the mediation partners; the game asks the player nothing.
    platform::AdsSdk::SetPartnerPrivacy(kConsentPartner, "user_consent", true);
    // This flag has the opposite sense: false means no opt-out, which agrees with the consents set
    // to true around it.
    platform::AdsSdk::SetPartnerPrivacy(kConsentPartner, "do_not_sell", false);
    platform::AdsSdk::SetPartnerPrivacy(kMetadataPartner, "gdpr.consent", true);
    platform::AdsSdk::SetPartnerPrivacy(kMetadataPartner, "privacy.consent", true);

    // The callback may outlive this object, so it must not use this unchecked. The lock fails once
    // the manager is gone, and the value is already false while its destructor runs.
    std::weak_ptr<bool> alive = alive_;
    platform::AdsSdk::Initialize([this, alive](const platform::InitializationStatus& status) {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) OnSdkInitialized(status);
    });
}

void AdMobManager::OnSdkInitialized(const platform::InitializationStatus& status) {
    // An adapter that is not ready is just logged; the loads below start anyway.
    for (const auto& [name, adapter] : status.adapterStatusMap) {
        if (adapter.state == platform::AdapterStatus::State::NotReady)
            platform::Log::Info("Adapter: " + name + " not ready.");
        else
            platform::Log::Info("Adapter: " + name + " is initialized.");
    }
    // OnDestroy frees the services but leaves alive_ true, so the answer can still arrive when
    // there is nothing to load into.
    if (!_interstitialService || !_rewardedService) return;
    // The banner is left out: it is requested when it is first shown.
    _interstitialService->Load();
    _rewardedService->LoadRewardedAd();
    _rewardedService->LoadExtraRewardedAd();
    // The config's delay is passed as the default for the lookup.
    _interstitialService->SetInterDelay(foundation::FirebaseInitializer::Get(
        "inter_delay_time", config->DefaultInterSecondsDelay()));
    platform::Log::Info("AdMob SDK Initialized");
}

platform::RoutineHandle AdMobManager::StartRoutine(platform::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void AdMobManager::StopRoutine(platform::RoutineHandle& handle) {
    StopCoroutine(handle);
}

// This and the next two handlers pass a service event on to the manager's own event, which exists
// before Init and stays after the services are freed.
void AdMobManager::HandleRewardedAvailable() {
    if (rewardedAvailable_.HasListeners()) rewardedAvailable_.Raise();
}
void AdMobManager::HandleRewardedShown() {
    if (rewardedShown_.HasListeners()) rewardedShown_.Raise();
}
void AdMobManager::HandleRewardedClosed() {
    if (rewardedClose_.HasListeners()) rewardedClose_.Raise();
}

bool AdMobManager::ShownBanner() const {
    return _bannerService != nullptr && _bannerService->isShown();
}

void AdMobManager::ShowBanner() {
    // A banner that counts as shown is not shown again, even if its ad is still loading or has
    // failed.
    if (_bannerService && !_bannerService->isShown()) _bannerService->Show();
}

void AdMobManager::HideBanner() {
    if (_bannerService) _bannerService->Hide();
}

bool AdMobManager::IsInterstitialAvailable() {
    return _interstitialService != nullptr && _interstitialService->IsAvailable();
}

void AdMobManager::ShowInterstitialAd(const std::string& /*placement*/,
                                      std::function<void()> OnClose) {
    // With a service, running OnClose becomes the service's task. Without one it runs at once
    // below, so a game waiting for the ad to close can go on.
    if (_interstitialService) {
        _interstitialService->Show(std::move(OnClose));
        return;
    }
    if (OnClose) OnClose();
}

// Also true when the high-reward ad alone is ready, because ShowRewarded can fall back to it.
bool AdMobManager::IsRewardedVideoAvailable() {
    return _rewardedService != nullptr && _rewardedService->IsAvailable();
}

void AdMobManager::ShowRewarded(int sourceId, std::function<void()> OnFinish,
                                std::function<void()> onRewardedVideoNotAvailable,
                                std::function<void()> /*OnCanceled*/) {
    // Both callbacks are moved into the service, which decides which one to run and when.
    if (_rewardedService)
        _rewardedService->ShowRewarded(sourceId, std::move(OnFinish),
                                       std::move(onRewardedVideoNotAvailable));
}

bool AdMobManager::IsExtraRewardedAvailable() {
    return _rewardedService != nullptr && _rewardedService->IsExtraRewardedAvailable();
}

void AdMobManager::ShowExtraRewardedAd(std::function<void()> onFinish,
                                       std::function<void()> onNotAvailable) {
    if (_rewardedService)
        _rewardedService->ShowExtraRewardedAd(std::move(onFinish), std::move(onNotAvailable));
}

void AdMobManager::LoadExtraRewarded() {
    if (_rewardedService) _rewardedService->LoadExtraRewardedAd();
}

void AdMobManager::LoadInterstitial() {
    if (_interstitialService) _interstitialService->Load();
}

void AdMobManager::LoadRewarded() {
    if (_rewardedService) _rewardedService->LoadRewardedAd();
}

}  // namespace services
