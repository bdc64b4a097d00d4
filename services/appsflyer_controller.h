#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"
#include "platform/attribution_sdk.h"
#include "platform/event.h"

namespace services {

// The start-up module "Appsflyer": starts the install-attribution SDK, asks for the install's
// conversion data and handles deep links. A link that resolves goes to OnDeepLinkEvent and is
// reported as "deep_link_launch"; its value is data only, never acted on here.
class AppsflyerController : public foundation::Singleton<AppsflyerController>,
                            public foundation::IEssentialService,
                            public platform::IAttributionReceiver {
public:
    using ConversionData = std::map<std::string, nlohmann::json>;

    // Scene data. The developer key is a configuration value (22 letters and digits), never
    // logged or shown.
    std::string devID;
    std::string appID;

    platform::Event<const ConversionData&> onConversionDataSuccessEvent;
    platform::Event<> onConversionDataFailedEvent;
    // The deep link value; listeners may be wired in scene data.
    platform::SceneEvent<std::string> OnDeepLinkEvent;

    const ConversionData& ConversionDataDictionaryCache() const {
        return conversionDataDictionaryCache;
    }

    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Appsflyer"; }
    void Init() override;
    void Clear() override;
    void OnDestroy() override;

    // IAttributionReceiver.
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    // A deep link in text form (see DeepLinkEventArgs::FromText).
    void onDeepLinkReceived(const std::string& deepLink);

    void OnDeepLink(const platform::DeepLinkEventArgs& args);

private:
    void Run();

    ConversionData conversionDataDictionaryCache;
    bool isInitialized_ = false;
    platform::Subscription deepLinkSubscription_;
};

}  // namespace services
