#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up module "Appsflyer": starts the install-attribution SDK. Ready once started.
class AppsflyerController : public foundation::Singleton<AppsflyerController>,
                            public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Appsflyer"; }
    void Init() override;

private:
    bool isInitialized_ = false;
};

}  // namespace services
