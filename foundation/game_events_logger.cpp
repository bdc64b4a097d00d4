#include "foundation/game_events_logger.h"

namespace foundation {

std::map<std::string, int>& GameEventsLogger::Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

platform::Event<const std::string&>& GameEventsLogger::OnEventLogged() {
    static platform::Event<const std::string&> event;
    return event;
}

void GameEventsLogger::LogEvent(const std::string& eventName) {
    LogEvent(eventName, AnalyticParams{}, false);
}

void GameEventsLogger::GALogResourse(const std::string& /*eventName*/, int /*amount*/) {}

void GameEventsLogger::LogEvent(const std::string& eventName, const AnalyticParams& /*params*/,
                                bool /*sendToGameAnalytics*/) {
    ++Counts()[eventName];
    OnEventLogged().Raise(eventName);
}

int GameEventsLogger::LoggedCount(const std::string& eventName) {
    const auto& counts = Counts();
    const auto found = counts.find(eventName);
    return found == counts.end() ? 0 : found->second;
}

void GameEventsLogger::ClearLogged() {
    Counts().clear();
}

}  // namespace foundation
