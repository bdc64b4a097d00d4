#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui/pointer_input.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace table {

// Lifts its object by a quarter of its height on the first tap, lowers it on the next, and so
// on.
class MovingTo : public platform::Component, public platform::IPointerClickHandler {
public:
    float deckMoveSpeed = 0.3f;

    void Start() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;
    // What a tap does.
    void Toggle();

private:
    platform::RectTransform* rectTransform = nullptr;
    glm::vec2 currentPosDown{0.0f};
    glm::vec2 targetPosUp{0.0f};
    bool isFirstTime = true;
    platform::TweenPtr move_;
};

}  // namespace table
