#pragma once

#include <string>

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

    void SendMail(const std::string& header);
    static std::string ComposeBody();
};

}  // namespace services
