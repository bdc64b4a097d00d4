/*
 * Keeps one bottom banner view and takes it through creation, loading, showing, hiding and
 * destruction. Show ignores calls during a load, reuses an existing view, and otherwise creates
 * one and loads it. CreateBannerView wires the SDK's callbacks, which update _isShown and
 * _isLoading and pass the outcome on through this service's own events. Those two flags and
 * _bannerView are the state the methods share.
 */
#include "services/banner_ad_service.h"

#include "platform/input/screen.h"
#include "platform/log.h"
#include "services/ad_revenue_tracker.h"
#include "services/ad_standarts.h"

namespace services {

namespace {
const char* Bool(bool value) {
    return value ? "True" : "False";
}
}  // namespace

BannerAdService::~BannerAdService() {
    Destroy();
}

void BannerAdService::Show() {
    platform::Log::Info(std::string("[BannerAdService] Show called. _bannerView != null: ") +
                        Bool(_bannerView != nullptr) + ", _isShown: " + Bool(_isShown) +
                        ", _isLoading: " + Bool(_isLoading));
    if (_isLoading) {
        platform::Log::Info("[BannerAdService] Skipping show, banner ad is loading");
        return;
    }
    if (_bannerView) {
        platform::Log::Info(
            std::string("[BannerAdService] Showing banner ad. Was banner shown before : ") +
            Bool(_isShown));
        _bannerView->Show();
        _isShown = true;
        return;
    }
    platform::Log::Info("[BannerAdService] Creating new banner view and loading ad");
    _isShown = true;
    // With no view yet, the Destroy inside CreateBannerView returns at once and leaves the
    // _isShown set above intact; Load then finds the view and does not build a second one.
    CreateBannerView();
    Load();
}

// The view is kept, so a later Show displays it again without a new request.
void BannerAdService::Hide() {
    if (_bannerView) _bannerView->Hide();
    _isShown = false;
    platform::Log::Info(std::string("[BannerAdService] Hide banner. Is banner shown : ") +
                        Bool(_isShown));
}

void BannerAdService::Load() {
    if (!_bannerView) CreateBannerView();
    if (_isLoading) {
        platform::Log::Info("Banner ad is already loading, skipping...");
        return;
    }
    platform::Log::Info("Loading banner ad.");
    // Set before the request, so that a callback arriving during LoadAd clears the flag instead of
    // having it set again afterwards.
    _isLoading = true;
    _bannerView->LoadAd(platform::AdRequest{});
}

void BannerAdService::CreateBannerView() {
    platform::Log::Info("Creating banner view");
    Destroy();
    // The SDK's adaptive size for this screen; its height follows the same rule as AdStandarts,
    // which the lifted screen elements use.
    const auto adaptive = [] {
        platform::AdSize size =
            platform::AdSize::CurrentOrientationAnchoredAdaptive(platform::Screen::width());
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest whole number: 50.4
        // gives 50 and 50.6 gives 51.
        size.height = static_cast<int>(AdStandarts::BannerHight() + 0.5f);
        return size;
    };
    const std::string unitId = config->BannerAdUnitId();
    _bannerView =
        std::make_unique<platform::BannerView>(unitId, adaptive(), platform::AdPosition::Bottom);
    platform::BannerView* view = _bannerView.get();
    view->adaptiveSize = adaptive;

    view->OnBannerAdLoaded.Add([this, view] {
        const platform::ResponseInfo* info = view->GetResponseInfo();
        platform::Log::Info("Banner view loaded an ad with response : " +
                            (info != nullptr ? info->ToString() : std::string()));
        _isShown = true;
        _isLoading = false;
        OnBannerLoaded.Raise();
    });
    view->OnBannerAdLoadFailed.Add([this](platform::AdError error) {
        // Cleared before the event is raised, so a listener that calls Load from it is not turned
        // away as already loading.
        _isLoading = false;
        platform::Log::Error("Banner view failed to load an ad with error : " + error.message);
        OnBannerLoadFailed.Raise(error);
    });
    view->OnAdPaid.Add([this, view, unitId](platform::AdValue value) {
        platform::Log::Info("Banner view paid " + std::to_string(value.valueMicros) + " " +
                            value.currencyCode + ".");
        AdRevenueTracker::LogAdRevenue(value, "banner", unitId, view->GetResponseInfo());
        OnAdPaid.Raise(value);
    });
    view->OnAdImpressionRecorded.Add(
        [] { platform::Log::Info("Banner view recorded an impression."); });
    view->OnAdClicked.Add([] { platform::Log::Info("Banner view was clicked."); });
    view->OnAdFullScreenContentOpened.Add(
        [] { platform::Log::Info("Banner view full screen content opened."); });
    view->OnAdFullScreenContentClosed.Add(
        [] { platform::Log::Info("Banner view full screen content closed."); });
}

// Returns at once without a view, so CreateBannerView and the destructor can call it
// unconditionally.
void BannerAdService::Destroy() {
    if (!_bannerView) return;
    platform::Log::Info("Destroying banner view.");
    _bannerView->Hide();
    _bannerView->Destroy();
    _bannerView.reset();
    _isShown = false;
}

}  // namespace services
