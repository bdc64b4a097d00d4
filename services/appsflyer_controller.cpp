/*
 * Connects the attribution SDK to the rest of the game. Init starts the SDK and requests the
 * conversion data, whose answer arrives later through the receiver callbacks, is cached and is
 * then raised to listeners. Deep links come in either from the SDK's event or as text, and both
 * ways end in OnDeepLink, which notifies listeners, logs the launch and records a status message.
 */
#include "services/appsflyer_controller.h"

#include "foundation/game_events_logger.h"
#include "foundation/global_settings_manager.h"
#include "platform/log.h"

namespace services {

namespace {

// A JSON string is returned bare because dump() would keep its quotes; other values use their JSON
// form, so true becomes the text true.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void AppsflyerController::Init() {
    Run();
}

void AppsflyerController::Run() {
    platform::AttributionSdk::initSDK(devID, appID, this);
    // Subscribed before Start(), so a link delivered as soon as the SDK runs already has a
    // handler.
    deepLinkSubscription_ = platform::AttributionSdk::onDeepLinkReceived().Subscribe(
        [this](const platform::DeepLinkEventArgs& args) { OnDeepLink(args); });
    platform::AttributionSdk::Start();
    platform::AttributionSdk::getConversionData(this);
    // Ready means the SDK was started, not that conversion data has arrived; start-up does not
    // wait for the network.
    isInitialized_ = true;
}

// Removes the conversion listeners only. The cached data, the deep link listeners and the SDK
// subscription stay.
void AppsflyerController::Clear() {
    onConversionDataSuccessEvent.Clear();
    onConversionDataFailedEvent.Clear();
}

// Both links to the SDK must be cut here, since the subscription's lambda and the receiver
// registration hold a plain pointer to this object.
void AppsflyerController::OnDestroy() {
    deepLinkSubscription_.Reset();
    platform::AttributionSdk::ForgetReceiver(this);
}

void AppsflyerController::onConversionDataSuccess(const std::string& conversionData) {
    platform::AttributionSdk::AFLog("didReceiveConversionData", conversionData);
    // The new answer replaces the whole cache before the event goes out, so a listener that reads
    // the cache sees the same data it was passed.
    conversionDataDictionaryCache =
        platform::AttributionSdk::CallbackStringToDictionary(conversionData);
    onConversionDataSuccessEvent.Raise(conversionDataDictionaryCache);
}

void AppsflyerController::onConversionDataFail(const std::string& error) {
    platform::AttributionSdk::AFLog("didReceiveConversionDataWithError", error);
    onConversionDataFailedEvent.Raise();
}

void AppsflyerController::onAppOpenAttribution(const std::string& attributionData) {
    platform::AttributionSdk::AFLog("onAppOpenAttribution", attributionData);
    for (const auto& [key, value] :
         platform::AttributionSdk::CallbackStringToDictionary(attributionData))
        platform::Log::Warning(key + " " + ValueText(value));
}

void AppsflyerController::onAppOpenAttributionFailure(const std::string& error) {
    platform::AttributionSdk::AFLog("onAppOpenAttributionFailure", error);
}

void AppsflyerController::onDeepLinkReceived(const std::string& deepLink) {
    OnDeepLink(platform::DeepLinkEventArgs::FromText(deepLink));
}

void AppsflyerController::OnDeepLink(const platform::DeepLinkEventArgs& args) {
    platform::Log::Warning(
        std::string("OnDeeplink ") +
        (args.hasResult ? platform::DeepLinkStatusName(args.result.status) : ""));
    // Without a result there is no status to examine, so nothing is raised, reported or marked as
    // initialized.
    if (!args.hasResult) return;
    const platform::DeepLinkResult& result = args.result;
    std::string message;
    switch (result.status) {
        case platform::DeepLinkStatus::FOUND: {
            // Listeners run before the design is read below, so a design they change because of
            // this link is the one logged.
            OnDeepLinkEvent.Invoke(result.deepLinkValue);
            platform::Log::Warning("CFG WRT: " +
                                   foundation::GlobalSettingsManager::DesignName(
                                       foundation::GlobalSettingsManager::GetGameDesign()));
            foundation::GameEventsLogger::Params params;
            // The table points into the caller's result instead of copying the strings, which is
            // fine as it is used only within this call.
            const std::pair<const char*, const std::string*> fields[] = {
                {"deepLinkValue", &result.deepLinkValue},    {"campaign", &result.campaign},
                {"campaignId", &result.campaignId},          {"mediaSource", &result.mediaSource},
                {"httpReferrer", &result.clickHttpReferrer},
            };
            // Empty fields are left out of the event: a link with only a value and a campaign
            // sends two parameters.
            for (const auto& [key, value] : fields)
                if (!value->empty()) params.Set(key, *value);
            foundation::GameEventsLogger::LogEvent("deep_link_launch", params, false);
            message =
                result.isDeferred ? "This is a deferred deep link" : "This is a direct deep link";
            break;
        }
        case platform::DeepLinkStatus::NOT_FOUND:
            message = "Deep link not found";
            break;
        default:
            message = "Deep link error";
            break;
    }
    platform::AttributionSdk::AFLog("OnDeepLink", message);
    isInitialized_ = true;
}

}  // namespace services
