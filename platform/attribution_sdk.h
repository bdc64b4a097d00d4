#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Local stand-in for the install-attribution SDK: in-app events go to analytics.jsonl as
// service "attribution", kind "in_app_event". Never throws.
class AttributionSdk {
public:
    // Starts the SDK (logged once as kind "start").
    static void Start();
    static bool IsStarted();
    // An in-app event with text values, in the given order.
    static void SendEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& values);
    static void Reset();
};

}  // namespace platform
