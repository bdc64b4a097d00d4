#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up module "Notifications": sets up local reminders. Ready once set up.
class NotificationsHandler : public foundation::Singleton<NotificationsHandler>,
                             public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Notifications"; }
    void Init() override;

private:
    bool isInitialized_ = false;
};

}  // namespace services
