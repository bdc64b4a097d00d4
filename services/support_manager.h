#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace services {

// Opens a support mail to the maker, with the facts needed to reproduce a problem attached
// below the player's message.
class SupportManager : public foundation::Singleton<SupportManager> {
public:
    static constexpr const char* kMessagePrompt = "Please Enter your message here:";
    static constexpr const char* kDoNotModify =
        "----------------------PLEASE DO NOT MODIFY THIS INFORMATION----------------------";
    static constexpr const char* kSeparator = "-------------------------";

    // Scene data: the support address (a setting of the build).
    std::string supportEmail;

    // The link goes to the mail program as one argument, and Linux refuses one past 128 KiB:
    // the attached log is cut, oldest lines first, to keep the link well inside that.
    static constexpr std::size_t kMaxLinkBytes = 64 * 1024;

    // False when the mail program could not be started.
    bool SendMail(const std::string& header);
    // The mailto link of the mail, at most kMaxLinkBytes long unless the subject alone is.
    std::string BuildMailLink(const std::string& header) const;
    // The body with the whole kept session log, or with `log` in its place.
    static std::string ComposeBody();
    static std::string ComposeBody(std::string_view log);
};

}  // namespace services
