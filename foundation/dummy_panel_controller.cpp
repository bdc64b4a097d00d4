/*
 * Shows the tablet layout at start when the window counts as a tablet and isTabletAllowed is set,
 * otherwise the phone one, and passes OK clicks on to the scene event.
 */
#include "foundation/dummy_panel_controller.h"

#include "foundation/device_orientation_handler.h"

namespace foundation {

void DummyPanelController::Start() {
    const bool tablet = DeviceOrientationHandler::IsTablet() && isTabletAllowed;
    if (platform::GameObject* phone = phoneLayout.Get()) phone->SetActive(!tablet);
    if (platform::GameObject* table = tabletLayout.Get()) table->SetActive(tablet);
}

void DummyPanelController::OnOkClicked() {
    onOkClickedEvent.Invoke();
}

}  // namespace foundation
