#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/rect.h"
#include "platform/scene_revision.h"
#include "platform/transform.h"

namespace platform {

// Transform of a UI element: a rectangle placed inside its parent's rectangle.
// The anchors (fractions of the parent rect) give an anchor box; the element's size is the
// box's size plus sizeDelta; its pivot (a fraction of its own rect) sits at the point of the
// box at the pivot's fraction, moved by anchoredPosition. A parent without a rect counts as a
// zero-size rect at its origin, so at the root size == sizeDelta and position ==
// anchoredPosition. Units are y-up.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 anchor) {
        anchorMin_ = anchor;
        SceneRevision::Bump();
    }
    void SetAnchorMax(glm::vec2 anchor) {
        anchorMax_ = anchor;
        SceneRevision::Bump();
    }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        SceneRevision::Bump();
    }
    glm::vec2 pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rect moves around the pivot point.
    void SetPivot(glm::vec2 pivot) {
        pivot_ = pivot;
        SceneRevision::Bump();
    }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) {
        sizeDelta_ = size;
        SceneRevision::Bump();
    }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) {
        // Setting the same place again changes nothing drawn (views refresh every frame).
        if (position == anchoredPosition_) return;
        anchoredPosition_ = position;
        SceneRevision::Bump();
    }
    // Distances of the rect's corners from the anchor box corners (min: bottom-left).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);

    // The rect in this element's own local space: x = -pivot.x * width, y = -pivot.y * height.
    Rect rect() const;
    glm::vec2 size() const;
    // Sets sizeDelta so that the size along `axis` is `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The rect's corners in world space as an axis-aligned box (ignores rotation).
    Rect WorldRect() const;

    // Local position follows from the parent's rect and the anchors; setting it changes
    // anchoredPosition (x, y) and the stored depth (z).
    glm::vec3 localPosition() const override;
    void SetLocalPosition(glm::vec3 position) override;

private:
    // The parent's rect in the parent's local space (zero-size at its origin without one).
    Rect ParentRect() const;
    // Anchor box min and max in the parent's local space.
    void AnchorBox(glm::vec2& min, glm::vec2& max) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    // The size as of a scene revision (it depends on every rect above), like the world matrix.
    mutable glm::vec2 size_{0.0f};
    mutable std::uint64_t sizeRevision_ = 0;
};

}  // namespace platform
