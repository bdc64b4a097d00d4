/*
 * Stands between game code and the ad layer: static calls find the living instance, which decides
 * whether an ad may open, hides the banner, hands the request to the attached layer and, once the
 * layer calls back, runs the caller's completion and shows the banner again. Callbacks given to
 * the layer hold a weak reference, since an ad can close after the facade has gone. An
 * interstitial request ends in its continuation whether or not an ad opened, while a rewarded
 * request with nothing ready drops its completion and asks for a load. Init() or
 * AttachAdsManager() has to supply the layer first.
 */
#include "services/ads_provider.h"

#include <chrono>
#include <exception>

#include "platform/log.h"
#include "platform/weak_ref.h"
#include "services/ad_mob_manager.h"

namespace services {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// A completion that throws a std::exception is logged here, so the steps after it, such as showing
// the banner again, still run. Other exception types pass through.
void RunSafely(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[AdsProvider] ") + what + " failed: " + e.what());
    }
}

}  // namespace

// The first cooldown counts from construction, so no interstitial opens right after start-up.
AdsProvider::AdsProvider() : timeFromLastInter(platform::Clocks::Calendar().Now()) {}

// ---- static entry points -------------------------------------------------------------------

void AdsProvider::RunInterstitial(const std::string& placement, std::function<void()> onCompleted) {
    AdsProvider* self = Existing();
    if (self == nullptr || self->currentAdsManager_ == nullptr) {
        RunSafely(onCompleted, "interstitial completion");
        return;
    }
    self->Interstitial(placement, std::move(onCompleted));
}

void AdsProvider::RunRewarded(int sourceID, std::function<void()> onCompleted) {
    if (AdsProvider* self = Existing()) self->Rewarded(sourceID, std::move(onCompleted));
}

void AdsProvider::RunExtraRewarded(std::function<void()> onCompleted) {
    if (AdsProvider* self = Existing()) self->ExtraRewarded(std::move(onCompleted));
}

bool AdsProvider::IsRewardedReady() {
    AdsProvider* self = Existing();
    return self != nullptr && self->currentAdsManager_ != nullptr &&
           self->currentAdsManager_->IsRewardedVideoAvailable();
}

bool AdsProvider::IsExtraRewardedReady() {
    AdsProvider* self = Existing();
    return self != nullptr && self->currentAdsManager_ != nullptr &&
           self->currentAdsManager_->IsExtraRewardedAvailable();
}

void AdsProvider::ShowBanner() {
    if (AdsProvider* self = Existing()) self->BannerShow();
}

void AdsProvider::HideBanner() {
    if (AdsProvider* self = Existing()) self->BannerHide();
}

std::shared_ptr<const foundation::AdsPort> AdsProvider::Port() {
    // The calls go to whichever facade lives at the time, so one port serves every table.
    static const std::shared_ptr<const foundation::AdsPort> port = [] {
        auto made = std::make_shared<foundation::AdsPort>();
        made->isRewardedReady = &AdsProvider::IsRewardedReady;
        made->isExtraRewardedReady = &AdsProvider::IsExtraRewardedReady;
        made->runRewarded = &AdsProvider::RunRewarded;
        made->runExtraRewarded = &AdsProvider::RunExtraRewarded;
        made->runInterstitial = &AdsProvider::RunInterstitial;
        return made;
    }();
    return port;
}

// Shared by successive facades: a handler stays until it is removed, even after the instance that
// raised the event has gone.
platform::Event<>& AdsProvider::OnRewardedLoaded() {
    static platform::Event<> event;
    return event;
}

// ---- the instance --------------------------------------------------------------------------

void AdsProvider::Init() {
    AttachAdsManager(AdMobManager::Instance());
    // The layer is attached again on each call, but once it has answered the rest is skipped.
    // Otherwise a later Init() would put a cooldown already down to 60 s back to 100 s.
    if (isInit_ || currentAdsManager_ == nullptr) return;
    platform::WeakRef<AdsProvider> self(this);
    currentAdsManager_->Init([self] {
        if (AdsProvider* facade = self.Get()) facade->InitializedCallback();
    });
    _interCooldown = 100.0f;
    _nextInterCooldown = 60.0f;
}

void AdsProvider::AttachAdsManager(IAdsManager* manager) {
    // The old subscription goes first, so attaching the same layer twice still relays each event
    // once, and a null manager leaves no relay.
    DetachRelay();
    currentAdsManager_ = manager;
    if (manager != nullptr)
        rewardRelay_ = manager->OnRewardedVideoAvailableToShow().Subscribe(
            this, &AdsProvider::OnRewardAvailableToShow);
}

void AdsProvider::DetachRelay() {
    rewardRelay_.Reset();
}

