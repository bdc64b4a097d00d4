/*
 * Init leaves the module unready; only ShowRequestPanel sets the flag.
 */
#include "services/push_notification_auth_request.h"

namespace services {

void PushNotificationAuthRequest::Init() {}

void PushNotificationAuthRequest::ShowRequestPanel() {
    isInitialized_ = true;
}

}  // namespace services
