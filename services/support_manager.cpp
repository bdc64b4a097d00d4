#include "services/support_manager.h"

#include <algorithm>

#include "foundation/session_logger.h"
#include "services/info_utils.h"
#include "services/mail_sender.h"
#include "services/url_helper.h"

namespace services {

std::string SupportManager::ComposeBody() {
    return ComposeBody(foundation::SessionLogger::GetLog());
}

namespace {

// Everything of the body above the log: the prompt, the app and the system.
std::string BodyHead() {
    return std::string(SupportManager::kMessagePrompt) + "\n\n\n\n\n" +
           SupportManager::kDoNotModify + "\n" + InfoUtils::GetAppInfo() + "\n" +
           SupportManager::kSeparator + "\n" + InfoUtils::GetSystemInfo() + "\n" +
           SupportManager::kSeparator + "\n";
}

}  // namespace

std::string SupportManager::ComposeBody(std::string_view log) {
    return BodyHead() + InfoUtils::GetSessionGameInfo(log);
}

std::string SupportManager::BuildMailLink(const std::string& header) const {
    std::string_view log = foundation::SessionLogger::GetLog();
    // The device is read once; only the log is cut until the link fits.
    const std::string head = BodyHead();
    for (;;) {
        std::string link =
            MailSender::BuildLink(supportEmail, header, head + InfoUtils::GetSessionGameInfo(log));
        if (link.size() <= kMaxLinkBytes || log.empty()) return link;
        // Three log bytes are at least four bytes of the link: dropping three quarters of the
        // excess, up to the next whole line, is enough or nearly so.
        const std::size_t excess = link.size() - kMaxLinkBytes;
        const std::size_t cut = std::min(log.size(), excess / 4 * 3 + 3);
        const std::size_t lineEnd = log.find('\n', cut == 0 ? 0 : cut - 1);
        log.remove_prefix(lineEnd == std::string_view::npos ? log.size() : lineEnd + 1);
    }
}

bool SupportManager::SendMail(const std::string& header) {
    return URLHelper::OpenURL(BuildMailLink(header));
}

}  // namespace services
