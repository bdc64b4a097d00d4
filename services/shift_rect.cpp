/*
 * Keeps a screen element raised by the height of the bottom banner. Start finds the rectangle and
 * applies the first lift; LateUpdate then recomputes it each frame, and Apply moves the element
 * only when the lift has changed.
 */
#include "services/shift_rect.h"

#include <cmath>

#include "foundation/types_extensions.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"
#include "services/ad_standarts.h"

namespace services {

float ShiftRect::Lift(float bannerPixels, float screenPixels, float canvasHeight) {
    if (canvasHeight <= 0.0f || screenPixels <= 0.0f) return bannerPixels;
    // A banner of 100 pixels on a screen 2000 high with a canvas of 1000 units gives a lift of 50.
    return bannerPixels * canvasHeight / screenPixels;
}

float ShiftRect::CurrentLift() const {
    float canvasHeight = 0.0f;
    if (platform::Canvas* root = foundation::TypesExtensions::GetRootCanvas(rect_))
        if (platform::RectTransform* canvasRect = root->gameObject()->rectTransform())
            canvasHeight = canvasRect->size().y;
    return Lift(AdStandarts::BannerHight(), static_cast<float>(platform::Screen::height()),
                canvasHeight);
}

void ShiftRect::Start() {
    rect_ = gameObject()->rectTransform();
    started_ = true;
    Apply();
}

void ShiftRect::LateUpdate() {
    if (started_) Apply();
}

// Moves the element by the change of the lift only, so that whatever else placed it stands.
void ShiftRect::Apply() {
    if (rect_ == nullptr) return;
    const float lift = CurrentLift();
    // A skipped change leaves lift_ as it was, so small changes add up until they pass the
    // threshold.
    if (std::abs(lift - lift_) < 0.01f) return;
    glm::vec2 position = rect_->anchoredPosition();
    // A lift going from 50 to 60 adds 10.
    position.y += lift - lift_;
    rect_->SetAnchoredPosition(position);
    lift_ = lift;
}

}  // namespace services
