#pragma once

#include <string>

#include "platform/ads_sdk.h"

namespace services {

// Turns every paid impression into the analytics event "brimlake_impression".
class AdRevenueTracker {
public:
    static constexpr const char* kEventName = "brimlake_impression";

    // `responseInfo` may be null.
    static void LogAdRevenue(const platform::AdValue& adValue, const std::string& adFormat,
                             const std::string& adUnitId,
                             const platform::ResponseInfo* responseInfo);
    // The ad source of a response: the loaded adapter's source name, else the mediation
    // adapter's class name, else "unknown".
    static std::string AdSource(const platform::ResponseInfo* responseInfo);
};

}  // namespace services
