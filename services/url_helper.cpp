/*
 * Passes the link to the platform's opener and returns its result.
 */
#include "services/url_helper.h"

#include "platform/url_opener.h"

namespace services {

bool URLHelper::OpenURL(const std::string& url) {
    return platform::UrlOpener::Open(url);
}

}  // namespace services
