/*
 * Sends analytics events to the platform services and keeps a tally per event name. The LogEvent
 * overloads all end in Count, which raises the tally and then tells the listeners. The resource,
 * progression and skip calls go straight to game analytics, so neither LoggedCount nor
 * OnEventLogged sees them. The tally and the event are statics shared by the whole process, and
 * last until cleared or until the program exits.
 */
#include "foundation/game_events_logger.h"

#include <vector>

#include "foundation/firebase_initializer.h"
#include "platform/attribution_sdk.h"
#include "platform/cloud_analytics.h"
#include "platform/game_analytics_sdk.h"
#include "platform/time.h"

namespace foundation {

// A function-local static is built on first use, so logging from another file's static initialiser
// still finds a live map.
std::map<std::string, int>& GameEventsLogger::Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

void GameEventsLogger::Count(const std::string& eventName) {
    // A name not yet in the map starts at 0. The increment precedes the raise, so a listener
    // calling LoggedCount already sees this event included.
    ++Counts()[eventName];
    OnEventLogged().Raise(eventName);
}

platform::Event<const std::string&>& GameEventsLogger::OnEventLogged() {
    static platform::Event<const std::string&> event;
    return event;
}

void GameEventsLogger::LogEvent(const std::string& eventName) {
    const std::string time =
        platform::CalendarClock::FormatInvariant(platform::Clocks::Calendar().Now());
    platform::AttributionSdk::SendEvent(eventName, {{"Time", time}});
    if (FirebaseInitializer::IsInitialized()) platform::CloudAnalytics::LogEvent(eventName);
    platform::GameAnalyticsSdk::AddDesignEvent(eventName);
    Count(eventName);
}

void GameEventsLogger::LogEvent(const std::string& eventName, const Params& data, bool sendToGA) {
    std::vector<platform::AnalyticsParameter> params;
    params.reserve(data.size());
    for (const auto& [key, value] : data)
        params.push_back(platform::AnalyticsParameter::Text(key, value));
    if (FirebaseInitializer::IsInitialized()) platform::CloudAnalytics::LogEvent(eventName, params);
    if (sendToGA) platform::GameAnalyticsSdk::AddDesignEvent(eventName);
    Count(eventName);
}

void GameEventsLogger::LogEvent(const std::string& eventName, const AnalyticParams& data,
                                bool sendToGA) {
    // Dict selects the Params overload, which does the counting; a Count here would tally the
    // event twice.
    LogEvent(eventName, data.Dict, sendToGA);
}

void GameEventsLogger::GALogResourse(const std::string& eventName, int value) {
    // A float holds whole numbers exactly up to 16777216; an amount of 16777217 would be sent as
    // 16777216.
    platform::GameAnalyticsSdk::AddResourceEvent(platform::GAResourceFlowType::Undefined, eventName,
                                                 static_cast<float>(value), "", "");
}

void GameEventsLogger::GALogGameStart(int rounds) {
    platform::GameAnalyticsSdk::AddProgressionEvent(platform::GAProgressionStatus::Start,
                                                    std::to_string(rounds));
}

void GameEventsLogger::GALogGameWin(int rounds) {
    platform::GameAnalyticsSdk::AddProgressionEvent(platform::GAProgressionStatus::Complete,
                                                    std::to_string(rounds));
}

void GameEventsLogger::GALogGameLose(int rounds) {
    platform::GameAnalyticsSdk::AddProgressionEvent(platform::GAProgressionStatus::Fail,
                                                    std::to_string(rounds));
}

void GameEventsLogger::GALogGameSkip(int rounds) {
    platform::GameAnalyticsSdk::AddDesignEvent("GameSkip", static_cast<float>(rounds));
}

int GameEventsLogger::LoggedCount(const std::string& eventName) {
    // Looked up with find because operator[] would insert a zero entry for each name merely asked
    // about.
    const auto& counts = Counts();
    const auto found = counts.find(eventName);
    return found == counts.end() ? 0 : found->second;
}

void GameEventsLogger::ClearLogged() {
    Counts().clear();
}

}  // namespace foundation
