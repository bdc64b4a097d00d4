#pragma once

#include <vector>

#include "platform/component.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once one
// has been turned on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Members in the order they joined.
    const std::vector<Toggle*>& GetToggles() const { return toggles_; }
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    bool AnyTogglesOn() const;
    // Members that are on and active, in join order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;

    // Turns every other member off, reporting each change when `notify`.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // Turns every member off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff false and none on, turns the first active member on.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace platform
