#pragma once

#include <functional>
#include <string>

namespace services {

// The ads facade every subsystem calls. Until the ad layer exists no ad ever shows: an
// interstitial request completes at once and the banner calls do nothing.
class AdsProvider {
public:
    // `onCompleted` (may be empty) is always called, here at once.
    static void RunInterstitial(const std::string& placement,
                                std::function<void()> onCompleted = {});
    static void HideBanner();

    // Interstitial requests since the last ClearRequests (tests).
    static int InterstitialRequests(const std::string& placement);
    static void ClearRequests();
};

}  // namespace services
