#pragma once

#include "platform/component.h"
#include "platform/ui/animator.h"
#include "platform/weak_ref.h"

namespace foundation {

// Flips the "Enable" parameter of the animator on its own object; for scene wiring.
class AnimatorActivator : public platform::Component {
public:
    bool isActive = false;

    void Activate();

    void Awake() override;

private:
    platform::WeakRef<platform::Animator> animator;
};

}  // namespace foundation
