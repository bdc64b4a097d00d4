/*
 * Loads, shows and replaces two independent rewarded ads, a regular one and an extra one. A load
 * reply goes to OnLoaded, which either schedules a retry or stores the ad, starts its expiry
 * tracking and attaches its handlers. ShowRewardedAd registers a waiter on OnRewardedClosed; the
 * ad's close handler raises that event and then requests the next ad of the same kind. The extra
 * ad has its own load time and expiry routine, while the regular one relies on the base class for
 * both.
 */
#include "services/rewarded_ad_service.h"

#include "platform/log.h"
#include "services/ad_revenue_tracker.h"

namespace services {

const std::map<int, std::string> RewardedAdService::_placementMap = {
    {1, "CONTINUE_GAME"}, {2, "X3_DIAMONDS_ON_POWER_UP"},
    {3, "FREE_DIAMONDS"}, {4, "CHANGER_HAND"},
    {5, "ADD_ADS_WIN"},   {6, "CLEAR_STATS"},
    {7, "POWER_HAND"},    {8, "CHANGE_BID"},
    {9, "SAVE_NIL"},
};

RewardedAdService::RewardedAdService(std::shared_ptr<const AdMobConfig> config, IRoutineHost* host)
    : BaseAdService(std::move(config), host) {}

// The flag drops first, so a load or reward callback arriving during or after the teardown returns
// before it touches this object.
RewardedAdService::~RewardedAdService() {
    *alive_ = false;
    Destroy();
}

std::string RewardedAdService::PlacementName(int sourceId) {
    const auto found = _placementMap.find(sourceId);
    return found == _placementMap.end() ? "default" : found->second;
}

bool RewardedAdService::IsRewardedAvailable() {
    return _rewardedAd != nullptr && _rewardedAd->CanShowAd() && !IsExpired();
}

// With nothing loaded yet there is no age to measure, so the answer is false; the null check in
// IsExtraRewardedAvailable rejects that case. An age equal to the limit already counts as expired.
bool RewardedAdService::IsExtraRewardedExpired() const {
    if (_extraRewardedAdLoadTime == kNever) return false;
    return SecondsSince(_extraRewardedAdLoadTime) >= config->AdvertisementExpiredDurationSeconds();
}

bool RewardedAdService::IsExtraRewardedAvailable() {
    return _extraRewardedAd != nullptr && _extraRewardedAd->CanShowAd() &&
           !IsExtraRewardedExpired();
}

// The source id does not influence which ad is chosen. When neither ad is ready, the caller is
// told first and then both kinds are requested.
void RewardedAdService::ShowRewarded(int /*sourceId*/, std::function<void()> onFinish,
                                     std::function<void()> onNotAvailable) {
    if (IsRewardedAvailable()) {
        ShowRewardedAd(_rewardedAd, std::move(onFinish));
    } else if (IsExtraRewardedAvailable()) {
        platform::Log::Info(
            "ShowRewardedAd(): extra reward video will be shown instead: no reward video "
            "available");
        ShowRewardedAd(_extraRewardedAd, std::move(onFinish));
    } else {
        platform::Log::Info("ShowRewardedAd(): reward is not ready");
        if (onNotAvailable) onNotAvailable();
        LoadRewardedAd();
        LoadExtraRewardedAd();
    }
}

// Unlike ShowRewarded, this has no fallback: a ready regular ad is not used in place of the extra
// one.
void RewardedAdService::ShowExtraRewardedAd(std::function<void()> onFinish,
                                            std::function<void()> onNotAvailable) {
    if (IsExtraRewardedAvailable()) {
        ShowRewardedAd(_extraRewardedAd, std::move(onFinish));
        return;
    }
    platform::Log::Info("Extra rewarded not ready");
    if (onNotAvailable) onNotAvailable();
    LoadExtraRewardedAd();
}

void RewardedAdService::ShowRewardedAd(const std::shared_ptr<platform::RewardedAd>& ad,
                                       std::function<void()> onFinish) {
    // One waiter at a time: a waiter left by an ad that never closed would otherwise run with
    // the next ad's close.
    if (waiter_ != 0) OnRewardedClosed.Remove(waiter_);
    waiter_ = OnRewardedClosed.Add([this, onFinish = std::move(onFinish)] {
        OnRewardedClosed.Remove(waiter_);
        // The id is cleared before onFinish runs, so if onFinish shows another ad, the waiter
        // registered for that one keeps its id.
        waiter_ = 0;
        if (onFinish) onFinish();
    });
    // The parameter refers to one of the member pointers. The copy keeps the ad alive through Show
    // even if a handler replaces or resets that member meanwhile.
    std::shared_ptr<platform::RewardedAd> keep = ad;
    std::weak_ptr<bool> alive = alive_;
    keep->Show([this, alive](platform::Reward reward) {
        if (alive.expired() || !*alive.lock()) return;
        // Earning the reward only raises this event; onFinish waits for the close.
        OnRewardedShown.Raise();
        platform::Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                            ", amount: " + std::to_string(reward.amount) + ".");
    });
}

