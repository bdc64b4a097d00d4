/*
 * Listens for the end of the particle system on its own object, then takes down the parent that
 * holds the whole effect. The subscription is made on waking and dropped on destruction.
 */
#include "table/particle_stop_action_handler.h"

#include "foundation/ui_particle.h"
#include "platform/game_object.h"
#include "platform/tweens.h"

namespace table {

void ParticleStopActionHandler::Awake() {
    foundation::ParticleSystem* system = gameObject()->GetComponent<foundation::ParticleSystem>();
    system_ = system;
    if (system != nullptr)
        stopped_ =
            system->stopped.Subscribe(this, &ParticleStopActionHandler::OnParticleSystemStopped);
}

void ParticleStopActionHandler::OnDestroy() {
    stopped_.Reset();
}

void ParticleStopActionHandler::OnParticleSystemStopped() {
    platform::GameObject* parent = gameObject()->parent();
    if (parent == nullptr) return;
    auto* effect = parent->GetComponent<foundation::UIParticle>();
    if (effect == nullptr) return;
    effect->Stop();
    // The parent may be destroyed by others during the delay, so the call holds it weakly and
    // checks it again before destroying it.
    platform::WeakRef<platform::GameObject> target(parent);
    platform::DelayedCall(kDestroyDelay, [target] {
        if (platform::GameObject* object = target.Get()) platform::Object::Destroy(object);
    })->SetLink(parent);
}

}  // namespace table
