/*
 * Asks an installed callback, held in one process-wide static, whether the feature is on, calling
 * it anew on every query.
 */
#include "engine/i_save_nil_panel_view.h"

#include <utility>

namespace engine {

namespace {
std::function<bool()>& EnabledSource() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool ISaveNilPanelView::IsEnabled() {
    const auto& source = EnabledSource();
    return source ? source() : false;
}

void ISaveNilPanelView::SetEnabledSource(std::function<bool()> source) {
    EnabledSource() = std::move(source);
}

}  // namespace engine
