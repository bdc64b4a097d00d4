#pragma once

#include <string>

#include "foundation/game_design.h"
#include "foundation/i_essential_service.h"
#include "platform/component.h"
#include "platform/event.h"

namespace services {

// The start-up module "Conversion_Handler": decides once per install the user type and the
// table design from what attribution reports. The design is fixed, so it is ready as soon as
// it starts; its deep-link rule runs only where scene data connects OnDeeplinkSuccess to the
// attribution controller's OnDeepLinkEvent.
class ConversionHandler : public platform::Component, public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Conversion_Handler"; }
    void Init() override;

    // "app_blck" and "app_fgn" mark a targeted install; any other value a non-targeted one.
    void OnDeeplinkSuccess(std::string data);
    void SetCurrentDesign(foundation::GameDesign design);

private:
    void Run();
    void Unsubscribe();

    bool isInitialized_ = false;
    platform::Subscription deepLink_;  // the deep-link listener, when one is wired
};

}  // namespace services
