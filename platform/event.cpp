/*
 * Logs exceptions caught by Event::Raise; a null message becomes empty text.
 */
#include "platform/event.h"

namespace platform::detail {

void LogHandlerFailure(const char* what) {
    Log::Error(std::string("Event handler failed: ") + (what ? what : ""));
}

}  // namespace platform::detail
