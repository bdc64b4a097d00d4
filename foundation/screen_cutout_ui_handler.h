#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/weak_ref.h"

namespace foundation {

// Moves its targets to the bottom edge of the safe area once, when it starts.
class ScreenCutoutUIHandler : public platform::Component {
public:
    std::vector<platform::WeakRef<platform::RectTransform>> targets;

    void Start() override;
};

}  // namespace foundation
