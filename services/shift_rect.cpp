/*
 * Moves a UI element up by the banner's height in canvas units. Start looks up the height of the
 * element's root canvas, lets Lift convert the banner's pixels and adds the result to the anchored
 * position.
 */
#include "services/shift_rect.h"

#include "foundation/types_extensions.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"
#include "services/ad_standarts.h"

namespace services {

float ShiftRect::Lift(float bannerPixels, float screenPixels, float canvasHeight) {
    // Without both heights there is no ratio to apply, and a screen height of 0 would be a
    // division by zero.
    if (canvasHeight <= 0.0f || screenPixels <= 0.0f) return bannerPixels;
    // A 100 pixel banner on a 2000 pixel screen with an 800 unit canvas gives 100 * 800 / 2000 =
    // 40 units.
    return bannerPixels * canvasHeight / screenPixels;
}

void ShiftRect::Start() {
    rect_ = gameObject()->rectTransform();
    if (rect_ == nullptr) return;
    float canvasHeight = 0.0f;
    if (platform::Canvas* root = foundation::TypesExtensions::GetRootCanvas(rect_))
        if (platform::RectTransform* canvasRect = root->gameObject()->rectTransform())
            canvasHeight = canvasRect->size().y;
    glm::vec2 position = rect_->anchoredPosition();
    // The lift is added to the present position, so running this twice would raise the element
    // twice.
    position.y += Lift(AdStandarts::BannerHight(), static_cast<float>(platform::Screen::height()),
                       canvasHeight);
    rect_->SetAnchoredPosition(position);
}

}  // namespace services
