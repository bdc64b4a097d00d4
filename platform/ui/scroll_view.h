#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/weak_ref.h"

namespace platform {

class RectTransform;

// A viewport showing part of a larger content rect, moved by dragging and by the mouse wheel
// (a notch moves it `scrollSensitivity` units of the viewport). Movement is clamped:
// the content never leaves a gap inside the viewport, and an axis whose content fits does not
// move. Normalised positions are 0 at the left / bottom end and 1 at the right / top end.
// The content is expected to be a child of the viewport (or of this object).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Defaults to this object's own rect.
    RectTransform* viewport() const;
    // The part of the screen (pixels, y up) where `object` can show: the screen cut to the
    // viewport of every enabled scroll view it scrolls in and to every enabled RectMask on it or
    // above it. What lies outside is clipped away when drawn, and a tap there does not reach it.
    static Rect VisibleScreenArea(const GameObject* object);
    // The rects that clip `object`: the viewports of the enabled scroll views it scrolls in and
    // those of the enabled RectMasks on it or above it, innermost first.
    static std::vector<RectTransform*> ClippingViewports(const GameObject* object);
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    // Raised with the normalised position whenever the content moved.
    SceneEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

    // Moves the content by `delta` screen pixels along the enabled axes (a drag).
    void ScrollBy(glm::vec2 screenDelta);

    // Viewport units one wheel notch moves the content.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // Content and viewport rects in the viewport's local space (for fitting checks).
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    // The wheel turned away from the user shows what lies above; on a view that only scrolls
    // sideways it moves it to the left.
    void OnScroll(const PointerEventData& eventData) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content by `offset` in viewport units; true when it moved.
    bool MoveContent(glm::vec2 offset);
    // The offset that keeps the content covering the viewport on each axis.
    glm::vec2 ClampOffset(glm::vec2 offset) const;
    // Moves the content by `offset` in viewport units, clamped, and reports it.
    void MoveClamped(glm::vec2 offset);

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 90.0f;
    SceneEvent<glm::vec2> onValueChanged_;
};

}  // namespace platform
