#pragma once

#include "foundation/particle_system.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace table {

// Cleans up a spawned effect: when the particle system on its object stops, it stops the UI
// particle component of its parent object and destroys that object 0.25 s later.
class ParticleStopActionHandler : public platform::Component {
public:
    static constexpr float kDestroyDelay = 0.25f;

    void Awake() override;
    void OnDestroy() override;

    void OnParticleSystemStopped();

private:
    platform::WeakRef<foundation::ParticleSystem> system_;
    platform::Subscription stopped_;
};

}  // namespace table
