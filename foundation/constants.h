#pragma once

#include <optional>
#include <string>

#include "foundation/event_button_id.h"

namespace foundation {

struct Constants {
    struct Events {
        // The event name of a settings control. An id without one is a scene-data error: it is
        // logged and gives none, and the caller sends nothing.
        static std::optional<std::string> GetTitleById(EventButtonId eventId);
    };
};

}  // namespace foundation
