/*
 * Lays out child rect transforms inside their parent's rect as a row, a column or a grid. Rebuild
 * gathers the eligible children and hands them, with the parent's size, to the virtual Layout. The
 * row, column and grid code works in distances from the parent's top-left corner, taking alignment
 * and padding from StartOffset and AlignmentOnAxis. Results are written through SetChildAlongAxis,
 * one axis at a time, so a child needs one call per axis. LateUpdate repeats all of this, so
 * values set by hand on a laid-out child get overwritten.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {

// --- LayoutGroup ---

void LayoutGroup::Rebuild() {
    GameObject* object = gameObject();
    RectTransform* own = object != nullptr ? object->rectTransform() : nullptr;
    if (own == nullptr) return;
    std::vector<RectTransform*> children;
    for (GameObject* child : object->children()) {
        // Objects waiting to be destroyed can still be in the child list; skipping them keeps them
        // from holding a gap open.
        if (!child->activeSelf() || child->IsBeingDestroyed()) continue;
        if (RectTransform* rt = child->rectTransform()) children.push_back(rt);
    }
    Layout(children, own->rect().size());
}

void LayoutGroup::LateUpdate() {
    Rebuild();
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // With both anchors on one point, sizeDelta is the child's real size. This resets the anchors
    // for both axes although only one axis is sized here.
    child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    glm::vec2 sizeDelta = child->sizeDelta();
    sizeDelta[axis] = size;
    child->SetSizeDelta(sizeDelta);
    glm::vec2 position = child->anchoredPosition();
    glm::vec2 pivot = child->pivot();
    // The anchored position locates the pivot, and y grows upwards while pos counts downwards.
    // With size 50, pivot.y 0.5 and pos 5, y becomes -5 - 25 = -30.
    position[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    child->SetAnchoredPosition(position);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return AnchorFractionFromTopLeft(childAlignment_)[axis];
}

float LayoutGroup::StartOffset(int axis, float requiredSpace, float available) const {
    float before = axis == 0 ? padding_.left : padding_.top;
    float after = axis == 0 ? padding_.right : padding_.bottom;
    // The surplus turns negative when the content is too large; any alignment other than left or
    // top then starts it before the padding edge. For 320 of content in 500 with padding 10 and
    // 20, the surplus is 150 and centring starts at 10 + 75 = 85.
    float surplus = available - (requiredSpace + before + after);
    return before + surplus * AlignmentOnAxis(axis);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::LayoutAlong(const std::vector<RectTransform*>& children,
                                                  glm::vec2 size, int mainAxis) {
    // Needed before n - 1 and the division by n below: n is unsigned, so zero would wrap.
    if (children.empty()) return;
    const int crossAxis = 1 - mainAxis;
    const RectOffset pad = padding();
    const glm::vec2 inner(size.x - pad.left - pad.right, size.y - pad.top - pad.bottom);
    const std::size_t n = children.size();

    // Each child's own size before the layout touches it (anchors are about to change).
    std::vector<glm::vec2> own(n);
    for (std::size_t i = 0; i < n; ++i)
        own[i] = children[i]->rect().size();

    // Along the row: a kept size is the child's preferred length; controlled or expanding
    // children share what is left equally.
    const bool control = controlSize_[mainAxis];
    const bool flexible = control || forceExpand_[mainAxis];
    float totalPreferred = spacing_ * static_cast<float>(n - 1);
    for (std::size_t i = 0; i < n; ++i)
        totalPreferred += control ? 0.0f : own[i][mainAxis];
    // For controlled children only the gaps were counted, so nearly the whole inner length is
    // shared out: 470 - 20 = 450 gives three children 150 each.
    const float surplus = inner[mainAxis] - totalPreferred;
    float pos = mainAxis == 0 ? pad.left : pad.top;
    float share = 0.0f;
    // Without surplus the row starts at the padding edge whatever the alignment, kept sizes run
    // past the far edge, and controlled children shrink to zero.
    if (surplus > 0.0f) {
        if (flexible) {
            share = surplus / static_cast<float>(n);
        } else {
            // StartOffset subtracts the padding itself, so it gets the full size and not the inner
            // one.
            pos = StartOffset(mainAxis, totalPreferred, size[mainAxis]);
        }
    }
    const float alignMain = AlignmentOnAxis(mainAxis);
    const float alignCross = AlignmentOnAxis(crossAxis);
    const float crossStart = crossAxis == 0 ? pad.left : pad.top;
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform* child = children[i];
        float slot = (control ? 0.0f : own[i][mainAxis]) + (flexible ? share : 0.0f);
        if (control) {
            SetChildAlongAxis(child, mainAxis, pos, slot);
        } else {
            // An expanded child keeps its size and moves within its slot: a 100 wide child in a
            // 150 slot, centred, is shifted by 25.
            float offsetInSlot = (slot - own[i][mainAxis]) * alignMain;
            SetChildAlongAxis(child, mainAxis, pos + offsetInSlot, own[i][mainAxis]);
        }
        pos += slot + spacing_;

        if (controlSize_[crossAxis]) {
            // Padding wider than the parent makes the inner size negative; the child then gets
            // zero.
            SetChildAlongAxis(child, crossAxis, crossStart, std::max(0.0f, inner[crossAxis]));
        } else {
            float free = inner[crossAxis] - own[i][crossAxis];
            SetChildAlongAxis(child, crossAxis, crossStart + free * alignCross, own[i][crossAxis]);
        }
    }
}

// --- GridLayoutGroup ---

void GridLayoutGroup::Layout(const std::vector<RectTransform*>& children, glm::vec2 size) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const RectOffset pad = padding();
    // One gap is added to the available length because the last cell has none after it: 500 with
    // cells of 100 and gaps of 10 gives 510 / 110, so 4. The small extra term keeps an exact fit
    // from being lost to rounding.
    auto fit = [](float available, float cell, float gap) {
        if (cell + gap <= 0.0f) return 1;
        return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
    };
    // Rounds up for positive b, so 5 children in lines of 4 need 2 lines. Both fit and
    // SetConstraintCount keep the divisor at 1 or more.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };

    int columns = 1;
    int rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            rows = ceilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = ceilDiv(n, rows);
            break;
        case Constraint::Flexible:
            if (startAxis_ == Axis::Horizontal) {
                columns = fit(size.x - pad.left - pad.right, cellSize_.x, spacing_.x);
                rows = ceilDiv(n, columns);
            } else {
                rows = fit(size.y - pad.top - pad.bottom, cellSize_.y, spacing_.y);
                columns = ceilDiv(n, rows);
            }
            break;
    }
    const int perLine = startAxis_ == Axis::Horizontal ? columns : rows;
    // Counts the lines really occupied, so that alignment moves the visible block and not empty
    // cells. Filling downwards with 3 fixed columns and 4 children gives 2 rows, and only 2
    // columns are used.
    const int usedColumns =
        std::clamp(startAxis_ == Axis::Horizontal ? columns : ceilDiv(n, rows), 1, n);
    const int usedRows =
        std::clamp(startAxis_ == Axis::Horizontal ? ceilDiv(n, columns) : rows, 1, n);
    const glm::vec2 required(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                             usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
    const glm::vec2 start(StartOffset(0, required.x, size.x), StartOffset(1, required.y, size.y));
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirroring the index keeps a partly filled last line against the start corner's side.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace platform
