#include "services/notifications_handler.h"

namespace services {

void NotificationsHandler::Init() {
    isInitialized_ = true;
}

}  // namespace services
