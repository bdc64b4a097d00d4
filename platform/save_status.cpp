/*
 * Latches the first save failure of the session: its cause stays fixed, its event is raised once,
 * and the notice stays pending until it is marked shown.
 */
#include "platform/save_status.h"

#include "platform/log.h"

namespace platform {

namespace {

struct State {
    bool failed = false;
    bool noticeShown = false;
    SaveStatus::Cause cause = SaveStatus::Cause::kWrite;
};

State& Current() {
    static State state;
    return state;
}

std::string Line(const std::string& what) {
    return "Progress is not being saved: " + what;
}

}  // namespace

void SaveStatus::ReportFailure(const std::string& what, Cause cause) {
    State& state = Current();
    if (state.failed) return;
    state.failed = true;
    // The state is complete before the event is raised, so a handler already sees NoticePending
    // and FirstCause for this failure.
    state.cause = cause;
    // The write itself logged why; this says what it means for the player.
    Log::Once(LogLevel::Warning, Line(what));
    OnFirstFailure().Raise();
}

void SaveStatus::ReportProblem(const std::string& what, Cause cause) {
    if (!Current().failed) {
        ReportFailure(what, cause);
        return;
    }
    // A later problem is only logged; the first cause stands and the event is not raised again.
    Log::Once(LogLevel::Warning, Line(what));
}

bool SaveStatus::NoticePending() {
    return Current().failed && !Current().noticeShown;
}

void SaveStatus::MarkNoticeShown() {
    Current().noticeShown = true;
}

SaveStatus::Cause SaveStatus::FirstCause() {
    return Current().cause;
}

Event<>& SaveStatus::OnFirstFailure() {
    static Event<> event;
    return event;
}

void SaveStatus::Reset() {
    // Subscribers of OnFirstFailure stay, as the event lives outside State.
    Current() = State{};
    Log::ForgetOnce();
}

}  // namespace platform