void RewardedAdService::LoadRewardedAd() {
    if (IsRewardedAvailable()) {
        platform::Log::Info("LoadRewardedAd(): rewarded ad is already loaded and can be shown");
        return;
    }
    platform::Log::Info("Loading the rewarded ad.");
    // The load may be answered after this service is gone. The callback holds a weak reference to
    // the flag, so it can tell without keeping anything alive.
    std::weak_ptr<bool> alive = alive_;
    platform::RewardedAd::Load(config->RewardedAdUnitId(), platform::AdRequest{},
                               [this, alive](std::shared_ptr<platform::RewardedAd> ad,
                                             std::optional<platform::AdError> error) {
                                   if (alive.expired() || !*alive.lock()) return;
                                   OnLoaded(false, std::move(ad), std::move(error));
                               });
}

void RewardedAdService::LoadExtraRewardedAd() {
    if (IsExtraRewardedAvailable()) {
        platform::Log::Info(
            "LoadExtraRewardedAd(): extra rewarded ad is already loaded and can be shown");
        return;
    }
    platform::Log::Info("Loading the extra rewarded ad.");
    std::weak_ptr<bool> alive = alive_;
    platform::RewardedAd::Load(config->HighRewardAdUnitId(), platform::AdRequest{},
                               [this, alive](std::shared_ptr<platform::RewardedAd> ad,
                                             std::optional<platform::AdError> error) {
                                   if (alive.expired() || !*alive.lock()) return;
                                   OnLoaded(true, std::move(ad), std::move(error));
                               });
}

void RewardedAdService::OnLoaded(bool extra, std::shared_ptr<platform::RewardedAd> ad,
                                 std::optional<platform::AdError> error) {
    // An error counts as a failure even if an ad came with it, and a missing ad counts even
    // without an error; that last case gets a substitute error with code 0 so there is something
    // to log.
    if (ad == nullptr || error) {
        const platform::AdError failure =
            error ? *error : platform::AdError{0, "Unexpected error: no ad returned."};
        if (extra) {
            platform::Log::Error("Extra rewarded load failed: " + failure.ToString());
            // A failed retry comes back here and schedules the next one, with the configured delay
            // and no limit on attempts.
            After(config->RetryLoadDelay(), [this] { LoadExtraRewardedAd(); });
        } else {
            platform::Log::Error("Rewarded ad failed to load an ad with error : " +
                                 failure.ToString());
            After(config->RetryLoadDelay(), [this] { LoadRewardedAd(); });
        }
        return;
    }
    if (extra) {
        if (_extraRewardedAd) _extraRewardedAd->Destroy();
        _extraRewardedAd = ad;
        _extraRewardedAdLoadTime = platform::Clocks::Calendar().Now();
        // The previous check is stopped before a new one starts, so two routines never watch the
        // extra ad together.
        StopExtraExpirationCheck();
        extraExpiration_ = Run(ExtraExpirationRoutine());
        platform::Log::Info("Extra Rewarded ad loaded with response : " +
                            ad->GetResponseInfo().ToString());
    } else {
        if (_rewardedAd) _rewardedAd->Destroy();
        _rewardedAd = ad;
        MarkAsLoaded();
        platform::Log::Info("Rewarded ad loaded with response : " +
                            ad->GetResponseInfo().ToString());
    }
    // The handlers go on before listeners hear of the ad, so one that shows it at once already has
    // its close and failure handled.
    AttachHandlers(ad, extra);
    OnRewardedVideoAvailableToShow.Raise();
}

