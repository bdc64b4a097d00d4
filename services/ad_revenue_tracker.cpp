/*
 * Reports the revenue of one paid ad impression as a cloud analytics event and repeats the main
 * figures in the log. LogAdRevenue resolves the ad source through AdSource, converts the amount,
 * sends the event and then logs it. No state is kept between calls.
 */
#include "services/ad_revenue_tracker.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/cloud_analytics.h"
#include "platform/log.h"

namespace services {

std::string AdRevenueTracker::AdSource(const platform::ResponseInfo* responseInfo) {
    if (responseInfo == nullptr) return "unknown";
    try {
        const auto& adapter = responseInfo->loadedAdapterResponseInfo;
        // An adapter that is present but has an empty source name falls through to the class name
        // below.
        if (adapter && !adapter->adSourceName.empty()) return adapter->adSourceName;
        if (!responseInfo->mediationAdapterClassName.empty())
            return responseInfo->mediationAdapterClassName;
    } catch (const std::exception& e) {
        // A standard exception ends in a warning and "unknown", so the revenue event still goes
        // out.
        platform::Log::Warning(std::string("[AdRevenueTracker] Failed to get ad source: ") +
                               e.what());
    }
    return "unknown";
}

void AdRevenueTracker::LogAdRevenue(const platform::AdValue& adValue, const std::string& adFormat,
                                    const std::string& adUnitId,
                                    const platform::ResponseInfo* responseInfo) {
    const std::string source = AdSource(responseInfo);
    // Dividing as a double keeps the fraction: 12500 micros become 0.0125, not 0.
    const double value = static_cast<double>(adValue.valueMicros) / 1000000.0;
    // Straight to the cloud SDK: revenue is not held back until remote configuration is ready.
    const std::vector<platform::AnalyticsParameter> params = {
        platform::AnalyticsParameter::Text("ad_platform", "admob"),
        platform::AnalyticsParameter::Text("ad_source", source),
        platform::AnalyticsParameter::Text("ad_format", adFormat),
        platform::AnalyticsParameter::Text("ad_unit_name", adUnitId),
        platform::AnalyticsParameter::Number("value", value),
        platform::AnalyticsParameter::Text("currency", adValue.currencyCode),
    };
    platform::CloudAnalytics::LogEvent(kEventName, params);
    char revenue[64];
    // "%g" prints six significant digits, so 1234.5678 is logged as 1234.57 while the event
    // carries the unrounded value.
    std::snprintf(revenue, sizeof revenue, "%g", value);
    platform::Log::Info(std::string("[AdRevenueTracker] Logged brimlake_impression: format=") +
                        adFormat + ", source=" + source + ", revenue=" + revenue + " " +
                        adValue.currencyCode);
}

}  // namespace services
