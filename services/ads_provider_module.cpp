#include "services/ads_provider_module.h"

namespace services {

void AdsProviderModule::Init() {}

}  // namespace services
