#pragma once

#include <glm/vec2.hpp>

#include "platform/live_list.h"

namespace platform {

class GameObject;

// What a pointer handler learns about the press. Positions are screen pixels with the origin at
// the bottom-left corner of the window and y growing upwards (see canvas.h).
struct PointerEventData {
    glm::vec2 position{0.0f};            // where the pointer is now
    glm::vec2 pressPosition{0.0f};       // where it went down
    glm::vec2 delta{0.0f};               // movement since the last event, for drags
    glm::vec2 scrollDelta{0.0f};         // wheel notches: y > 0 away from the user, x > 0 right
    GameObject* hit = nullptr;           // top-most raycast target under the pointer (may be null)
    GameObject* pointerPress = nullptr;  // object that received the press
    bool dragging = false;
    bool used = false;

    void Use() { used = true; }
};

// Interfaces a component implements to receive pointer events. The event system delivers an
// event to the first object, from the hit upwards through its parents, that has a component
// implementing it, and there to every such component in component order.
// Every click handler is listed, so what a tap could reach is found without a walk of the world.
class IPointerClickHandler : public LiveList<IPointerClickHandler> {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

// The mouse wheel turned over the object (or a trackpad scrolled).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace platform
