#pragma once

#include <string>
#include <string_view>

namespace services {

// The facts a support mail carries so a problem can be reproduced.
class InfoUtils {
public:
    // "APP INFO", the version with the active scene, the network state.
    static std::string GetAppInfo();
    // "SYSTEM INFO" and the device and graphics summary.
    static std::string GetSystemInfo();
    // "LOG", a line break, and the session log (or `log`) in Base64.
    static std::string GetSessionGameInfo();
    static std::string GetSessionGameInfo(std::string_view log);
};

}  // namespace services
