#pragma once

#include <vector>

#include "foundation/particle_system.h"
#include "platform/component.h"
#include "platform/weak_ref.h"

namespace foundation {

// Groups the particle systems of one effect on a canvas so they play and stop together.
class UIParticle : public platform::Component {
public:
    std::vector<platform::WeakRef<ParticleSystem>> particles;

    // The live systems, in order.
    std::vector<ParticleSystem*> Systems() const;
    void Play();
    void Stop();
};

}  // namespace foundation
