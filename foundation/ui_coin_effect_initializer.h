#pragma once

#include "foundation/base_ui_item_initializer.h"
#include "foundation/ui_coin_effect.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/weak_ref.h"

namespace foundation {

// Shows coins flying from `startPoint` to `endPoint` (the coin counter). A coin whose end point
// is destroyed mid-flight disappears with it.
class UICoinEffectInitializer : public BaseUIItemInitializer<UICoinEffect> {
public:
    float delayLaunch = 0.5f;
    platform::WeakRef<platform::Transform> startPoint;
    platform::WeakRef<platform::Transform> endPoint;

    // After delayLaunch seconds of real time, launches `count` coins as a group.
    void LaunchCount(int count);

    void OnDestroy() override;

protected:
    platform::Object* FlightTarget() override { return endPoint.Get(); }

private:
    platform::TweenPtr pending_;
};

}  // namespace foundation
