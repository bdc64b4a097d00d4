/*
 * Passes named events on to the shared analytics log, gated by one process-wide switch that starts
 * on.
 */
#include "platform/cloud_analytics.h"

namespace platform {

namespace {
bool collecting = true;
}

void CloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collecting = enabled;
}

bool CloudAnalytics::AnalyticsCollectionEnabled() {
    return collecting;
}

void CloudAnalytics::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void CloudAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& params) {
    if (!collecting) return;
    AnalyticsLog::Append("cloud", "event", name, params);
}

void CloudAnalytics::Reset() {
    // Only the switch is restored; events already appended stay in the log.
    collecting = true;
}

}  // namespace platform
