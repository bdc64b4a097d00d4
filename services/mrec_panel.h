#pragma once

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
}

namespace services {

// Marks the place of a medium-rectangle ad: shows its placeholder while enabled (with the
// automatic check on) and gives the bottom banner back when it closes.
class MRECPanel : public platform::Component {
public:
    platform::WeakRef<platform::GameObject> mrecDummy;
    float timerForMREcCheck = 1.0f;
    bool automaticCheck = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine CheckRoutine();

    platform::RoutineHandle check_;
};

}  // namespace services
