/*
 * Keeps the SDK's state in one object for the whole process and answers requests locally. Start
 * and in-app events become analytics log lines at once, while conversion data and deep links are
 * posted to the main thread queue, so receivers and handlers run after the request has returned.
 * The receiver is looked up only when the posted task runs, which lets it be replaced or forgotten
 * in between.
 */
#include "platform/attribution_sdk.h"

#include <algorithm>
#include <cctype>

#include "platform/analytics_log.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"

namespace platform {

namespace {

struct State {
    bool started = false;
    bool conversionSent = false;
    std::string devKey;
    std::string appId;
    // Not owned: a receiver that is going away has to be withdrawn through ForgetReceiver, or a
    // posted task would call a dead object.
    IAttributionReceiver* receiver = nullptr;
};

// The state is made on first use, so it does not depend on the order in which static objects are
// set up.
State& S() {
    static State state;
    return state;
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes above 127.
bool ValidKey(const std::string& key) {
    return key.size() == 22 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

// A missing member or one of another type gives an empty text, so {"campaign":5} reads as no
// campaign and does not throw.
std::string Field(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

}  // namespace

const char* DeepLinkStatusName(DeepLinkStatus status) {
    switch (status) {
        case DeepLinkStatus::FOUND:
            return "FOUND";
        case DeepLinkStatus::NOT_FOUND:
            return "NOT_FOUND";
        case DeepLinkStatus::ERROR:
            return "ERROR";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

DeepLinkEventArgs DeepLinkEventArgs::FromText(const std::string& text) {
    DeepLinkEventArgs args;
    // Text that does not parse becomes a JSON null, which the object check then turns away with
    // hasResult still false.
    const nlohmann::json json = Json::Parse(text).value_or(nlohmann::json());
    if (!json.is_object()) return args;
    // The match is exact: "found" in small letters or a missing status gives no result, even when
    // the link itself is present.
    const std::string status = Field(json, "status");
    if (status == "FOUND")
        args.result.status = DeepLinkStatus::FOUND;
    else if (status == "NOT_FOUND")
        args.result.status = DeepLinkStatus::NOT_FOUND;
    else if (status == "ERROR")
        args.result.status = DeepLinkStatus::ERROR;
    else
        return args;
    args.hasResult = true;
    auto deferred = json.find("is_deferred");
    // Only a JSON true counts; 1 or "true" leaves the link not deferred.
    args.result.isDeferred =
        deferred != json.end() && deferred->is_boolean() && deferred->get<bool>();
    auto link = json.find("deep_link");
    // Without a link object the result still stands, with its texts empty.
    if (link != json.end() && link->is_object()) {
        args.result.deepLinkValue = Field(*link, "deep_link_value");
        args.result.campaign = Field(*link, "campaign");
        args.result.campaignId = Field(*link, "campaign_id");
        args.result.mediaSource = Field(*link, "media_source");
        args.result.clickHttpReferrer = Field(*link, "click_http_referrer");
    }
    return args;
}

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appId,
                             IAttributionReceiver* receiver) {
    S().devKey = devKey;
    S().appId = appId;
    S().receiver = receiver;
    // A build without a key is this game's own way to run (the stand-in sends nothing away);
    // a key of the wrong form is a mistake in the build's configuration.
    if (devKey.empty())
        Log::Info("[Attribution] the developer key is not set");
    else if (!ValidKey(devKey))
        Log::Warning("[Attribution] the developer key is not 22 letters and digits");
}

void AttributionSdk::ForgetReceiver(IAttributionReceiver* receiver) {
    // The comparison protects a newer receiver when an older one leaves after being replaced.
    if (S().receiver == receiver) S().receiver = nullptr;
}

void AttributionSdk::Start() {
    // Repeated calls write no second start line until Reset.
    if (S().started) return;
    S().started = true;
    AnalyticsLog::Append("attribution", "start", "", {});
}

bool AttributionSdk::IsStarted() {
    return S().started;
}

void AttributionSdk::getConversionData(IAttributionReceiver* receiver) {
    // Null keeps the receiver given earlier.
    if (receiver != nullptr) S().receiver = receiver;
    // Read before the flag is set: the first request since Reset reports is_first_launch true,
    // later ones false. The value travels with the task, so two requests posted together still
    // differ.
    const bool first = !S().conversionSent;
    S().conversionSent = true;
    MainThreadQueue::Post([first] {
        // The receiver may have gone since the request.
        if (IAttributionReceiver* r = S().receiver) {
            nlohmann::json data = {{"af_status", "Organic"}, {"is_first_launch", first}};
            r->onConversionDataSuccess(data.dump());
        }
    });
}

Event<const DeepLinkEventArgs&>& AttributionSdk::onDeepLinkReceived() {
    static Event<const DeepLinkEventArgs&> event;
    return event;
}

void AttributionSdk::DeliverDeepLink(DeepLinkResult result) {
    // The task holds its own copy of the result, since the parameter is gone by the time it runs.
    MainThreadQueue::Post([result] {
        DeepLinkEventArgs args;
        args.hasResult = true;
        args.result = result;
        onDeepLinkReceived().Raise(args);
    });
}

void AttributionSdk::SendEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<AnalyticsParameter> params;
    params.reserve(values.size());
    // Repeated keys stay separate parameters.
    for (const auto& [key, value] : values)
        params.push_back(AnalyticsParameter::Text(key, value));
    AnalyticsLog::Append("attribution", "in_app_event", name, params);
}

void AttributionSdk::AFLog(const std::string& method, const std::string& text) {
    Log::Info("[Attribution] " + method + ": " + text);
}

std::map<std::string, nlohmann::json> AttributionSdk::CallbackStringToDictionary(
    const std::string& json) {
    std::map<std::string, nlohmann::json> result;
    const nlohmann::json parsed = Json::Parse(json).value_or(nlohmann::json());
    if (!parsed.is_object()) return result;
    // Values keep their JSON types, and nested objects are stored whole.
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        result[it.key()] = it.value();
    return result;
}

bool AttributionSdk::HasValidDevKey() {
    return ValidKey(S().devKey);
}

// Tasks already posted stay in the queue, but they find no receiver and no handlers unless new
// ones have been set by then.
void AttributionSdk::Reset() {
    State& s = S();
    s = State{};
    onDeepLinkReceived().Clear();
}

}  // namespace platform
