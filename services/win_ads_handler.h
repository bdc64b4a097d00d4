#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace foundation {
class UICoinEffectInitializer;
}
namespace platform {
class Button;
class Text;
}  // namespace platform

namespace services {

// The coin button: a watched rewarded ad gives one coin, with its flight.
class WinAdsHandler : public platform::Component {
public:
    static constexpr int kSourceId = 5;
    static constexpr const char* kEvent = "add_1win_by_ads";

    platform::WeakRef<platform::Text> textCount;
    platform::WeakRef<platform::Button> adsButton;
    platform::WeakRef<foundation::UICoinEffectInitializer> uiCoinEffectInitializer;

    void OnEnable() override;
    void OnDisable() override;

    void WatchAds();
    void UpdateCount();

private:
    // The flight and the label, after the coin is credited.
    void OnWatched();
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace services
