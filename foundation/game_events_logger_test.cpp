/*
 * Checks which service receives which event by reading back the analytics.jsonl file that the
 * platform layer writes into a testing data folder. The fixture fixes the calendar and resets the
 * engine and remote configuration, so both the event time and the readiness of the cloud service
 * are under the test's control. Sent turns the file into short strings, which the routing test
 * compares with a table of expectations. The second test looks at the in-process tally and
 * listener instead of the file.
 */
#include "foundation/game_events_logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing_data_folder.h"
#include "foundation/firebase_initializer.h"
#include "platform/analytics_log.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/json.h"
#include "platform/remote_config.h"
#include "platform/time.h"

namespace foundation {
namespace {

// "service kind name [param=value ...] (value)" for each line of
// analytics.jsonl.
std::vector<std::string> Sent(const std::filesystem::path& dataFolder) {
    // The result keeps file order, which is the order of sending. A file that can't be read counts
    // as empty text and gives an empty list, which is what a case expecting no events needs.
    std::vector<std::string> sent;
    const std::string text = platform::Files::ReadText(dataFolder / "analytics.jsonl").value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        auto line = platform::Json::ParseOrdered(text.substr(start, end - start));
        start = end + 1;
        if (!line) continue;
        const std::string kind = (*line)["kind"];
        // These records come from services coming up, not from the calls being tested, so they
        // stay out of the comparison.
        if (kind == "start" || kind == "initialize") continue;
        std::string s = (*line)["service"].get<std::string>() + " " + kind + " " +
                        (*line)["name"].get<std::string>();
        for (const auto& p : (*line)["params"])
            s += " " + p["name"].get<std::string>() + "=" + p["value"].get<std::string>();
        if (line->contains("value"))
            s += " (" + std::to_string((*line)["value"].get<double>()) + ")";
        sent.push_back(s);
    }
    return sent;
}

class GameEventsLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
        std::tm t{};
        // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. With the
        // day and time below, this gives the expected text "12/06/2026 18:09:05".
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 6;
        t.tm_hour = 18;
        t.tm_min = 9;
        t.tm_sec = 5;
        // A negative value leaves it to the time library to decide whether daylight saving
        // applies, so the wall-clock hour stays 18 in the local zone.
        t.tm_isdst = -1;
        platform::Clocks::SetCalendar(
            std::make_unique<platform::FakeCalendarClock>(platform::CalendarClock::FromLocal(t)));
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
        // Puts the real clock back, so the fixed time doesn't leak into later tests.
        platform::Clocks::Reset();
    }
    void MakeRemoteConfigurationReady() {
        // An empty set of server values is enough, since the tests need only readiness and no
        // particular setting.
        platform::RemoteConfig::SetServerValues(std::map<std::string, std::string>{});
        platform::GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>()->Init();
        // Initialisation completes over engine frames, so they are run by hand. The limit of 60
        // turns a start that never completes into a failed assertion instead of a hang.
        for (int i = 0; i < 60 && !FirebaseInitializer::IsInitialized(); ++i)
            platform::Engine::Instance().RunFrame();
        ASSERT_TRUE(FirebaseInitializer::IsInitialized());
    }
    // Belongs to the fixture rather than to SetUp, so one folder serves all passes of the routing
    // test and the log has to be deleted between them.
    engine::TestingDataFolder data;
};

