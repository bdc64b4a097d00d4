#pragma once

#include <functional>
#include <memory>

#include "platform/ads_sdk.h"
#include "platform/event.h"
#include "services/base_ad_service.h"

namespace services {

// Keeps an interstitial ready from two units, the high-floor one tried first, and shows it with
// a minimum delay between two shows. Reloads after every show, failure and expiry.
class InterstitialAdService : public BaseAdService {
public:
    InterstitialAdService(std::shared_ptr<const AdMobConfig> config, IRoutineHost* host);
    ~InterstitialAdService() override;

    // High-floor unit first.
    void Load() override;
    bool IsAvailable() override;
    void Destroy() override;

    bool IsHighInterstitialAvailable();
    bool IsDefaultInterstitialAvailable();
    // Available and more than the minimum delay since the last show.
    bool CanShowNow();
    // `onClose` (may be empty) runs exactly once: at once when nothing is shown, else when the
    // ad closes or fails to open.
    void Show(std::function<void()> onClose);
    void SetInterDelay(int seconds) { _interSecondsDelay = seconds; }
    int interDelay() const { return _interSecondsDelay; }
    bool isLoadingAd() const { return _isLoadingAd; }

    platform::Event<> OnInterstitialLoaded;
    platform::Event<const platform::AdError&> OnInterstitialLoadFailed;
    platform::Event<> OnInterstitialClosed;
    platform::Event<const platform::AdValue&> OnAdPaid;

protected:
    std::string ServiceName() const override { return "InterstitialAdService"; }

private:
    void LoadHighInterstitial();
    void LoadDefaultInterstitial();
    void OnLoaded(bool high, std::shared_ptr<platform::InterstitialAd> ad,
                  std::optional<platform::AdError> error);
    void AttachHandlers(const std::shared_ptr<platform::InterstitialAd>& ad, bool high);
    bool Ready(const std::shared_ptr<platform::InterstitialAd>& ad) const;

    std::shared_ptr<platform::InterstitialAd> _interstitialAd;
    std::shared_ptr<platform::InterstitialAd> _highInterstitialAd;
    TimePoint _lastShowTime;
    int _interSecondsDelay;
    bool _isLoadingAd = false;
    // Answers of load requests sent before this service went are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
