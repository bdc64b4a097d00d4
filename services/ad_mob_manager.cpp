#include "services/ad_mob_manager.h"

#include "platform/log.h"

namespace services {

void AdMobManager::Init() {
    platform::Log::Info("START INIT admob");
    if (isInitialized_) {
        platform::Log::Info("AdMob SDK already initialized");
        return;
    }
    isInitialized_ = true;
}

}  // namespace services
