#pragma once

#include <string>

#include "platform/event.h"

namespace platform {

// Whether the player's progress is being kept. A write of the preferences or the game that
// fails reports here; the first failure of a session is logged and raises OnFirstFailure, and
// the window tells the player once.
class SaveStatus {
public:
    // What keeps progress from being kept, as the window tells it.
    enum class Cause {
        kWrite,       // a write failed: a full disk, a folder that cannot be written
        kUnreadable,  // a file of the game may not be read, so it is left alone
        kNotAlone,    // the data folder could not be locked: another copy may be using it
    };

    // For a failure whose reason the failing write logged already.
    static void ReportFailure(const std::string& what, Cause cause = Cause::kWrite);
    // For a problem that no other line tells: its line is written (once a session) even after
    // an earlier failure, and it counts as a failure as above.
    static void ReportProblem(const std::string& what, Cause cause);
    // A failure was reported and the player has not been told yet.
    static bool NoticePending();
    static void MarkNoticeShown();
    // The cause of the first failure of the session.
    static Cause FirstCause();
    static Event<>& OnFirstFailure();
    // Tests: a new session.
    static void Reset();
};

}  // namespace platform
