/*
 * Turns analytics calls into AnalyticsLog entries under the "game_analytics" name. Each event
 * method picks an event kind, passes its main string as the entry's subject and adds any further
 * details as named text parameters, with enums turned into names first. A single flag, shared by
 * the whole process, makes initialization log once; the event methods do not consult it.
 */
#include "platform/game_analytics_sdk.h"

#include "platform/analytics_log.h"

namespace platform {

namespace {
bool initialized = false;
}

const char* GAProgressionStatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Undefined:
            return "Undefined";
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // switch has no default.
    return "Undefined";
}

const char* GAResourceFlowTypeName(GAResourceFlowType flow) {
    switch (flow) {
        case GAResourceFlowType::Undefined:
            return "Undefined";
        case GAResourceFlowType::Source:
            return "Source";
        case GAResourceFlowType::Sink:
            return "Sink";
    }
    return "Undefined";
}

void GameAnalyticsSdk::Initialize() {
    if (initialized) return;
    // Set before logging, so repeated calls add no second entry until Reset.
    initialized = true;
    AnalyticsLog::Append("game_analytics", "initialize", "", {});
}

bool GameAnalyticsSdk::IsInitialized() {
    return initialized;
}

void GameAnalyticsSdk::AddDesignEvent(const std::string& eventId) {
    AnalyticsLog::Append("game_analytics", "design", eventId, {});
}

void GameAnalyticsSdk::AddDesignEvent(const std::string& eventId, float value) {
    // Here the value is passed along even when it is 0, unlike the overload above, which passes
    // none.
    AnalyticsLog::Append("game_analytics", "design", eventId, {}, static_cast<double>(value));
}

void GameAnalyticsSdk::AddProgressionEvent(GAProgressionStatus status,
                                           const std::string& progression01) {
    AnalyticsLog::Append("game_analytics", "progression", progression01,
                         {AnalyticsParameter::Text("status", GAProgressionStatusName(status))});
}

void GameAnalyticsSdk::AddResourceEvent(GAResourceFlowType flow, const std::string& currency,
                                        float amount, const std::string& itemType,
                                        const std::string& itemId) {
    // The currency is the subject, the amount the numeric value; direction and item travel as
    // parameters.
    AnalyticsLog::Append("game_analytics", "resource", currency,
                         {AnalyticsParameter::Text("flowType", GAResourceFlowTypeName(flow)),
                          AnalyticsParameter::Text("itemType", itemType),
                          AnalyticsParameter::Text("itemId", itemId)},
                         static_cast<double>(amount));
}

// Clears only the flag: logged entries are not touched here, and the next Initialize logs again.
void GameAnalyticsSdk::Reset() {
    initialized = false;
}

}  // namespace platform
