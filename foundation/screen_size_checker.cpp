/*
 * Measures the checker rect, picks the tuple nearest to its height, and applies that tuple's
 * uniform scale and local y to this object. A missing checker or an empty list leaves the object
 * untouched.
 */
#include "foundation/screen_size_checker.h"

#include <cmath>

#include "platform/transform.h"

namespace foundation {

int ScreenSizeChecker::ClosestTuple(const std::vector<TupleSizeAndHeight>& tuples, float height) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(tuples.size()); ++i) {
        const float distance = std::fabs(tuples[i].checkHeightScreen - height);
        // The strict comparison keeps the earlier of two equal distances: with tuples at 100 and
        // 200, a height of 150 picks index 0.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void ScreenSizeChecker::Start() {
    platform::RectTransform* checker = checkerHeight.Get();
    if (checker == nullptr) return;
    const int index = ClosestTuple(tuples, checker->rect().height);
    if (index < 0) return;  // nothing to choose from: leave the object as the scene made it
    const TupleSizeAndHeight& tuple = tuples[index];
    platform::Transform* t = transform();
    t->SetLocalScale(glm::vec3(tuple.size));
    glm::vec3 pos = t->localPosition();
    pos.y = tuple.height;
    t->SetLocalPosition(pos);
}

}  // namespace foundation
