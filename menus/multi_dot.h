#pragma once

#include <vector>

#include "menus/base_dot.h"

namespace menus {

// A dot that is on while any of its child dots is on.
class MultiDot : public BaseDot {
public:
    // Scene data.
    std::vector<platform::WeakRef<BaseDot>> dots;

    using BaseDot::SetState;
    // On when any child is on.
    void SetState();

    void StartHook() override;
    void OnDestroyHook() override;

private:
    std::vector<platform::Subscription> childChanged_;
};

}  // namespace menus
