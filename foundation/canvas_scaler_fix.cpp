#include "foundation/canvas_scaler_fix.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace foundation {

void CanvasScalerFix::Awake() {
    platform::CanvasScaler* scaler = gameObject()->GetComponent<platform::CanvasScaler>();
    // A zero reference would give an infinite scale: keep the scaler as it is.
    if (scaler == nullptr || !std::isfinite(referenceScaleFactor) || referenceScaleFactor <= 0.0f)
        return;
    scaler->SetScaleFactor(1.0f / referenceScaleFactor);
}

}  // namespace foundation
