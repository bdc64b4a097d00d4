/*
 * Slides its object between two positions: a click calls Toggle, which works out both ends on
 * first use, swaps them afterwards and starts a tween to the new goal.
 */
#include "table/moving_to.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/tweens.h"

namespace table {

void MovingTo::Start() {
    rectTransform = gameObject()->rectTransform();
}

void MovingTo::OnPointerClick(const platform::PointerEventData& /*eventData*/) {
    Toggle();
}

void MovingTo::Toggle() {
    // Toggle can be called before Start has run.
    if (rectTransform == nullptr) rectTransform = gameObject()->rectTransform();
    if (rectTransform == nullptr) return;
    if (isFirstTime) {
        isFirstTime = false;
        currentPosDown = rectTransform->anchoredPosition();
        // From y = 10 with a height of 200, the goal is 10 + 50 = 60.
        targetPosUp = {currentPosDown.x, currentPosDown.y + rectTransform->rect().height / 4.0f};
    } else {
        // After this swap targetPosUp is just the next goal, which on the second tap is the lower
        // place.
        std::swap(currentPosDown, targetPosUp);
    }
    // A tap during a move turns it round from where it is.
    if (move_) move_->Kill();
    move_ = platform::DOAnchorPos(rectTransform, targetPosUp, deckMoveSpeed);
}

}  // namespace table