// Each of the seven cases runs twice, first without and then with remote configuration ready,
// making 14 passes. Attribution and game-analytics lines should be the same in both lists; only
// the cloud lines differ.
TEST_F(GameEventsLoggerTest, RoutesEachOperationToItsServicesBeforeAndAfterRemoteConfiguration) {
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<std::string> before, after;
    };
    const std::string time = "Time=12/06/2026 18:09:05";
    const Case cases[] = {
        {"by name alone: A with Time, C once ready, G",
         [] { GameEventsLogger::LogEvent("game_win"); },
         {"attribution in_app_event game_win " + time, "game_analytics design game_win"},
         {"attribution in_app_event game_win " + time, "cloud event game_win",
          "game_analytics design game_win"}},
        {"with parameters, not to GA: C only, once ready",
         [] { GameEventsLogger::LogEvent("add_coin", AnalyticParams::New("Balance", 150), false); },
         {},
         {"cloud event add_coin Balance=150"}},
        {"with parameters and GA: C with them, G bare",
         [] {
             // Two parameters added in a fixed order also check that the cloud event keeps that
             // order: skipped before rounds.
             GameEventsLogger::LogEvent("reward_bid",
                                        AnalyticParams::New("skipped", 1).Add("rounds", 7), true);
         },
         {"game_analytics design reward_bid"},
         {"cloud event reward_bid skipped=1 rounds=7", "game_analytics design reward_bid"}},
        {"empty parameter set",
         [] { GameEventsLogger::LogEvent("save_nil", AnalyticParams{}, true); },
         {"game_analytics design save_nil"},
         {"cloud event save_nil", "game_analytics design save_nil"}},
        {"resource",
         [] { GameEventsLogger::GALogResourse("add_coin", 150); },
         {"game_analytics resource add_coin flowType=Undefined itemType= itemId= "
          "(150.000000)"},
         {"game_analytics resource add_coin flowType=Undefined itemType= itemId= "
          "(150.000000)"}},
        {"progression",
         [] {
             // Three different levels show that each status travels with its own number, and 0
             // shows that a zero level is still sent, as "0".
             GameEventsLogger::GALogGameStart(0);
             GameEventsLogger::GALogGameWin(7);
             GameEventsLogger::GALogGameLose(3);
         },
         {"game_analytics progression 0 status=Start",
          "game_analytics progression 7 status=Complete",
          "game_analytics progression 3 status=Fail"},
         {"game_analytics progression 0 status=Start",
          "game_analytics progression 7 status=Complete",
          "game_analytics progression 3 status=Fail"}},
        {"skip",
         [] { GameEventsLogger::GALogGameSkip(4); },
         {"game_analytics design GameSkip (4.000000)"},
         {"game_analytics design GameSkip (4.000000)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool ready : {false, true}) {
            // Called by hand, on top of the framework's own call, so that readiness gained in one
            // pass doesn't carry into the next. SetUp and TearDown must therefore tolerate being
            // repeated.
            SetUp();
            std::filesystem::remove(data.path() / "analytics.jsonl");
            if (ready) MakeRemoteConfigurationReady();
            // Deleted a second time because bringing up remote configuration may itself write to
            // the log; from here on it holds only what the case sends.
            std::filesystem::remove(data.path() / "analytics.jsonl");
            c.send();
            // Compares whole lists, so an extra, missing or reordered event fails as well as a
            // wrong one.
            EXPECT_EQ(Sent(data.path()), ready ? c.after : c.before)
                << (ready ? "after" : "before");
            TearDown();
        }
    }
}

TEST_F(GameEventsLoggerTest, CountsAndAnnouncesEveryLoggedEvent) {
    // The tally is static and outlives a single test, so it must be emptied before exact counts
    // are checked.
    GameEventsLogger::ClearLogged();
    std::vector<std::string> heard;
    auto id = GameEventsLogger::OnEventLogged().Add(
        [&heard](const std::string& n) { heard.push_back(n); });
    GameEventsLogger::LogEvent("round_ended");
    // With no game-analytics flag and remote configuration not ready, this call reaches no
    // service, yet it must still be counted and announced.
    GameEventsLogger::LogEvent("round_ended", AnalyticParams{}, false);
    EXPECT_EQ(GameEventsLogger::LoggedCount("round_ended"), 2);
    EXPECT_EQ(heard.size(), 2u);
    // The handler refers to the local vector, so it must be removed before that vector goes out of
    // scope. The checks above are EXPECTs, which let a failing test still get here.
    GameEventsLogger::OnEventLogged().Remove(id);
}

}  // namespace
}  // namespace foundation
