#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// Shows scene objects that belong to the tutorial and hides them once it is finished (and the
// other way round for `target`). Checked whenever a game starts and whenever it is enabled.
class TutorialDisabler : public platform::Component {
public:
    // Shown once the tutorial is finished, hidden before; may be missing.
    platform::WeakRef<platform::GameObject> target;
    // Shown while the tutorial is not finished, hidden after.
    std::vector<platform::WeakRef<platform::GameObject>> toEnable;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnGameStarted();

private:
    platform::Subscription gameStarted_;
};

}  // namespace table
