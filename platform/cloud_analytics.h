#pragma once

#include <string>
#include <vector>

#include "platform/analytics_log.h"

namespace platform {

// Local stand-in for the cloud analytics SDK that comes with remote configuration: events go to
// analytics.jsonl as service "cloud", kind "event". While collection is switched off nothing is
// recorded. Never throws.
class CloudAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);
    static void Reset();
};

}  // namespace platform
