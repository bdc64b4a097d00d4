/*
 * Flips a flag on each Activate and passes it to the animator found in Awake; without one, only
 * the flag changes.
 */
#include "foundation/animator_activator.h"

#include "platform/game_object.h"

namespace foundation {

void AnimatorActivator::Awake() {
    animator = gameObject()->GetComponent<platform::Animator>();
}

void AnimatorActivator::Activate() {
    isActive = !isActive;
    if (platform::Animator* a = animator.Get()) a->SetBool("Enable", isActive);
}

}  // namespace foundation
