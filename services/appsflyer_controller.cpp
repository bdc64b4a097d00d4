#include "services/appsflyer_controller.h"

#include "platform/attribution_sdk.h"

namespace services {

void AppsflyerController::Init() {
    platform::AttributionSdk::Start();
    isInitialized_ = true;
}

}  // namespace services
