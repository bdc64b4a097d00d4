/*
 * Recomputes a combined dot from its child dots whenever one of them reports a change.
 */
#include "menus/multi_dot.h"

namespace menus {

void MultiDot::SetState() {
    bool any = false;
    for (auto& child : dots)
        if (BaseDot* d = child.Get(); d != nullptr && d->IsEnable) any = true;
    SetState(any);
}

void MultiDot::StartHook() {
    SetState(false);
    childChanged_.clear();
    for (auto& child : dots) {
        BaseDot* d = child.Get();
        if (d == nullptr) continue;
        // Subscribed before the child starts, so a state it reports during its own StartHook is
        // counted.
        childChanged_.push_back(d->OnSetState.Subscribe([this] { SetState(); }));
        d->StartHook();
    }
}

void MultiDot::OnDestroyHook() {
    childChanged_.clear();
}

}  // namespace menus
