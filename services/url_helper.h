#pragma once

#include <string>

namespace services {

// Opens a link with the desktop (browser or mail program, as the link says). Only http,
// https and mailto links are opened.
class URLHelper {
public:
    static void OpenURL(const std::string& url);
};

}  // namespace services
