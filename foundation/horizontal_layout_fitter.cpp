/*
 * Watches the container's child count and, when it changes, moves the row's spacing linearly to a
 * new target. Awake takes the starting width and count, so children already present cause no
 * change.
 */
#include "foundation/horizontal_layout_fitter.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/time.h"

namespace foundation {

// Five items of 100 in a width of 700 leave 200 for four gaps, so 50 each.
float HorizontalLayoutFitter::TargetSpacing(float width, float childrenWidth, int count) const {
    // A row of one item (or none) has no gap to spread over.
    if (count <= 1 || static_cast<float>(count) <= itemsCountWithDefaultSpacing)
        return defaultSpacing;
    return (width - childrenWidth) / static_cast<float>(count - 1);
}

void HorizontalLayoutFitter::Awake() {
    platform::RectTransform* box = container.Get();
    if (box == nullptr) return;
    // Taken once: later targets use this width even if the container is resized.
    containerSize = box->rect().width;
    lastChildsCount = box->childCount();
    targetSpacing = startSpacing = defaultSpacing;
}

void HorizontalLayoutFitter::Update() {
    platform::RectTransform* box = container.Get();
    platform::HorizontalLayoutGroup* row = layout.Get();
    if (box == nullptr || row == nullptr) return;

    const int count = box->childCount();
    if (count != lastChildsCount) {
        float childrenWidth = 0.0f;
        for (int i = 0; i < count; ++i) {
            if (auto* child = box->gameObject()->GetChild(i)->rectTransform())
                childrenWidth += child->rect().width;
        }
        targetSpacing = TargetSpacing(containerSize, childrenWidth, count);
        // Starting from the current spacing keeps a change in mid-glide from making the row jump.
        startSpacing = row->spacing();
        currentLerpTime = 0.0f;
        lastChildsCount = count;
        isFinishedTargetSpacing = false;
    } else if (isFinishedTargetSpacing) {
        return;
    }

    currentLerpTime += platform::Time::DeltaTime();
    // The finishing frame still writes the spacing below, with t at 1, so the row ends exactly on
    // target.
    if (currentLerpTime > lerpTime) {
        currentLerpTime = lerpTime;
        isFinishedTargetSpacing = true;
    }
    // A lerpTime of zero jumps straight to the target instead of dividing by zero.
    const float t = lerpTime > 0.0f ? std::clamp(currentLerpTime / lerpTime, 0.0f, 1.0f) : 1.0f;
    row->SetSpacing(startSpacing + (targetSpacing - startSpacing) * t);
}

}  // namespace foundation
