#include "services/observer_admob_reward_available.h"

#include "platform/game_object.h"
#include "services/ads_provider.h"

namespace services {

void ObserverAdmobRewardAvailable::Start() {
    facade_ = AdsProvider::Instance();
    rewardLoaded_ =
        AdsProvider::OnRewardedLoaded().Subscribe(this, &ObserverAdmobRewardAvailable::UpdateState);
}

void ObserverAdmobRewardAvailable::OnEnable() {
    if (facade_.Get() != nullptr) UpdateState();
}

void ObserverAdmobRewardAvailable::OnDestroy() {
    // Removed whether or not the facade still exists: the event outlives it.
    rewardLoaded_.Reset();
}

void ObserverAdmobRewardAvailable::UpdateState() {
    gameObject()->SetActive(AdsProvider::IsRewardedReady());
}

}  // namespace services
