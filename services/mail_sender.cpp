#include "services/mail_sender.h"

#include <cctype>

#include "services/url_helper.h"

namespace services {

std::string MailSender::EscapeDataString(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// The subject is escaped too: an unescaped "&" or "#" in it would end the subject early and
// could add fields of its own to the mail.
std::string MailSender::BuildLink(const std::string& supportEmail, const std::string& emailHeader,
                                  const std::string& emailBody) {
    return "mailto:" + supportEmail + "?subject=" + EscapeDataString(emailHeader) +
           "&body=" + EscapeDataString(emailBody);
}

bool MailSender::SendMail(const std::string& supportEmail, const std::string& emailHeader,
                          const std::string& emailBody) {
    return URLHelper::OpenURL(BuildLink(supportEmail, emailHeader, emailBody));
}

}  // namespace services
