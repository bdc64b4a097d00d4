#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/routine.h"

namespace platform {

// A state machine over an enum whose states may have an entry routine.
// ChangeState overwrites: a change to the current state does nothing; any
// other change stops the entry routine of the unfinished transition and starts
// the new state's entry at once (its first step runs before ChangeState
// returns). The routines run with the machine itself as their host, so
// stopping the owner component's routines never stops them; they stop when
// the machine is destroyed (own it in the component to bind it to its life).
template <class E>
class StateMachine {
public:
    using Entry = std::function<Routine()>;

    StateMachine() = default;
    ~StateMachine() { RoutineScheduler::Instance().StopAll(Host()); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void SetEntry(E state, Entry entry) { entries_[state] = std::move(entry); }

    void ChangeState(E state) {
        if (entered_ && state == state_) return;
        entered_ = true;
        state_ = state;
        const unsigned long long change = ++changes_;
        RoutineScheduler& scheduler = RoutineScheduler::Instance();
        // Safe when the caller is that very routine: it ends at its next wait.
        scheduler.Stop(transition_);
        transition_ = {};
        const auto found = entries_.find(state);
        if (found == entries_.end() || !found->second) return;
        RoutineHandle started = scheduler.Start(found->second(), Host());
        if (change == changes_) {
            transition_ = started;
        } else {
            // Its first step already changed the state again; that newer
            // transition is the one in progress.
            scheduler.Stop(started);
        }
    }

    // The state last changed to (E{} before the first change).
    E State() const { return state_; }
    // Whether the entry routine of the latest change is still running.
    bool IsTransitionRunning() const { return transition_.IsRunning(); }
    const void* Host() const { return this; }

private:
    std::map<E, Entry> entries_;
    E state_{};
    bool entered_ = false;  // the first change always enters, even E{}
    unsigned long long changes_ = 0;
    RoutineHandle transition_;
};

}  // namespace platform
