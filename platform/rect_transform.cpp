/*
 * Works out a UI element's rectangle on demand from its stored anchors, pivot, sizeDelta and
 * anchoredPosition. A question about size climbs the tree: size() needs the anchor box, which
 * needs the parent's rect(), which needs the parent's size(). Each setter here ends by bumping the
 * scene revision, because cached sizes are good for one revision only.
 */
#include "platform/rect_transform.h"

#include <algorithm>

#include "platform/scene_revision.h"

namespace platform {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

Rect RectTransform::ParentRect() const {
    // The cast gives null both for no parent and for a parent that is a plain Transform.
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p != nullptr ? p->rect() : Rect{};
}

void RectTransform::AnchorBox(glm::vec2& min, glm::vec2& max) const {
    const Rect p = ParentRect();
    min = p.min() + anchorMin_ * p.size();
    max = p.min() + anchorMax_ * p.size();
}

glm::vec2 RectTransform::size() const {
    const std::uint64_t now = SceneRevision::Current();
    // A write to a layout field without a bump would leave this element and its stretched
    // descendants with the old size.
    if (sizeRevision_ != now) {
        glm::vec2 min, max;
        AnchorBox(min, max);
        size_ = (max - min) + sizeDelta_;
        sizeRevision_ = now;
    }
    return size_;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec3 RectTransform::localPosition() const {
    glm::vec2 min, max;
    AnchorBox(min, max);
    const glm::vec2 reference = min + (max - min) * pivot_;
    return {reference + anchoredPosition_, localPosition_.z};
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
    glm::vec2 min, max;
    AnchorBox(min, max);
    const glm::vec2 reference = min + (max - min) * pivot_;
    anchoredPosition_ = glm::vec2(position) - reference;
    localPosition_.z = position.z;
    SceneRevision::Bump();
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMin();
    // The opposite corner stays put: offsetMax gains change * (1 - pivot) from the position and
    // loses the same from the size.
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
    SceneRevision::Bump();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    SceneRevision::Bump();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect p = ParentRect();
    // With a parent 200 wide and anchors from 0 to 1, a size of 150 stores 150 - 200 = -50.
    sizeDelta_[i] = size - p.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SceneRevision::Bump();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = localToWorldMatrix();
    auto world = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()),
            world(r.xMax(), r.yMin())};
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    glm::vec2 min(corners[0]), max(corners[0]);
    // Under rotation or negative scale, corner 0 need not be the minimum, so all four are
    // compared.
    for (const glm::vec3& c : corners) {
        min = glm::min(min, glm::vec2(c));
        max = glm::max(max, glm::vec2(c));
    }
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace platform
