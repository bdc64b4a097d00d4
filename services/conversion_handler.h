#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "platform/component.h"

namespace services {

// The start-up module "Conversion_Handler": the table design is fixed, so it is ready as soon
// as it starts and decides nothing.
class ConversionHandler : public platform::Component, public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Conversion_Handler"; }
    void Init() override;

private:
    bool isInitialized_ = false;
};

}  // namespace services
