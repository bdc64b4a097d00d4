/*
 * Requests the banner from AdsProvider when the component starts, and keeps no state of its own.
 */
#include "services/show_banner_startup.h"

#include "services/ads_provider.h"

namespace services {

void ShowBannerStartup::Start() {
    AdsProvider::ShowBanner();
}

}  // namespace services
