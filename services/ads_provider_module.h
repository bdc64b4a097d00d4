#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up side of the ads facade (module "AdsProvider"). The facade never reports itself
// ready, so its drop time decides when the modules it guards may start.
class AdsProviderModule : public foundation::Singleton<AdsProviderModule>,
                          public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return false; }
    std::string Name() const override { return "AdsProvider"; }
    // Attaches the ad layer; with no ad layer yet there is nothing to attach.
    void Init() override;
};

}  // namespace services
