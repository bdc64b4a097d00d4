#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/event.h"

namespace platform {

// What the attribution SDK calls back on its receiver, on the main thread on a later frame.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The result of resolving a deep link.
enum class DeepLinkStatus { FOUND = 0, NOT_FOUND = 1, ERROR = 2 };
const char* DeepLinkStatusName(DeepLinkStatus status);

struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NOT_FOUND;
    bool isDeferred = false;
    std::string deepLinkValue;
    std::string campaign;
    std::string campaignId;
    std::string mediaSource;
    std::string clickHttpReferrer;
};

// What the deep-link event carries: a result, or nothing the SDK could read.
struct DeepLinkEventArgs {
    bool hasResult = false;
    DeepLinkResult result;

    // From the text form of a deep link: JSON with "status" ("FOUND", "NOT_FOUND", "ERROR"),
    // "is_deferred" and "deep_link" {"deep_link_value", "campaign", "campaign_id",
    // "media_source", "click_http_referrer"}; anything else gives no result. Never throws.
    static DeepLinkEventArgs FromText(const std::string& text);
};

// Local stand-in for the install-attribution SDK. In-app events go to analytics.jsonl as
// service "attribution", kind "in_app_event". The install here is always organic: the
// conversion data is {"af_status":"Organic","is_first_launch":...}. Deep links come only from
// tests or scene wiring (DeliverDeepLink). Never throws.
class AttributionSdk {
public:
    // Keeps the developer key (a configuration value, never logged) and the receiver of the
    // callbacks. A key that is not 22 letters and digits is reported without the key itself: at
    // info level when there is none, as a warning when it has the wrong form.
    static void initSDK(const std::string& devKey, const std::string& appId,
                        IAttributionReceiver* receiver);
    // Forgets `receiver` if it is the current one (it is going away).
    static void ForgetReceiver(IAttributionReceiver* receiver);
    // Starts the SDK (logged once as kind "start").
    static void Start();
    static bool IsStarted();
    // Asks for the install's conversion data; the receiver hears on a later frame.
    static void getConversionData(IAttributionReceiver* receiver);
    // Raised for every deep link resolved, on the main thread.
    static Event<const DeepLinkEventArgs&>& onDeepLinkReceived();
    // Delivers a deep link on a later frame, as the SDK would when the app is opened by one.
    static void DeliverDeepLink(DeepLinkResult result);

    // An in-app event with text values, in the given order.
    static void SendEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& values);
    // The SDK's own debug line ("[Attribution] " + text).
    static void AFLog(const std::string& method, const std::string& text);
    // The SDK's JSON-to-map converter: an object's members, or empty when the text is not a
    // JSON object.
    static std::map<std::string, nlohmann::json> CallbackStringToDictionary(
        const std::string& json);

    static bool HasValidDevKey();
    static void Reset();
};

}  // namespace platform