void AdsProvider::OnDestroy() {
    // The layer may outlive the facade (it is a singleton of its own); leave no dangling relay.
    DetachRelay();
    currentAdsManager_ = nullptr;
}

void AdsProvider::InitializedCallback() {
    isInit_ = true;
    OnAppProviderInit.Raise();
}

void AdsProvider::OnRewardAvailableToShow() {
    if (OnRewardedLoaded().HasListeners()) OnRewardedLoaded().Raise();
}

void AdsProvider::Interstitial(const std::string& placement, std::function<void()> onCompleted) {
    const bool ready = currentAdsManager_->IsInterstitialAvailable();
    const double elapsed =
        std::chrono::duration<double>(platform::Clocks::Calendar().Now() - timeFromLastInter)
            .count();
    // Strictly more is needed: with a cooldown of 100 s, 100.0 s is still cooling and 100.5 s is
    // not.
    const bool cooling = !(elapsed > _interCooldown);
    if (!cooling && ready) {
        // The first cooldown is used up at the hand-over, even when the layer then declines to
        // show.
        _interCooldown = _nextInterCooldown;
        // Done before the call to the layer, which may call back at once: hiding afterwards would
        // undo the BannerShow() in EndRunInter().
        BannerHide();
        // The layer calls back exactly once, possibly before this returns, and possibly after
        // this facade has gone: the caller still gets its continuation.
        platform::WeakRef<AdsProvider> self(this);
        currentAdsManager_->ShowInterstitialAd(
            placement, [self, onCompleted = std::move(onCompleted)] {
                if (AdsProvider* facade = self.Get())
                    facade->EndRunInter(onCompleted);
                else
                    RunSafely(onCompleted, "interstitial completion");
            });
        return;
    }
    platform::Log::Info(std::string("Interstitial not started: isInterstitialReady = ") +
                        Bool(ready) + " isCooldown = " + Bool(cooling));
    if (cooling) platform::Log::Info("Inter cooldown = ");
    RunSafely(onCompleted, "interstitial completion");
    // The completion may have detached the layer, so the pointer is tested again.
    if (currentAdsManager_ != nullptr) currentAdsManager_->LoadInterstitial();
}

void AdsProvider::EndRunInter(const std::function<void()>& onCompleted) {
    // The cooldown runs from the close. The time is taken before the completion runs, so a
    // completion that asks for another interstitial finds it cooling down.
    timeFromLastInter = platform::Clocks::Calendar().Now();
    RunSafely(onCompleted, "interstitial completion");
    BannerShow();
}

void AdsProvider::Rewarded(int sourceID, std::function<void()> onCompleted) {
    if (currentAdsManager_ == nullptr) return;
    if (currentAdsManager_->IsRewardedVideoAvailable()) {
        // Stored before the show, in case the layer calls back before ShowRewarded() returns.
        // ExtraRewarded() uses the same single slot, so a later accepted request replaces the
        // completion.
        _onRewardedCompleted = std::move(onCompleted);
        BannerHide();
        currentAdsManager_->ShowRewarded(sourceID, EndRunRewardedLater(), {}, {});
        return;
    }
    currentAdsManager_->LoadRewarded();
}

void AdsProvider::ExtraRewarded(std::function<void()> onCompleted) {
    if (currentAdsManager_ == nullptr) return;
    if (currentAdsManager_->IsExtraRewardedAvailable()) {
        _onRewardedCompleted = std::move(onCompleted);
        BannerHide();
        currentAdsManager_->ShowExtraRewardedAd(EndRunRewardedLater(), {});
        return;
    }
    currentAdsManager_->LoadExtraRewarded();
}

std::function<void()> AdsProvider::EndRunRewardedLater() {
    // The completion is kept here: with this facade gone, the closed ad grants nothing.
    platform::WeakRef<AdsProvider> self(this);
    return [self] {
        if (AdsProvider* facade = self.Get()) facade->EndRunRewarded();
    };
}

void AdsProvider::EndRunRewarded() {
    // Taken out first: the completion may start the next rewarded request.
    std::function<void()> completed = std::move(_onRewardedCompleted);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly; a
    // second callback then completes nothing.
    _onRewardedCompleted = nullptr;
    RunSafely(completed, "rewarded completion");
    BannerShow();
}

// Asking ShownBanner() first turns repeated calls into one call to the layer.
void AdsProvider::BannerShow() {
    if (currentAdsManager_ != nullptr && !currentAdsManager_->ShownBanner())
        currentAdsManager_->ShowBanner();
}

void AdsProvider::BannerHide() {
    if (currentAdsManager_ != nullptr && currentAdsManager_->ShownBanner())
        currentAdsManager_->HideBanner();
}

}  // namespace services
