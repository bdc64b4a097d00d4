#pragma once

#include <vector>

#include "foundation/game_design.h"
#include "platform/event.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace menus {

// A toggle standing for one table design; a click reports the toggle and its state after the
// click.
class DesignItemToggle : public platform::Toggle {
public:
    foundation::GameDesign gameDesign = foundation::GameDesign::None;
    platform::SceneEvent<DesignItemToggle*, bool> OnClicked;

    void OnPointerClick(const platform::PointerEventData& eventData) override;
};

// The design toggles' group.
class DesignToggleGroup : public platform::ToggleGroup {};

}  // namespace menus