void RewardedAdService::AttachHandlers(const std::shared_ptr<platform::RewardedAd>& ad,
                                       bool extra) {
    const std::string unitId = extra ? config->HighRewardAdUnitId() : config->RewardedAdUnitId();
    // The handler is stored in the ad's own event, so it captures a plain pointer; a shared one
    // would make the ad own itself and never be freed.
    platform::RewardedAd* raw = ad.get();
    std::vector<platform::Subscription> handlers;
    handlers.push_back(ad->OnAdPaid.Subscribe([this, unitId, raw](platform::AdValue value) {
        platform::Log::Info("Rewarded ad paid " + std::to_string(value.valueMicros) + " " +
                            value.currencyCode + ".");
        AdRevenueTracker::LogAdRevenue(value, "rewarded", unitId, &raw->GetResponseInfo());
        OnAdPaid.Raise(value);
    }));
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe(
        [] { platform::Log::Info("Rewarded ad recorded an impression."); }));
    handlers.push_back(
        ad->OnAdClicked.Subscribe([] { platform::Log::Info("Rewarded ad was clicked."); }));
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe(
        [] { platform::Log::Info("Rewarded ad full screen content opened."); }));
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this, extra] {
        platform::Log::Info("Rewarded Ad full screen content closed.");
        // Raising the event runs the waiter, and with it the caller's onFinish, before the next ad
        // is requested.
        OnRewardedClosed.Raise();
        if (extra)
            LoadExtraRewardedAd();
        else
            LoadRewardedAd();
    }));
    // An ad that fails to open does not raise OnRewardedClosed, so the waiter is dropped here and
    // the replacement is requested as after a close.
    handlers.push_back(
        ad->OnAdFullScreenContentFailed.Subscribe([this, extra](platform::AdError error) {
            platform::Log::Error("Rewarded ad failed to open full screen content with error : " +
                                 error.ToString());
            // No reward: the waiter goes without running.
            if (waiter_ != 0) OnRewardedClosed.Remove(waiter_);
            waiter_ = 0;
            if (extra)
                LoadExtraRewardedAd();
            else
                LoadRewardedAd();
        }));
    KeepHandlers(ad, std::move(handlers));
}

void RewardedAdService::StopExtraExpirationCheck() {
    if (host != nullptr && extraExpiration_.IsRunning()) host->StopRoutine(extraExpiration_);
    extraExpiration_ = platform::RoutineHandle();
}

// Looks at the age once per check delay, so expiry may be noticed up to one delay late. With a
// limit of 3600 seconds and checks every 50 minutes, the ad would be replaced at 6000. It is not
// offered in between, because IsExtraRewardedAvailable tests the age itself.
platform::Routine RewardedAdService::ExtraExpirationRoutine() {
    while (true) {
        co_await platform::WaitForSecondsRealtime{config->ExpireCheckDelay()};
        if (IsExtraRewardedExpired()) {
            platform::Log::Info("RewardedAdService: Extra rewarded ad expired, reloading...");
            // The routine forgets its own handle first. Otherwise a load answered at once would
            // reach StopExtraExpirationCheck through OnLoaded and try to stop the routine that is
            // still running this code.
            extraExpiration_ = platform::RoutineHandle();
            if (_extraRewardedAd) _extraRewardedAd->Destroy();
            _extraRewardedAd.reset();
            LoadExtraRewardedAd();
            co_return;
        }
    }
}

// The expiry checks stop before the ads go, so neither can act on a released ad. The null tests
// and resets allow a second call, which happens when the destructor follows an explicit Destroy.
void RewardedAdService::Destroy() {
    StopExpirationCheck();
    StopExtraExpirationCheck();
    if (_rewardedAd) _rewardedAd->Destroy();
    if (_extraRewardedAd) _extraRewardedAd->Destroy();
    _rewardedAd.reset();
    _extraRewardedAd.reset();
}

}  // namespace services
