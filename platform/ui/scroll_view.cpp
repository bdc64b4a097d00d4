/*
 * Scrolls a content rect behind a viewport and works out which rects clip an object on screen. The
 * scroll position is not stored: it is derived on each call from where the content's bounds lie
 * against the viewport's, both in the viewport's local space. Drags and wheel turns become an
 * offset in that space, which is clamped, converted to the content parent's space and applied. The
 * normalised setters compute their own offset and share only the last step. Listeners hear of a
 * change only when that step reports a move.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"

namespace platform {

namespace {

glm::vec2 Axis2(int axis, float value) {
    return axis == 0 ? glm::vec2(value, 0) : glm::vec2(0, value);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject() != nullptr ? gameObject()->rectTransform() : nullptr;
}

std::vector<RectTransform*> ScrollRect::ClippingViewports(const GameObject* object) {
    std::vector<RectTransform*> views;
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        for (RectMask* mask : o->GetComponents<RectMask>())
            if (mask->enabled() && o->rectTransform() != nullptr)
                views.push_back(o->rectTransform());
        for (ScrollRect* scroll : o->GetComponents<ScrollRect>()) {
            RectTransform* view = scroll->viewport();
            if (view == nullptr || !scroll->enabled()) continue;
            // Only what sits in the viewport is clipped by it; an object under the scroll view but
            // beside its viewport, such as a scrollbar, is not.
            if (object != view->gameObject() && !object->IsChildOf(view->gameObject())) continue;
            // A viewport that also carries an enabled RectMask is listed twice, which leaves the
            // intersection in VisibleScreenArea unchanged.
            views.push_back(view);
        }
    }
    return views;
}

Rect ScrollRect::VisibleScreenArea(const GameObject* object) {
    const glm::vec2 screen = Canvas::ScreenSize();
    glm::vec2 lo(0.0f);
    glm::vec2 hi = screen;
    for (RectTransform* view : ClippingViewports(object)) {
        // Starts inside out so the first corner sets both bounds. The result is the axis-aligned
        // box around the corners, larger than the view itself if that is rotated.
        glm::vec2 viewLo(1e30f);
        glm::vec2 viewHi(-1e30f);
        for (const glm::vec3& corner : view->GetWorldCorners()) {
            viewLo = glm::min(viewLo, glm::vec2(corner));
            viewHi = glm::max(viewHi, glm::vec2(corner));
        }
        lo = glm::max(lo, viewLo);
        hi = glm::min(hi, viewHi);
    }
    if (hi.x <= lo.x || hi.y <= lo.y) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    return view != nullptr ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return Rect{};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        glm::vec2 p(view->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    float contentSize = content.size()[axis];
    float viewSize = view.size()[axis];
    float hidden = contentSize - viewSize;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.0f) return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
    // With the view at 0..100 and the content at -150..250, hidden is 300 and the position 150 /
    // 300 = 0.5.
    return (view.min()[axis] - content.min()[axis]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        // Measured again on each pass, because the pass for x may already have moved the content.
        Rect content = ContentBounds();
        Rect view = ViewBounds();
        float hidden = content.size()[axis] - view.size()[axis];
        if (hidden <= 0.0f) continue;
        float value = std::clamp(position[axis], 0.0f, 1.0f);
        float wantedMin = view.min()[axis] - value * hidden;
        // MoveContent stands left of the ||, or a move along x would short-circuit the one along
        // y.
        moved = MoveContent(Axis2(axis, wantedMin - content.min()[axis])) || moved;
    }
    if (moved) onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // Only this axis moves; the other stays exactly where it is.
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return;
    float wantedMin = view.min()[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
    if (MoveContent(Axis2(axis, wantedMin - content.min()[axis]))) {
        onValueChanged_.Invoke(normalizedPosition());
    }
}

glm::vec2 ScrollRect::ClampOffset(glm::vec2 offset) const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        bool enabled = axis == 0 ? horizontal_ : vertical_;
        float hidden = content.size()[axis] - view.size()[axis];
        if (!enabled || hidden <= 0.0f) {
            offset[axis] = 0.0f;
            continue;
        }
        // After moving: content.min <= view.min and content.max >= view.max.
        float lo = view.max()[axis] - content.max()[axis];
        float hi = view.min()[axis] - content.min()[axis];
        // With the view at 0..100 and the content at -150..250, the range is -150..150, so an
        // offset of 200 becomes 150 and the content's start meets the view's. Content already past
        // an end is pulled back even by a zero offset.
        offset[axis] = std::clamp(offset[axis], std::min(lo, hi), std::max(lo, hi));
    }
    return offset;
}

bool ScrollRect::MoveContent(glm::vec2 offset) {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) return false;
    // Too small a move counts as none, so setting the current position again or dragging against
    // an end raises no event.
    if (std::abs(offset.x) < 1e-6f && std::abs(offset.y) < 1e-6f) return false;
    // The offset is in viewport units; the content moves in its parent's.
    Transform* parent = content->parent();
    // Converting two points and subtracting cancels the translation and keeps scale and rotation.
    glm::vec3 from = view->TransformPoint(glm::vec3(0.0f));
    glm::vec3 to = view->TransformPoint(glm::vec3(offset, 0.0f));
    glm::vec2 local =
        parent != nullptr
            ? glm::vec2(parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from))
            : glm::vec2(to - from);
    content->SetAnchoredPosition(content->anchoredPosition() + local);
    return true;
}

void ScrollRect::ScrollBy(glm::vec2 screenDelta) {
    RectTransform* view = viewport();
    if (view == nullptr) return;
    glm::vec3 a = view->InverseTransformPoint(glm::vec3(0.0f));
    glm::vec3 b = view->InverseTransformPoint(glm::vec3(screenDelta, 0.0f));
    MoveClamped(glm::vec2(b - a));
}

void ScrollRect::MoveClamped(glm::vec2 offset) {
    if (MoveContent(ClampOffset(offset))) onValueChanged_.Invoke(normalizedPosition());
}

// Dragging needs no state at its start or end, since OnDrag works from each event's delta alone.
void ScrollRect::OnBeginDrag(const PointerEventData& /*eventData*/) {}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    ScrollBy(eventData.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) {}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    // One notch away from the user at sensitivity 90 gives the offset (0, -90), so the content
    // moves down. On a sideways-only view the same notch gives (90, 0), moving the content right.
    glm::vec2 notches = eventData.scrollDelta;
    // A plain wheel on a view that only runs sideways.
    if (horizontal_ && !vertical_ && std::abs(notches.y) > std::abs(notches.x))
        notches = glm::vec2(-notches.y, 0.0f);
    // The content moves the other way to the view: away from the user shows what is above.
    MoveClamped(glm::vec2(-notches.x, -notches.y) * scrollSensitivity_);
}

}  // namespace platform
