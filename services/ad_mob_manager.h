#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up module "Admob": brings up the advertising SDK. Ready once its services exist.
class AdMobManager : public foundation::Singleton<AdMobManager>,
                     public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Admob"; }
    void Init() override;

private:
    bool isInitialized_ = false;
};

}  // namespace services
