#include "platform/save_status.h"

#include "platform/log.h"

namespace platform {

namespace {

struct State {
    bool failed = false;
    bool noticeShown = false;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void SaveStatus::ReportFailure(const std::string& what) {
    State& state = Current();
    if (state.failed) return;
    state.failed = true;
    // The write itself logged why; this says what it means for the player.
    Log::Warning("Progress is not being saved: " + what);
    OnFirstFailure().Raise();
}

bool SaveStatus::NoticePending() {
    return Current().failed && !Current().noticeShown;
}

void SaveStatus::MarkNoticeShown() {
    Current().noticeShown = true;
}

Event<>& SaveStatus::OnFirstFailure() {
    static Event<> event;
    return event;
}

void SaveStatus::Reset() {
    Current() = State{};
}

}  // namespace platform
