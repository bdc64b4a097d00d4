#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace services {

// Opens the terms of use from its button.
class TermsOfUseButtons : public platform::Component {
public:
    // Scene data.
    platform::WeakRef<platform::Button> button;
    std::string androidLink;
    std::string iosLink = "https://www.apple.com/legal/internet-services/itunes/dev/stdeula/";

    void OnEnable() override;
    void OnDisable() override;
    void Click();

private:
    platform::Subscription click_;
};

}  // namespace services
