#pragma once

#include "platform/component.h"

namespace services {

// Asks for the bottom banner when its scene starts.
class ShowBannerStartup : public platform::Component {
public:
    void Start() override;
};

}  // namespace services
