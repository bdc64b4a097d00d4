#include "platform/attribution_sdk.h"

#include "platform/analytics_log.h"

namespace platform {

namespace {
bool started = false;
}

void AttributionSdk::Start() {
    if (started) return;
    started = true;
    AnalyticsLog::Append("attribution", "start", "", {});
}

bool AttributionSdk::IsStarted() {
    return started;
}

void AttributionSdk::SendEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<AnalyticsParameter> params;
    params.reserve(values.size());
    for (const auto& [key, value] : values)
        params.push_back(AnalyticsParameter::Text(key, value));
    AnalyticsLog::Append("attribution", "in_app_event", name, params);
}

void AttributionSdk::Reset() {
    started = false;
}

}  // namespace platform
