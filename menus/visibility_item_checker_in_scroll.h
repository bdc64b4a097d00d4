#pragma once

#include <vector>

#include "menus/modification_item_view.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/scroll_view.h"
#include "platform/weak_ref.h"

namespace menus {

// Watches the newly unlocked cells of a grid and marks each as seen once enough of it has
// been on screen: it stores the seen state, plays the "new" animation, and after a moment
// shows the cell as plain.
class VisibilityItemCheckerInScroll : public platform::Component {
public:
    // Scene data.
    platform::WeakRef<platform::ScrollRect> scrollRect;
    // Share of a cell's height that must be inside the viewport.
    float visibleCoefficient = 0.6f;
    // Seconds of real time the "new" look stays after the cell was seen.
    float animationNewOpenDuration = 1.2f;

    void SetItems(std::vector<ModificationItemView*> items);
    // The cells still waiting to be seen.
    std::size_t WatchCount() const { return watch_.size(); }

    // Whether the vertical overlap of the cell with the viewport is at least `share` of the
    // cell's height.
    static bool IsVisible(const platform::RectTransform& cell,
                          const platform::RectTransform& viewport, float share);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Rebuild();

    std::vector<platform::WeakRef<ModificationItemView>> items_;
    std::vector<platform::WeakRef<ModificationItemView>> watch_;
    float share_ = 0.6f;
    platform::Subscription coinChanged_;
};

}  // namespace menus
