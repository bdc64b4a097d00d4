#pragma once

#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// A button of the bid panel standing for one bid size, with the marker shown while that size
// is selected.
class BidButton : public platform::Button {
public:
    int bidSize = 0;
    platform::WeakRef<platform::GameObject> selectedPanel;

    int BidSize() const { return bidSize; }
    platform::GameObject* SelectedPanel() const { return selectedPanel.Get(); }
    void SetSelectedPanel(platform::GameObject* panel) { selectedPanel = panel; }
};

}  // namespace table
