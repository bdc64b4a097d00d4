#include "services/ads_provider.h"

#include <exception>
#include <map>

#include "platform/log.h"

namespace services {

namespace {
std::map<std::string, int>& Requests() {
    static std::map<std::string, int> requests;
    return requests;
}
}  // namespace

void AdsProvider::RunInterstitial(const std::string& placement, std::function<void()> onCompleted) {
    ++Requests()[placement];
    if (!onCompleted) return;
    try {
        onCompleted();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[AdsProvider] interstitial completion failed: ") +
                             e.what());
    }
}

void AdsProvider::HideBanner() {}

int AdsProvider::InterstitialRequests(const std::string& placement) {
    const auto found = Requests().find(placement);
    return found == Requests().end() ? 0 : found->second;
}

void AdsProvider::ClearRequests() {
    Requests().clear();
}

}  // namespace services
