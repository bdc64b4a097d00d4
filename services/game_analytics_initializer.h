#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"

namespace services {

// The start-up module "GameAnalytics": starts the game-analytics SDK. It never reports itself
// ready, so its drop time decides.
class GameAnalyticsInitializer : public foundation::Singleton<GameAnalyticsInitializer>,
                                 public foundation::IEssentialService {
public:
    bool IsInitialized() const override { return false; }
    std::string Name() const override { return "GameAnalytics"; }
    void Init() override;
    // Also started by the component itself.
    void Start() override;
};

}  // namespace services
