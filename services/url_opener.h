#pragma once

#include <string>

#include "platform/component.h"

namespace services {

// For scene buttons that open an address they pass.
class URLOpener : public platform::Component {
public:
    void OpenURL(const std::string& url);
};

}  // namespace services
