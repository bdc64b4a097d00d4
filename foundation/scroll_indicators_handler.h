#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/weak_ref.h"

namespace platform {
class ScrollRect;
class RectTransform;
}  // namespace platform

namespace foundation {

// Shows `downIndicator` while a vertical scroll view has more below.
class ScrollIndicatorsHandler : public platform::Component {
public:
    platform::WeakRef<platform::GameObject> downIndicator;

    // Scrolled to the bottom.
    bool IsEndOfScroll() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Check();
    void OnScroll(glm::vec2 position);
    void UpdateIndicator();

    platform::ScrollRect* scroll_ = nullptr;
    platform::RectTransform* rect_ = nullptr;
    platform::RoutineHandle check_;
    platform::Subscription scrolled_;
};

}  // namespace foundation
