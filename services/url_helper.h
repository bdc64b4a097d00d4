#pragma once

#include <string>

namespace services {

// Opens a link with the desktop (browser or mail program, as the link says). Only http,
// https and mailto links are opened.
class URLHelper {
public:
    // False when the link was refused or could not be opened.
    static bool OpenURL(const std::string& url);
};

}  // namespace services
