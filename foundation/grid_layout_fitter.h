#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"

namespace platform {
class GridLayoutGroup;
class RectTransform;
}  // namespace platform

namespace foundation {

// Sizes the cells of its grid so that `rows` cells fill its width, whenever its size changes.
class GridLayoutFitter : public platform::Component {
public:
    int rows = 6;
    float spacing = 10.0f;
    float spacingY = 10.0f;
    // Square cells; otherwise the cell height is kept.
    bool isRect = false;

    // The cell width for a rect `width` wide (rounded, halves to even).
    static float CellWidth(float width, float left, float right, float spacing, int rows);

    void Start() override;
    void Update() override;

private:
    platform::GridLayoutGroup* grid_ = nullptr;
    platform::RectTransform* rect_ = nullptr;
    float left_ = 0.0f;
    float right_ = 0.0f;
    glm::vec2 lastSize{0.0f};
};

}  // namespace foundation
