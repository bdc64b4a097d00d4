#pragma once

#include <functional>
#include <memory>
#include <string>

namespace foundation {

// The ads that the table's offers and the customization screen ask for, by the names of the ads
// facade's calls. The ads facade sits above the parts that ask, so the table scene hands them
// one port that reaches it; a test hands its own. An empty call answers as the facade does with
// no ad layer: no ad is ready, a rewarded request shows nothing and never completes, and an
// interstitial's continuation runs at once.
struct AdsPort {
    std::function<bool()> isRewardedReady;
    std::function<bool()> isExtraRewardedReady;
    // `onCompleted` runs once, after an ad was shown and closed; never when none was shown.
    std::function<void(int sourceID, std::function<void()> onCompleted)> runRewarded;
    // The same with the high-reward rewarded ad only.
    std::function<void(std::function<void()> onCompleted)> runExtraRewarded;
    // `onCompleted` (may be empty) runs exactly once: at once when no ad is shown.
    std::function<void(const std::string& placement, std::function<void()> onCompleted)>
        runInterstitial;

    bool IsRewardedReady() const;
    bool IsExtraRewardedReady() const;
    void RunRewarded(int sourceID, std::function<void()> onCompleted) const;
    void RunExtraRewarded(std::function<void()> onCompleted) const;
    void RunInterstitial(const std::string& placement,
                         std::function<void()> onCompleted = {}) const;
};

// A part that asks for ads. Until it is handed a port it asks an empty one.
class AdsPortUser {
public:
    virtual ~AdsPortUser() = default;

    std::shared_ptr<const AdsPort> ads;

    const AdsPort& Ads() const;
};

}  // namespace foundation
