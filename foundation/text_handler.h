#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"

namespace foundation {

// Sets a label's text; for scene wiring.
class TextHandler : public platform::Component {
public:
    platform::WeakRef<platform::Text> textPro;

    void SetText(std::string text);
};

}  // namespace foundation
