#pragma once

#include <string>

#include "platform/event.h"

namespace platform {

// Whether the player's progress is being kept. A write of the preferences or the game that
// fails reports here; the first failure of a session is logged and raises OnFirstFailure, and
// the window tells the player once.
class SaveStatus {
public:
    static void ReportFailure(const std::string& what);
    // A failure was reported and the player has not been told yet.
    static bool NoticePending();
    static void MarkNoticeShown();
    static Event<>& OnFirstFailure();
    // Tests: a new session.
    static void Reset();
};

}  // namespace platform
