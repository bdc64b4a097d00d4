#include "services/ads_provider_module.h"
