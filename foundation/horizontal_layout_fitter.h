#pragma once

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/ui/layout_group.h"
#include "platform/weak_ref.h"

namespace foundation {

// Spreads a row's items over its container once there are more than a few of them: when the
// number of children changes, the spacing glides over `lerpTime` seconds to the value that
// fills the container (or back to the default spacing).
class HorizontalLayoutFitter : public platform::Component {
public:
    platform::WeakRef<platform::HorizontalLayoutGroup> layout;
    platform::WeakRef<platform::RectTransform> container;
    float defaultSpacing = 20.0f;
    float itemsCountWithDefaultSpacing = 4.0f;
    float lerpTime = 5.0f;

    // The spacing for `count` children of `childrenWidth` in total in a container `width` wide.
    float TargetSpacing(float width, float childrenWidth, int count) const;

    void Awake() override;
    void Update() override;

private:
    float currentLerpTime = 0.0f;
    float containerSize = 0.0f;
    int lastChildsCount = 0;
    float targetSpacing = 0.0f;
    float startSpacing = 0.0f;
    bool isFinishedTargetSpacing = false;
};

}  // namespace foundation
