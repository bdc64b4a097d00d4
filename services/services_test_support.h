/*
 * Gives service tests a known starting state and a readable view of what was sent. ServicesTest
 * resets the shared platform state before and after each test and installs a fake calendar clock;
 * tests then advance frames by hand with RunFrame. Analytics are read from analytics.jsonl in the
 * test's data folder, which Sent turns into short lines to compare. Tests that need remote
 * settings call MakeRemoteConfigurationReady first, which runs frames until the initializer is
 * done.
 */
#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing_data_folder.h"
#include "foundation/firebase_initializer.h"
#include "foundation/game_events_logger.h"
#include "platform/attribution_sdk.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_analytics_sdk.h"
#include "platform/game_object.h"
#include "platform/in_app_review.h"
#include "platform/json.h"
#include "platform/local_notifications.h"
#include "platform/main_thread_queue.h"
#include "platform/remote_config.h"
#include "platform/share_sheet.h"
#include "platform/time.h"
#include "platform/url_opener.h"

namespace services::testing {

// A local time on the calendar.
inline std::chrono::system_clock::time_point Local(int year, int month, int day, int hour,
                                                   int minute, int second = 0) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so December 2026 becomes tm_year 126 and
    // tm_mon 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // In std::tm a negative value means that daylight saving is unknown, where 0 would claim it is
    // off.
    t.tm_isdst = -1;
    return platform::CalendarClock::FromLocal(t);
}

// "service kind name [param=value ...]" for each line of analytics.jsonl, without the SDKs'
// start lines.
inline std::vector<std::string> Sent(const std::filesystem::path& dataFolder) {
    std::vector<std::string> sent;
    const std::string text = platform::Files::ReadText(dataFolder / "analytics.jsonl").value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On a last line without a line break, end is npos and substr clips the oversized length
        // to the end of the text.
        auto line = platform::Json::ParseOrdered(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
        // A line that does not parse is dropped without failing the test.
        if (!line) continue;
        const std::string kind = (*line)["kind"];
        if (kind == "start" || kind == "initialize") continue;
        std::string s = (*line)["service"].get<std::string>() + " " + kind + " " +
                        (*line)["name"].get<std::string>();
        for (const auto& p : (*line)["params"]) {
            s += " " + p["name"].get<std::string>() + "=";
            // Strings go in without quotes, other values in their JSON form: a number 3 gives =3
            // and a flag =true.
            s += p["value"].is_string() ? p["value"].get<std::string>() : p["value"].dump();
        }
        sent.push_back(s);
    }
    return sent;
}

// A fresh world, data folder and stand-ins, with a fixed calendar clock.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        // The raw pointer stays behind for tests to use; it is good until TearDown resets Clocks,
        // which owns the clock.
        clock_ = new platform::FakeCalendarClock(Local(2026, 12, 6, 18, 9, 5));
        platform::Clocks::SetCalendar(std::unique_ptr<platform::CalendarClock>(clock_));
    }
    void TearDown() override {
        // The engine is reset first, so code run by that teardown still reads the fixed time.
        ResetAll();
        platform::Clocks::Reset();
    }
    static void ResetAll() {
        platform::Engine::Instance().Reset();
        platform::MainThreadQueue::Clear();
        platform::RemoteConfig::Reset();
        platform::AttributionSdk::Reset();
        platform::GameAnalyticsSdk::Reset();
        platform::InAppReview::Reset();
        platform::LocalNotifications::Reset();
        platform::LocalNotifications::SetPath({});
        platform::ShareSheet::Reset();
        platform::UrlOpener::Reset();
        foundation::GameEventsLogger::ClearLogged();
    }
    // Remote configuration with these server values, fetched and active.
    void MakeRemoteConfigurationReady(std::map<std::string, std::string> values = {}) {
        // The values go in before Init, so they are in place for whatever it sets off.
        platform::RemoteConfig::SetServerValues(std::move(values));
        platform::GameObject::Create("Firebase")
            ->AddComponent<foundation::FirebaseInitializer>()
            ->Init();
        // The cap of 60 frames turns an initialization that does not finish into a failed
        // assertion instead of a hang.
        for (int i = 0; i < 60 && !foundation::FirebaseInitializer::IsInitialized(); ++i)
            RunFrame();
        // A fatal assertion returns from this helper only; the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(foundation::FirebaseInitializer::IsInitialized());
    }
    static void RunFrame() { platform::Engine::Instance().RunFrame(); }
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    std::vector<std::string> Sent() const { return testing::Sent(data_.path()); }

    engine::TestingDataFolder data_;
    platform::FakeCalendarClock* clock_ = nullptr;  // owned by Clocks
};

}  // namespace services::testing
