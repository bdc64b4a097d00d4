#pragma once

#include <string>

namespace platform {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
const char* GAProgressionStatusName(GAProgressionStatus status);
const char* GAResourceFlowTypeName(GAResourceFlowType flow);

// Local stand-in for the game-analytics SDK: design, progression and resource events go to
// analytics.jsonl as service "game_analytics" with kind "design", "progression" or
// "resource". Never throws.
//   design:      name = event id, "value" when given
//   progression: name = first level, params [status]
//   resource:    name = currency, "value" = amount, params [flowType, itemType, itemId]
class GameAnalyticsSdk {
public:
    static void Initialize();
    static bool IsInitialized();
    static void AddDesignEvent(const std::string& eventId);
    static void AddDesignEvent(const std::string& eventId, float value);
    static void AddProgressionEvent(GAProgressionStatus status, const std::string& progression01);
    static void AddResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId);
    static void Reset();
};

}  // namespace platform
