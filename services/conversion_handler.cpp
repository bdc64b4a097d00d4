#include "services/conversion_handler.h"

#include "foundation/global_settings_manager.h"

namespace services {

void ConversionHandler::Init() {
    if (foundation::GlobalSettingsManager::GetGameDesign() != foundation::GameDesign::None)
        isInitialized_ = true;
}

}  // namespace services
