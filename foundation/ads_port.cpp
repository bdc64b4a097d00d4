/*
 * Forwards each ad request to the matching callable of the port and supplies the answer itself
 * when that callable is empty, so callers need not test for one.
 */
#include "foundation/ads_port.h"

namespace foundation {

bool AdsPort::IsRewardedReady() const {
    return isRewardedReady && isRewardedReady();
}

bool AdsPort::IsExtraRewardedReady() const {
    return isExtraRewardedReady && isExtraRewardedReady();
}

void AdsPort::RunRewarded(int sourceID, std::function<void()> onCompleted) const {
    if (runRewarded) runRewarded(sourceID, std::move(onCompleted));
}

void AdsPort::RunExtraRewarded(std::function<void()> onCompleted) const {
    if (runExtraRewarded) runExtraRewarded(std::move(onCompleted));
}

void AdsPort::RunInterstitial(const std::string& placement,
                              std::function<void()> onCompleted) const {
    if (runInterstitial)
        runInterstitial(placement, std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

const AdsPort& AdsPortUser::Ads() const {
    // One shared port with no calls set; being static, it outlives the call, so the returned
    // reference stays valid.
    static const AdsPort kEmpty;
    return ads ? *ads : kEmpty;
}

}  // namespace foundation
