#pragma once

#include <string>

namespace services {

// Hands a mail to the desktop's mail program as a mailto link; nothing is sent from here.
class MailSender {
public:
    // False when the mail program could not be started.
    static bool SendMail(const std::string& supportEmail, const std::string& emailHeader,
                         const std::string& emailBody);
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body escaped.
    static std::string BuildLink(const std::string& supportEmail, const std::string& emailHeader,
                                 const std::string& emailBody);
    // Every byte but the unreserved letters, digits and "-", ".", "_", "~" as %XX.
    static std::string EscapeDataString(const std::string& text);
};

}  // namespace services
