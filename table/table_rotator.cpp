/*
 * Adds a quarter turn to its object's rect once, at Start, unless the device is in portrait.
 * Without an orientation handler it assumes portrait and leaves the rect as it is.
 */
#include "table/table_rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "foundation/device_orientation_handler.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace table {

void TableRotator::Start() {
    platform::RectTransform* rect = gameObject()->rectTransform();
    if (rect == nullptr) return;
    foundation::DeviceOrientationHandler* handler =
        foundation::DeviceOrientationHandler::Instance();
    const foundation::DeviceOrientation orientation = handler != nullptr
                                                          ? handler->CurrentOrientation()
                                                          : foundation::DeviceOrientation::Portrait;
    if (orientation == foundation::DeviceOrientation::Portrait) return;
    // Multiplying on the right adds the turn to the existing rotation, about the rect's own z
    // axis: 30 degrees about z becomes 120.
    rect->SetLocalRotation(rect->localRotation() *
                           glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace table
