#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace services {

class AdsProvider;

// Keeps its object shown exactly while a rewarded ad is ready (reward buttons).
class ObserverAdmobRewardAvailable : public platform::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateState();

private:
    platform::WeakRef<AdsProvider> facade_;
    platform::Subscription rewardLoaded_;
};

}  // namespace services
