#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/pointer_input.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace engine {

// The spot on the table where a seat's played card lands; for the player also the area a tap
// on which confirms the raised card.
class PlayingCardAreaHandler : public platform::Component, public platform::IPointerClickHandler {
public:
    // Scene data: shown while the area is offered.
    platform::GameObject* image = nullptr;
    platform::Event<> clicked;
    bool isClick = false;
    platform::RectTransform* rectTransform = nullptr;

    void Awake() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

    void Show();
    void Hide();
    bool IsShown() const;
    void SetSize(glm::vec2 size);
};

}  // namespace engine
