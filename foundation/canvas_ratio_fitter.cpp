/*
 * Picks the scaler's width-or-height match once at start, 1 for a tablet and 0 otherwise, so a
 * window resized later keeps the first choice.
 */
#include "foundation/canvas_ratio_fitter.h"

#include "foundation/device_orientation_handler.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace foundation {

void CanvasRatioFitter::Start() {
    platform::CanvasScaler* scaler = gameObject()->GetComponent<platform::CanvasScaler>();
    if (scaler == nullptr) return;
    scaler->SetMatchWidthOrHeight(DeviceOrientationHandler::IsTablet() ? 1.0f : 0.0f);
}

}  // namespace foundation
