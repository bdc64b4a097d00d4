/*
 * Gives scene objects a component through which they reach URLHelper with an address.
 */
#include "services/url_opener.h"

#include "services/url_helper.h"

namespace services {

void URLOpener::OpenURL(const std::string& url) {
    URLHelper::OpenURL(url);
}

}  // namespace services
