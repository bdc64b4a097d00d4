#pragma once

#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"

namespace foundation {

// Colours a label by a toggle's state. The scene wires the toggle's changes to
// OnToggleValueChange.
class TextToggleColorSetter : public platform::Component {
public:
    platform::WeakRef<platform::Text> text;
    // Channels 0..255.
    glm::ivec3 colorActive{255, 255, 255};
    glm::ivec3 colorInactive{200, 117, 18};
    platform::WeakRef<platform::Toggle> toggle;

    void OnToggleValueChange(bool value);

    void Awake() override;
};

}  // namespace foundation
