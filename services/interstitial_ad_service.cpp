/*
 * Runs a loop of load, show and reload over two ad slots, high and default. A load asks for the
 * high unit, falls back to the default one when that fails, and after a second failure waits
 * before starting again with the high one. One pending flag covers both units, so a single request
 * is out at a time. Showing prefers the high slot, and the ad's closed or failed-to-open event
 * then tells the waiting caller and starts the next load. Callbacks from the SDK drive most of
 * these steps.
 */
#include "services/interstitial_ad_service.h"

#include "platform/log.h"
#include "services/ad_revenue_tracker.h"

namespace services {

// The show time starts at construction, so the first ad has to wait out the delay too. The delay
// is read through this->config because the parameter of the same name has already been moved into
// the base.
InterstitialAdService::InterstitialAdService(std::shared_ptr<const AdMobConfig> config,
                                             IRoutineHost* host)
    : BaseAdService(std::move(config), host),
      _lastShowTime(platform::Clocks::Calendar().Now()),
      _interSecondsDelay(this->config->DefaultInterSecondsDelay()) {}

// The flag is cleared before anything is torn down, so a load answer arriving from then on returns
// before it touches this object.
InterstitialAdService::~InterstitialAdService() {
    *alive_ = false;
    Destroy();
}

// Expiry is asked of the service, not of the ad, so once it is reached both slots count as
// unavailable together.
bool InterstitialAdService::Ready(const std::shared_ptr<platform::InterstitialAd>& ad) const {
    return ad != nullptr && ad->CanShowAd() && !IsExpired();
}

bool InterstitialAdService::IsHighInterstitialAvailable() {
    return Ready(_highInterstitialAd);
}
bool InterstitialAdService::IsDefaultInterstitialAvailable() {
    return Ready(_interstitialAd);
}

bool InterstitialAdService::IsAvailable() {
    return IsHighInterstitialAvailable() || IsDefaultInterstitialAvailable();
}

// The comparison is strict: with a delay of 30, an ad is still refused at exactly 30 seconds.
bool InterstitialAdService::CanShowNow() {
    return IsAvailable() && SecondsSince(_lastShowTime) > _interSecondsDelay;
}

void InterstitialAdService::Load() {
    LoadHighInterstitial();
}

void InterstitialAdService::Show(std::function<void()> onClose) {
    if (!IsAvailable()) {
        platform::Log::Error("Interstitial ad is not ready yet.");
        // Asking too early also starts a load, unless one is pending, so a later attempt can
        // succeed.
        Load();
        if (onClose) onClose();
        return;
    }
    if (!CanShowNow()) {
        platform::Log::Info("Too soon: interstitial ad attempt.");
        if (onClose) onClose();
        return;
    }
    platform::Log::Info("Showing interstitial ad.");
    if (onClose) {
        // The id exists only after Add returns, when the handler has already been built, so both
        // share it through this box. The handler removes itself first; otherwise each later close
        // would call this onClose again.
        auto waiter = std::make_shared<platform::Event<>::Id>(0);
        *waiter = OnInterstitialClosed.Add([this, waiter, onClose = std::move(onClose)] {
            OnInterstitialClosed.Remove(*waiter);
            onClose();
        });
    }
    // Stamped before the ad opens and not taken back, so an ad that fails to open uses up the
    // delay as well.
    _lastShowTime = platform::Clocks::Calendar().Now();
    if (IsHighInterstitialAvailable()) {
        platform::Log::Info("Showing high interstitial ad.");
        // This local copy keeps the ad alive through Show even if a handler empties or replaces
        // the slot meanwhile.
        std::shared_ptr<platform::InterstitialAd> ad = _highInterstitialAd;
        ad->Show();
    } else {
        platform::Log::Info("Showing default interstitial ad.");
        std::shared_ptr<platform::InterstitialAd> ad = _interstitialAd;
        ad->Show();
    }
}

void InterstitialAdService::LoadHighInterstitial() {
    if (IsAvailable()) {
        platform::Log::Info("LoadHighInterstitialAd(): ad is already loaded and can be shown");
        return;
    }
    if (_isLoadingAd) {
        platform::Log::Info("LoadHighInterstitial(): ad request is already pending");
        return;
    }
    platform::Log::Info("Loading the high interstitial ad.");
    _isLoadingAd = true;
    // The request can outlive the service. The weak pointer lets the answer find that out without
    // using this.
    std::weak_ptr<bool> alive = alive_;
    platform::InterstitialAd::Load(config->HighInterstitialAdUnitId(), platform::AdRequest{},
                                   [this, alive](std::shared_ptr<platform::InterstitialAd> ad,
                                                 std::optional<platform::AdError> error) {
                                       if (alive.expired() || !*alive.lock()) return;
                                       OnLoaded(true, std::move(ad), std::move(error));
                                   });
}

void InterstitialAdService::LoadDefaultInterstitial() {
    if (_isLoadingAd) {
        platform::Log::Info("LoadDefaultInterstitial(): ad request is already pending");
        return;
    }
    platform::Log::Info("Loading the default interstitial ad.");
    _isLoadingAd = true;
    std::weak_ptr<bool> alive = alive_;
    platform::InterstitialAd::Load(config->InterstitialAdUnitId(), platform::AdRequest{},
                                   [this, alive](std::shared_ptr<platform::InterstitialAd> ad,
                                                 std::optional<platform::AdError> error) {
                                       if (alive.expired() || !*alive.lock()) return;
                                       OnLoaded(false, std::move(ad), std::move(error));
                                   });
}

void InterstitialAdService::OnLoaded(bool high, std::shared_ptr<platform::InterstitialAd> ad,
                                     std::optional<platform::AdError> error) {
    // Cleared before the outcome is looked at, since the fallback to the default unit below would
    // otherwise be turned away as already pending.
    _isLoadingAd = false;
    // An error counts as a failure even when an ad comes with it. A null ad without an error gets
    // a made-up one with code 0, so listeners receive a reason either way.
    if (ad == nullptr || error) {
        const platform::AdError failure =
            error ? *error : platform::AdError{0, "Unexpected error: no ad returned."};
        if (high) {
            platform::Log::Error("[AdMobService] HighInterstitial ad failed to load: " +
                                 failure.ToString());
            platform::Log::Info(
                "High interstitial failed. Trying default interstitial immediately.");
            OnInterstitialLoadFailed.Raise(failure);
            LoadDefaultInterstitial();
        } else {
            platform::Log::Error("[AdMobService] Interstitial ad failed to load: " +
                                 failure.ToString());
            platform::Log::Info(
                "Default interstitial failed. Retrying with high interstitial after " +
                std::to_string(static_cast<int>(config->RetryLoadDelay())) + " seconds.");
            OnInterstitialLoadFailed.Raise(failure);
            After(config->RetryLoadDelay(), [this] { LoadHighInterstitial(); });
        }
        return;
    }
    std::shared_ptr<platform::InterstitialAd>& slot = high ? _highInterstitialAd : _interstitialAd;
    // The ad being replaced is destroyed explicitly before the slot takes the new one.
    if (slot) slot->Destroy();
    slot = ad;
    MarkAsLoaded();
    platform::Log::Info(std::string(high ? "HighInterstitial" : "Interstitial") +
                        " ad loaded with response : " + ad->GetResponseInfo().ToString());
    AttachHandlers(ad, high);
    // Raised last, when the slot is filled and the handlers are attached, so a listener may show
    // the ad straight away.
    OnInterstitialLoaded.Raise();
}

void InterstitialAdService::AttachHandlers(const std::shared_ptr<platform::InterstitialAd>& ad,
                                           bool high) {
    const std::string kind = high ? "HighInterstitial" : "Interstitial";
    const std::string unitId =
        high ? config->HighInterstitialAdUnitId() : config->InterstitialAdUnitId();
    // The paid handler holds a plain pointer because a shared one, stored in the ad's own event,
    // would keep the ad alive through itself.
    platform::InterstitialAd* raw = ad.get();
    std::vector<platform::Subscription> handlers;
    handlers.push_back(ad->OnAdPaid.Subscribe([this, kind, unitId, raw](platform::AdValue value) {
        platform::Log::Info(kind + " ad paid " + std::to_string(value.valueMicros) + " " +
                            value.currencyCode + ".");
        AdRevenueTracker::LogAdRevenue(value, "interstitial", unitId, &raw->GetResponseInfo());
        OnAdPaid.Raise(value);
    }));
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe(
        [kind] { platform::Log::Info(kind + " ad recorded an impression."); }));
    handlers.push_back(
        ad->OnAdClicked.Subscribe([kind] { platform::Log::Info(kind + " ad was clicked."); }));
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe(
        [kind] { platform::Log::Info(kind + " ad full screen content opened."); }));
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this, kind] {
        platform::Log::Info(kind + " Ad full screen content closed.");
        OnInterstitialClosed.Raise();
        Load();
    }));
    // Failing to open raises the same closed event as a normal close, so a caller waiting in Show
    // continues in both cases.
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](platform::AdError error) {
        platform::Log::Error("Interstitial ad failed to open full screen content with error : " +
                             error.ToString());
        OnInterstitialClosed.Raise();
        Load();
    }));
    KeepHandlers(ad, std::move(handlers));
}

// Empties both slots, so nothing is available until another load succeeds. The null checks make a
// repeated call harmless for the slots.
void InterstitialAdService::Destroy() {
    StopExpirationCheck();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_highInterstitialAd) _highInterstitialAd->Destroy();
    _interstitialAd.reset();
    _highInterstitialAd.reset();
}

}  // namespace services
