/*
 * Hands a link unchanged to the platform's opener and reports nothing back about the outcome.
 */
#include "services/url_helper.h"

#include "platform/url_opener.h"

namespace services {

void URLHelper::OpenURL(const std::string& url) {
    platform::UrlOpener::Open(url);
}

}  // namespace services
