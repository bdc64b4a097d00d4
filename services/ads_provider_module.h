#pragma once

#include "services/ads_provider.h"

namespace services {

// The start-up module "AdsProvider" is the ads facade itself.
using AdsProviderModule = AdsProvider;

}  // namespace services
