/*
 * Turns the weak references of one effect into the systems still alive, then passes play or stop
 * to each in list order.
 */
#include "foundation/ui_particle.h"

namespace foundation {

std::vector<ParticleSystem*> UIParticle::Systems() const {
    std::vector<ParticleSystem*> live;
    for (const auto& ref : particles) {
        if (ParticleSystem* system = ref.Get()) live.push_back(system);
    }
    return live;
}

void UIParticle::Play() {
    for (ParticleSystem* system : Systems())
        system->Play();
}

void UIParticle::Stop() {
    for (ParticleSystem* system : Systems())
        system->Stop();
}

}  // namespace foundation
