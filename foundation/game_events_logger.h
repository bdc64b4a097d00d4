#pragma once

#include <map>
#include <string>

#include "foundation/analytic_params.h"
#include "platform/event.h"

namespace foundation {

// The analytics facade every subsystem logs through. Until the analytics services exist it
// only counts the events by name and tells its listeners.
class GameEventsLogger {
public:
    static void LogEvent(const std::string& eventName);
    // `sendToGameAnalytics` also sends it to the game-analytics service.
    static void LogEvent(const std::string& eventName, const AnalyticParams& params,
                         bool sendToGameAnalytics = false);
    // A game-analytics resource event (the coin balance).
    static void GALogResourse(const std::string& eventName, int amount);

    // Raised with every logged event's name.
    static platform::Event<const std::string&>& OnEventLogged();

    // How often an event was logged since the last ClearLogged (tests, autopilot).
    static int LoggedCount(const std::string& eventName);
    static void ClearLogged();

private:
    static std::map<std::string, int>& Counts();
};

}  // namespace foundation
