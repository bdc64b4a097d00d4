#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up module "PushNotificationAuthRequest": ready only once the permission panel has
// been shown (scene wiring calls ShowRequestPanel); until then its drop time decides.
class PushNotificationAuthRequest : public foundation::Singleton<PushNotificationAuthRequest>,
                                    public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "PushNotificationAuthRequest"; }
    void Init() override;
    // Shows the permission request; the module then counts as ready.
    void ShowRequestPanel();

private:
    bool isInitialized_ = false;
};

}  // namespace services
