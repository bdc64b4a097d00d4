/*
 * Keeps one banner view and its shown and loading state behind the common ad service interface.
 * Callers subscribe to the events here and not to the view, so their subscriptions outlast a view
 * that is replaced.
 */
#pragma once

#include <memory>

#include "platform/ads_sdk.h"
#include "platform/event.h"
#include "services/base_ad_service.h"

namespace services {

// Creates, loads, shows and hides the bottom banner for the ad layer. Banners never expire.
class BannerAdService : public BaseAdService {
public:
    using BaseAdService::BaseAdService;
    ~BannerAdService() override;

    void Show();
    void Hide();
    void Load() override;
    // A view exists.
    bool IsAvailable() override { return _bannerView != nullptr; }
    void Destroy() override;

    bool isShown() const { return _isShown; }
    bool isLoading() const { return _isLoading; }
    // Borrowed and possibly null; do not keep it, since Destroy and creating a new view delete the
    // object.
    platform::BannerView* bannerView() const { return _bannerView.get(); }

    platform::Event<> OnBannerLoaded;
    platform::Event<const platform::AdError&> OnBannerLoadFailed;
    platform::Event<const platform::AdValue&> OnAdPaid;

protected:
    std::string ServiceName() const override { return "BannerAdService"; }

private:
    void CreateBannerView();

    std::unique_ptr<platform::BannerView> _bannerView;
    bool _isShown = false;
    bool _isLoading = false;
};

}  // namespace services
