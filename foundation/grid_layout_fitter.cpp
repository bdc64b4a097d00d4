/*
 * Start caches the grid, its rect and its side padding and applies the spacing; Update then
 * recomputes the cell width when the rect's size differs from the last one handled.
 */
#include "foundation/grid_layout_fitter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/layout_group.h"

namespace foundation {

// Here rows is the number of cells side by side, with one gap fewer. For 1000 wide, padding 20 and
// 20, spacing 10 and 6 cells: (1000 - 40 - 50) / 6 = 151.67, so 152.
float GridLayoutFitter::CellWidth(float width, float left, float right, float spacing, int rows) {
    if (rows < 1) rows = 1;  // no division by zero from a bad scene value
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint((width - left - right - spacing * static_cast<float>(rows - 1)) /
                          static_cast<float>(rows));
}

void GridLayoutFitter::Start() {
    grid_ = gameObject()->GetComponent<platform::GridLayoutGroup>();
    if (grid_ != nullptr) {
        grid_->SetSpacing({spacing, spacingY});
        left_ = grid_->padding().left;
        right_ = grid_->padding().right;
    }
    rect_ = gameObject()->rectTransform();
    // Zero makes the first Update with a real size count as a change.
    lastSize = glm::vec2(0.0f);
}

void GridLayoutFitter::Update() {
    if (grid_ == nullptr || rect_ == nullptr) return;
    const glm::vec2 size = rect_->rect().size();
    const glm::vec2 diff = size - lastSize;
    if (glm::dot(diff, diff) < 1e-10f) return;
    const float width = CellWidth(size.x, left_, right_, spacing, rows);
    grid_->SetCellSize({width, isRect ? width : grid_->cellSize().y});
    lastSize = size;
}

}  // namespace foundation
