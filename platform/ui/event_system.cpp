/*
 * Turns raw pointer positions into handler calls on game objects, for a single pointer whose press
 * is held in one file-wide state. PointerDown finds the topmost graphic and fixes which objects
 * will receive the press, drag and click; PointerMove and PointerUp then work from those choices,
 * not from what lies under the pointer at the time, except that a click also needs the release to
 * land on the same handler. Click and Tap go through the same PointerDown and PointerUp, so
 * scripted input meets the same rules as a real press.
 */
#include "platform/ui/event_system.h"

#include <exception>

#include <glm/glm.hpp>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/weak_ref.h"

namespace platform {

// In screen pixels, not canvas units, so the scale factor of a canvas does not change it.
float EventSystem::dragThreshold_ = 10.0f;

namespace {

// What one press remembers until its release. The objects are held weakly because handlers or game
// code may destroy them in between; each use has to cope with null.
struct PointerState {
    bool down = false;
    bool dragging = false;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    WeakRef<GameObject> pressHit;
    WeakRef<GameObject> clickHandler;
    WeakRef<GameObject> downHandler;
    WeakRef<GameObject> dragHandler;
};

PointerState g_pointer;

// Calls `call` on every enabled component of `object` implementing Handler. A handler that
// throws is logged; the frame goes on.
template <class Handler, class F>
bool Execute(GameObject* object, F call) {
    if (object == nullptr || object->IsBeingDestroyed()) return false;
    bool delivered = false;
    for (Handler* h : object->GetComponents<Handler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a handler that throws still counts as having received the event.
        delivered = true;
        try {
            call(*h);
        } catch (const std::exception& e) {
            Log::Error(std::string("[EventSystem] pointer handler failed: ") + e.what());
        } catch (...) {
            Log::Error("[EventSystem] pointer handler failed");
        }
    }
    return delivered;
}

// Reads the current press, so it must run before lastPosition is advanced and before the state is
// reset. After a press at (100, 100), a first move to (112, 100) gives a delta of (12, 0); with no
// press the delta is zero and pressPosition equals `screen`.
PointerEventData MakeData(glm::vec2 screen, GameObject* hit) {
    PointerEventData data;
    data.position = screen;
    data.pressPosition = g_pointer.down ? g_pointer.pressPosition : screen;
    data.delta = g_pointer.down ? screen - g_pointer.lastPosition : glm::vec2(0.0f);
    data.hit = hit;
    data.pointerPress = g_pointer.clickHandler.Get();
    data.dragging = g_pointer.dragging;
    return data;
}

// Whether a group is interactable is not asked here: a graphic in such a group can still be hit,
// and so still covers what lies beneath it.
bool IsHittable(const Graphic* g, glm::vec2 screen) {
    if (!g->raycastTarget() || !g->isActiveAndEnabled() || g->IsBeingDestroyed()) return false;
    if (!CanvasGroup::AllowsRaycasts(g->gameObject())) return false;
    // Where a scroll view clips it away, nothing of it is drawn, and nothing takes the tap.
    return g->ContainsScreenPoint(screen) &&
           ScrollRect::VisibleScreenArea(g->gameObject()).Contains(screen);
}

// Depth-first, a parent before its children and earlier siblings first; an inactive object hides
// its whole subtree from the search.
GameObject* FindNamed(GameObject* object, const std::string& name) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (GameObject* child : object->children()) {
        if (GameObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) {
    std::vector<Graphic*> graphics = Canvas::GraphicsInDrawOrder();
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (IsHittable(*it, screen)) hits.push_back(*it);
    }
    return hits;
}

// Gives the object of RaycastAll's first hit, but stops there and skips the checks for everything
// below.
GameObject* EventSystem::Raycast(glm::vec2 screen) {
    std::vector<Graphic*> graphics = Canvas::GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (IsHittable(*it, screen)) return (*it)->gameObject();
    }
    return nullptr;
}

void EventSystem::PointerDown(glm::vec2 screen) {
    // Closes the old press at its last known position, so its handlers get their release before
    // the state is overwritten.
    if (g_pointer.down) PointerUp(g_pointer.lastPosition);  // a lost release
    GameObject* hit = Raycast(screen);
    g_pointer = PointerState{};
    g_pointer.down = true;
    g_pointer.pressPosition = screen;
    g_pointer.lastPosition = screen;
    g_pointer.pressHit = hit;
    g_pointer.clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    g_pointer.downHandler = GetEventHandler<IPointerDownHandler>(hit);
    g_pointer.dragHandler = GetEventHandler<IDragHandler>(hit);
    PointerEventData data = MakeData(screen, hit);
    Execute<IPointerDownHandler>(g_pointer.downHandler.Get(),
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(glm::vec2 screen) {
    if (!g_pointer.down) return;
    GameObject* dragTarget = g_pointer.dragHandler.Get();
    // Distance is measured from the press, not from the last move, so slow movement adds up: from
    // (100, 100), a move to (106, 100) does nothing and one to (110, 100) starts the drag at the
    // default threshold. Without a drag handler no drag begins, and the press can still end in a
    // click.
    if (!g_pointer.dragging && dragTarget != nullptr &&
        glm::length(screen - g_pointer.pressPosition) >= dragThreshold_) {
        g_pointer.dragging = true;
        PointerEventData begin = MakeData(screen, g_pointer.pressHit.Get());
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    // The move that starts a drag also delivers OnDrag. The flag is read again because OnBeginDrag
    // may have ended the press.
    if (g_pointer.dragging && dragTarget != nullptr) {
        PointerEventData data = MakeData(screen, g_pointer.pressHit.Get());
        Execute<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
    }
    g_pointer.lastPosition = screen;
}

void EventSystem::PointerUp(glm::vec2 screen) {
    if (!g_pointer.down) return;
    // The copy outlives the reset below, and the event data is built while g_pointer still
    // describes this press.
    PointerState state = g_pointer;
    GameObject* hit = Raycast(screen);
    PointerEventData data = MakeData(screen, hit);
    g_pointer = PointerState{};  // handlers may start a new press
    // The release goes to the object that took the press, even if the pointer has since left it.
    Execute<IPointerUpHandler>(state.downHandler.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A drag uses up the press: its end is reported and no click follows.
    if (state.dragging) {
        Execute<IEndDragHandler>(state.dragHandler.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        return;
    }
    GameObject* pressed = state.clickHandler.Get();
    // Handlers are compared, not graphics, so pressing one part of a widget and releasing on
    // another still clicks when both resolve to the same object. The null test keeps two missing
    // handlers from matching.
    if (pressed != nullptr && GetEventHandler<IPointerClickHandler>(hit) == pressed) {
        Execute<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

bool EventSystem::IsPointerDown() {
    return g_pointer.down;
}

// Independent of any press and leaves the pointer state alone. The result tells whether an enabled
// handler received the scroll.
bool EventSystem::Scroll(glm::vec2 screen, glm::vec2 notches) {
    GameObject* hit = Raycast(screen);
    PointerEventData data = MakeData(screen, hit);
    data.scrollDelta = notches;
    return Execute<IScrollHandler>(GetEventHandler<IScrollHandler>(hit),
                                   [&](IScrollHandler& h) { h.OnScroll(data); });
}

// The handler is looked up before the press, since handlers may change the scene. True means one
// was under the point, not that its click was delivered.
bool EventSystem::Click(glm::vec2 screen) {
    GameObject* handler = GetEventHandler<IPointerClickHandler>(Raycast(screen));
    PointerDown(screen);
    PointerUp(screen);
    return handler != nullptr;
}

bool EventSystem::ScreenCenter(const GameObject* target, glm::vec2& center) {
    if (target == nullptr) return false;
    RectTransform* rt = target->rectTransform();
    if (rt == nullptr) return false;
    Rect r = rt->rect();
    // World space under a root canvas is screen pixels, so the transformed centre needs no further
    // conversion.
    center = glm::vec2(rt->TransformPoint(glm::vec3(r.center(), 0.0f)));
    return true;
}

bool EventSystem::Tap(GameObject* target) {
    glm::vec2 center;
    if (target == nullptr || !target->activeInHierarchy() || !ScreenCenter(target, center)) {
        return false;
    }
    // Aimed at a widget that something else covers at its centre, the tap presses nothing:
    // what lies on top there is not what the caller meant, and pressing it blind could open a
    // link, answer a question or restart the game.
    GameObject* wanted = GetEventHandler<IPointerClickHandler>(target);
    // Comparing handlers lets a label drawn over its own button pass when it resolves to that
    // button.
    if (wanted == nullptr || GetEventHandler<IPointerClickHandler>(Raycast(center)) != wanted)
        return false;
    PointerDown(center);
    PointerUp(center);
    return true;
}

bool EventSystem::Tap(const std::string& path) {
    return Tap(FindByPath(path));
}

GameObject* EventSystem::FindByPath(const std::string& path) {
    // "HUD/Panel/Play" splits into "HUD" and "Panel/Play"; without a slash the whole path is the
    // root's name and `rest` is empty. Several roots may share a name, so a failed lookup under
    // one moves on to the next.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
    for (GameObject* object : Engine::Instance().AllGameObjects()) {
        if (object->parent() != nullptr || object->IsBeingDestroyed() || object->name() != first) {
            continue;
        }
        if (rest.empty()) return object;
        if (GameObject* found = object->Find(rest)) return found;
    }
    return nullptr;
}

GameObject* EventSystem::FindByName(const std::string& name) {
    std::vector<Canvas*> roots = Canvas::RootCanvasesInOrder();
    // Front to back, so a name found on the topmost canvas wins over the same name below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (GameObject* found = FindNamed((*it)->gameObject(), name)) return found;
    }
    return nullptr;
}

// Drops a press in progress silently: no release, end of drag or click is sent.
void EventSystem::Reset() {
    g_pointer = PointerState{};
    dragThreshold_ = 10.0f;
}

}  // namespace platform
