/*
 * Holds the switch of the save-nil offer as a callable, so IsEnabled asks it afresh each time.
 */
#include "engine/i_save_nil_panel_view.h"

#include <utility>

namespace engine {

bool ISaveNilPanelView::IsEnabled() const {
    return enabledSource_ ? enabledSource_() : false;
}

void ISaveNilPanelView::SetEnabledSource(std::function<bool()> source) {
    enabledSource_ = std::move(source);
}

}  // namespace engine
