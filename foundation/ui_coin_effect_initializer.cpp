/*
 * Puts a delay before the base class's launch. LaunchCount schedules a call that reads both points
 * only when it fires, then hands their positions and the count to Launch. The call is kept in
 * pending_ so that OnDestroy can cancel it.
 */
#include "foundation/ui_coin_effect_initializer.h"

#include "platform/log.h"
#include "platform/tweens.h"

namespace foundation {

void UICoinEffectInitializer::LaunchCount(int count) {
    platform::WeakRef<UICoinEffectInitializer> self(this);
    pending_ = platform::DelayedCall(
                   delayLaunch,
                   [self, count] {
                       UICoinEffectInitializer* owner = self.Get();
                       if (owner == nullptr) return;
                       platform::Transform* from = owner->startPoint.Get();
                       platform::Transform* to = owner->endPoint.Get();
                       // Either point may have been destroyed during the delay; the launch is then
                       // dropped with a warning.
                       if (from == nullptr || to == nullptr) {
                           platform::Log::Warning("[UICoinEffect] start or end point is missing");
                           return;
                       }
                       UIItemArgumentBuilder<UICoinEffect> argument;
                       // The start is passed as a local position and the end as a world position,
                       // so the two are not interchangeable.
                       argument.startPosition = from->localPosition();
                       argument.endPosition = to->position();
                       argument.count = count;
                       owner->Launch(argument, true);
                   },
                   true)
                   ->SetLink(this);
}

void UICoinEffectInitializer::OnDestroy() {
    if (pending_) pending_->Kill();
    pending_.reset();
}

}  // namespace foundation
