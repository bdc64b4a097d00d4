/*
 * Builds the support mail's body and passes it with address and subject to MailSender; the body is
 * composed at the moment of sending, so it holds the session log as it stands then.
 */
#include "services/support_manager.h"

#include "services/info_utils.h"
#include "services/mail_sender.h"

namespace services {

std::string SupportManager::ComposeBody() {
    // The five line breaks leave the player room to type above the marker.
    return std::string(kMessagePrompt) + "\n\n\n\n\n" + kDoNotModify + "\n" +
           InfoUtils::GetAppInfo() + "\n" + kSeparator + "\n" + InfoUtils::GetSystemInfo() + "\n" +
           kSeparator + "\n" + InfoUtils::GetSessionGameInfo();
}

void SupportManager::SendMail(const std::string& header) {
    MailSender::SendMail(supportEmail, header, ComposeBody());
}

}  // namespace services
