#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/ui/text_anchor.h"

namespace platform {

class RectTransform;

// Inner margins of a layout, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the RectTransforms of its active children inside its own rect. Laid-out children are
// anchored at the parent's top-left corner. Layout runs every LateUpdate; Rebuild() runs it now
// (before reading positions in the same frame).
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    void Rebuild();
    void LateUpdate() override;

protected:
    // Lays out `children` in a rect of `size`.
    virtual void Layout(const std::vector<RectTransform*>& children, glm::vec2 size) = 0;

    // Places `child` along `axis` (0: x, 1: y) at `pos` from the top-left inner edge of the
    // parent's rect, with `size` along that axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // Start of content of `requiredSpace` (without padding) on `axis`, after alignment.
    float StartOffset(int axis, float requiredSpace, float available) const;
    // The alignment as a fraction of free space on `axis` (0 left/top .. 1 right/bottom).
    float AlignmentOnAxis(int axis) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Controlled children are sized by the layout: along the row they share the free length
    // equally, across it they fill the inner size.
    bool childControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool value) { controlSize_[0] = value; }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool value) { controlSize_[1] = value; }
    // Children that keep their size along the row get equal shares of the free length as
    // slots and sit inside their slot by the alignment.
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { forceExpand_[0] = value; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { forceExpand_[1] = value; }

protected:
    void LayoutAlong(const std::vector<RectTransform*>& children, glm::vec2 size, int mainAxis);

private:
    float spacing_ = 0.0f;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    void Layout(const std::vector<RectTransform*>& children, glm::vec2 size) override {
        LayoutAlong(children, size, 0);
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    void Layout(const std::vector<RectTransform*>& children, glm::vec2 size) override {
        LayoutAlong(children, size, 1);
    }
};

// Children in cells of one size, row by row (or column by column).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { cellSize_ = size; }
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    // Horizontal: fill a row, then the next.
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

protected:
    void Layout(const std::vector<RectTransform*>& children, glm::vec2 size) override;

private:
    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
