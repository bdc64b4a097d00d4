#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/game_object.h"
#include "platform/ui/pointer_input.h"

namespace platform {

class GameObject;
class Graphic;

// Routes the pointer to widgets. Positions are screen pixels, origin bottom-left, y up (see
// canvas.h).
//
// Hit test: the top-most graphic in draw order (Canvas::GraphicsInDrawOrder) that is a raycast
// target, enabled on an active object, under canvas groups that block raycasts, and whose
// rect (with its transform's rotation and scale) contains the point. That graphic blocks
// everything under it, whether or not it reacts: a greyed-out button over a card swallows the
// tap, as a person expects. Delivery: from the hit object up through its parents, the first
// object with an enabled component implementing the handler gets the event on every such
// component. Buttons, toggles and input fields that are not interactable (their own flag or a
// canvas group's) ignore it.
//
// A click is a press and a release over the same click handler with less than the drag
// threshold of movement in between; moving further starts a drag on the drag handler above the
// pressed object (a scroll view) instead. The wheel goes to the scroll handler under the
// pointer, whether or not a button is down.
class EventSystem {
public:
    // Top-most hit graphic's object under `screen`, or nullptr.
    static GameObject* Raycast(glm::vec2 screen);
    // Every hit graphic under `screen`, top-most first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screen);

    // Pointer events from the input layer.
    static void PointerDown(glm::vec2 screen);
    static void PointerMove(glm::vec2 screen);
    static void PointerUp(glm::vec2 screen);
    static bool IsPointerDown();
    // The wheel turned by `notches` with the pointer at `screen`: the scroll handler found from
    // the hit up gets it (a scroll view under the pointer scrolls); true when one did.
    static bool Scroll(glm::vec2 screen, glm::vec2 notches);

    // A press and release at `screen`; true when a click handler received it.
    static bool Click(glm::vec2 screen);
    // Taps `target` as a person would: a click at the centre of its rect on screen, made only
    // when `target` is what a finger there would reach (the click handler on top there is
    // `target` or the one found from `target` up). When something else covers that point, or
    // `target` takes no clicks, nothing is pressed and the tap reports the miss: false.
    static bool Tap(GameObject* target);
    // Taps the object found by FindByPath.
    static bool Tap(const std::string& path);
    // Centre of an object's rect in screen pixels (false when it has no rect).
    static bool ScreenCenter(const GameObject* target, glm::vec2& center);

    // An object by "root/child/grandchild" path, the first segment naming a root object (the
    // first such in creation order that has the rest of the path). Inactive objects included.
    static GameObject* FindByPath(const std::string& path);
    // The first active object with this name under the root canvases: canvases top-most
    // first, inside one in hierarchy order.
    static GameObject* FindByName(const std::string& name);

    // The object that gets `handler`-type events for a hit on `object`, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object);

    // Pixels a press may move and still be a click.
    static float dragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Forgets the pointer state (tests, scene changes).
    static void Reset();

private:
    static float dragThreshold_;
};

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        for (Handler* h : o->GetComponents<Handler>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c != nullptr && c->isActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

}  // namespace platform
