#pragma once

#include <vector>

#include "foundation/game_design.h"
#include "menus/design_item_toggle.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace menus {

// The row of table designs on the settings screen. Choosing a design other than the one
// recorded as active raises designSelectedEvent; what follows is the settings logic's.
class DesignSelectorView : public platform::Component {
public:
    platform::WeakRef<DesignToggleGroup> toggleGroup;
    std::vector<platform::WeakRef<DesignItemToggle>> designToggles;
    platform::SceneEvent<foundation::GameDesign> designSelectedEvent;

    // Groups the toggles, listens to their clicks and records the active one.
    void Init();
    void ActivateToggle(foundation::GameDesign design);
    // Takes the design's toggle out of the row and hides it.
    void RemoveToggle(foundation::GameDesign design);
    DesignItemToggle* GetToggleByGameDesign(foundation::GameDesign design) const;
    DesignItemToggle* previousActive() const { return previousActive_.Get(); }

    void OnToggleClicked(DesignItemToggle* toggle, bool on);

    void OnDestroy() override;

private:
    void RecordPreviousActive();

    platform::WeakRef<DesignItemToggle> previousActive_;
    std::vector<platform::Subscription> toggleClicks_;
};

}  // namespace menus
