#pragma once

#include <map>
#include <string>

#include "foundation/analytic_params.h"
#include "foundation/text_dict.h"
#include "platform/event.h"

namespace foundation {

// The analytics facade every subsystem logs through. It fans an event out to
// the attribution, cloud-analytics and game-analytics services:
//   LogEvent(name)                   attribution (with "Time"), cloud (once
//   remote configuration
//                                    is ready), game-analytics design event
//   LogEvent(name, params, sendToGA) cloud with the parameters (once ready),
//   and the bare name
//                                    as a game-analytics design event when
//                                    sendToGA
// An event sent to the cloud before remote configuration is ready is not
// queued.
class GameEventsLogger {
public:
    // Parameter texts in the order their keys were first added.
    using Params = TextDict;

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const Params& data, bool sendToGA = false);
    static void LogEvent(const std::string& eventName, const AnalyticParams& data,
                         bool sendToGA = false);

    // Game-analytics resource event: undefined flow, `eventName` as currency,
    // `value` as amount.
    static void GALogResourse(const std::string& eventName, int value);
    // Game-analytics progression start, complete and fail, level `rounds` in
    // decimal.
    static void GALogGameStart(int rounds);
    static void GALogGameWin(int rounds);
    static void GALogGameLose(int rounds);
    // Game-analytics design event "GameSkip" with `rounds` as its value.
    static void GALogGameSkip(int rounds);

    // Raised with the name of every LogEvent (tests, autoplay).
    static platform::Event<const std::string&>& OnEventLogged();
    // How often an event was logged since the last ClearLogged.
    static int LoggedCount(const std::string& eventName);
    static void ClearLogged();

private:
    static std::map<std::string, int>& Counts();
    static void Count(const std::string& eventName);
};

}  // namespace foundation
