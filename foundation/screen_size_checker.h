#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/weak_ref.h"

namespace foundation {

struct TupleSizeAndHeight {
    float checkHeightScreen = 0.0f;
    float size = 1.0f;
    float height = 0.0f;
};

// Scales and places its object once, when it starts, by the tuple whose height is closest to
// the height of `checkerHeight`.
class ScreenSizeChecker : public platform::Component {
public:
    std::vector<TupleSizeAndHeight> tuples;
    platform::WeakRef<platform::RectTransform> checkerHeight;

    // Index of the closest tuple (the earliest on a tie); -1 for an empty list.
    static int ClosestTuple(const std::vector<TupleSizeAndHeight>& tuples, float height);

    void Start() override;
};

}  // namespace foundation
