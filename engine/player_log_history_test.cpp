/*
 * Checks the player statistics through the path the game uses: a text is put in the preference,
 * StatsManager reads it into a record on first access, and the tests look at counters, dates,
 * events and log entries. That read also counts a session start, so a stored session of 4 is
 * expected back as 5. The record is cached until Forget, so a test that changes the preference or
 * the clock forgets first and then fetches the record again. A fake calendar clock decides what
 * today is.
 */
#include "engine/player_log_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "platform/clamped_math.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace engine {
namespace {

using OJ = nlohmann::ordered_json;
using platform::CalendarClock;

// Takes the month as 1 to 12 and the full year, while std::tm counts months from 0 and years from
// 1900: 2026, 3, 10 becomes tm_year 126, tm_mon 2, tm_mday 10.
CalendarClock::TimePoint LocalTime(int y, int m, int d, int hour) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = hour;
    // A negative value leaves it open whether daylight saving applies; 0 would claim standard time
    // and could shift a summer date by an hour.
    t.tm_isdst = -1;
    return CalendarClock::FromLocal(t);
}

// Every test starts at 09:00 local time on 10 March 2026 with no cached record. The expected dates
// and day counts below are measured from that day.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto clock = std::make_unique<platform::FakeCalendarClock>(LocalTime(2026, 3, 10, 9));
        // The raw pointer is taken before ownership moves to Clocks, so that tests can still move
        // the time.
        clock_ = clock.get();
        platform::Clocks::SetCalendar(std::move(clock));
        // A record cached by an earlier test would bring its counters along and would not be read
        // under this clock.
        StatsManager::Forget();
    }
    // The record goes before the clock it was dated with. clock_ must not be used after this.
    void TearDown() override {
        StatsManager::Forget();
        platform::Clocks::SetCalendar(nullptr);
    }
    // Next program start: the record is read again from the preference.
    PlayerLogHistory& Restart() {
        // Store has to come before Forget, or whatever was counted since the last store would be
        // lost. References taken before this call no longer belong to the current record; use the
        // returned one.
        StatsManager::Store();
        StatsManager::Forget();
        return StatsManager::PlayerLogHistory();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the preference and
    // analytics files lie under its path for the whole test.
    TestingDataFolder folder_;
    platform::FakeCalendarClock* clock_ = nullptr;
};

TEST_F(StatsTest, StoredUnderDataContractNames) {
    auto& h = StatsManager::PlayerLogHistory();
    h.TrackNewGame();
    h.TrackWin();
    // The conversion goes through to_json, and ordered_json keeps insertion order, so the key list
    // below checks the order of the members as well as their names.
    const OJ j = h;
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "TodayGames", "TodayLost", "TodaySkip", "StartedGames", "WinGames",
                        "SkippedGames", "LoseGames", "RoundsPlayed", "TodayRoundsPlayed",
                        "FirstSession", "ShortSession", "LongSession", "WinSession", "DaysInGame",
                        "Session", "TodaySession", "WinGame", "TodayWinGame"}));
    // The session was counted by reading the record, the two wins by the single TrackWin.
    EXPECT_EQ(j["Session"], 1);
    EXPECT_EQ(j["WinGame"], 1);
    EXPECT_EQ(j["TodayWinGame"], 1);
    // The first 19 characters end before the zone offset, which depends on the machine running the
    // test.
    EXPECT_EQ(j["FirstSession"].get<std::string>().substr(0, 19), "2026-03-10T00:00:00");
    // Built directly instead of through StatsManager, so nothing has been tracked and no win date
    // is set.
    const OJ fresh = PlayerLogHistory();
    EXPECT_EQ(fresh["WinSession"], "0001-01-01T00:00:00");
    // The text in the preference reads back to the same record.
    StatsManager::Store();
    // Compares the exact text, so spacing and member order count too.
    EXPECT_EQ(platform::PlayerPrefs::GetString(StatsManager::kPrefsKey), j.dump());
}

// Three starts: 10 March at 09:00, the same day at 12:00, and 12 March at 08:00. The skipped 11
// March separates days played from days elapsed.
TEST_F(StatsTest, SessionsAndDays) {
    // A pointer, because each restart replaces the record and the variable must move to the new
    // one.
    auto* h = &StatsManager::PlayerLogHistory();
    EXPECT_EQ(h->Session(), 1);
    EXPECT_EQ(h->TodaySession(), 1);
    EXPECT_EQ(h->DaysInGame, 1);
    h->TrackNewGame();
    h->TrackRoundPlay();

    clock_->Advance(std::chrono::hours(3));
    h = &Restart();
    EXPECT_EQ(h->Session(), 2);
    EXPECT_EQ(h->TodaySession(), 2);
    EXPECT_EQ(h->DaysInGame, 1);
    EXPECT_EQ(h->TodayGames, 1);

    // DaysInGame goes from 1 to 2, as only days with a start count, while DaysFromFirstSession is
    // 12 - 10 = 2. Today's counters return to 0 and the lifetime totals stay.
    clock_->Set(LocalTime(2026, 3, 12, 8));
    h = &Restart();
    EXPECT_EQ(h->Session(), 3);
    EXPECT_EQ(h->TodaySession(), 1);
    EXPECT_EQ(h->DaysInGame, 2);
    EXPECT_EQ(h->TodayGames, 0);
    EXPECT_EQ(h->TodayRoundsPlayed, 0);
    EXPECT_EQ(h->RoundsPlayed, 1);
    EXPECT_EQ(h->StartedGames, 1);
    EXPECT_EQ(h->DaysFromFirstSession(), 2);
}

TEST_F(StatsTest, WinsCountPerDay) {
    auto& h = StatsManager::PlayerLogHistory();
    h.TrackNewGame();
    h.TrackNewGame();
    h.TrackLoseGame();
    h.TrackWin();  // first win of the day restarts today's game counters
    // Two games and one loss were counted before the win. The restart leaves 1, the won game
    // itself, and no loss.
    EXPECT_EQ(h.TodayGames, 1);
    EXPECT_EQ(h.TodayLost, 0);
    EXPECT_EQ(h.WinGameToday(), 1);
    h.TrackWin();
    EXPECT_EQ(h.WinGameToday(), 2);
    EXPECT_EQ(h.WinGames, 2);
    EXPECT_EQ(h.WinGame(), 2);
    // Two wins and one loss over the lifetime; restarting today's counters did not remove the
    // loss.
    EXPECT_DOUBLE_EQ(h.WinningRatio(), 2.0 / 3.0);
    clock_->Advance(std::chrono::hours(24));
    // No restart is needed here: WinGameToday compares the day itself when asked.
    EXPECT_EQ(h.WinGameToday(), 0);
}

TEST_F(StatsTest, UnreadableRecordIsLoggedAndAFreshOneCounts) {
    // An object without its closing brace, a valid array, a valid string and a hundred unclosed
    // brackets: broken syntax and valid JSON of another kind are treated alike.
    for (const std::string& text : {std::string(R"({"Session": 4)"), std::string("[1]"),
                                    std::string("\"x\""), std::string(100, '[')}) {
        StatsManager::Forget();
        platform::PlayerPrefs::SetString(StatsManager::kPrefsKey, text);
        // Must exist before the first access, because the record is read, and the error logged, at
        // that moment.
        platform::ScopedLogCapture log;
        auto& h = StatsManager::PlayerLogHistory();
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << text;
        // 1 and not 5: nothing is taken from the cut text, although its 4 is still legible.
        EXPECT_EQ(h.Session(), 1) << text;
        EXPECT_EQ(h.DaysFromFirstSession(), 0) << text;
    }
    // A record stored as something other than a text is as damaged.
    StatsManager::Forget();
    platform::PlayerPrefs::SetInt(StatsManager::kPrefsKey, 7);
    platform::ScopedLogCapture log;
    EXPECT_EQ(StatsManager::PlayerLogHistory().Session(), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(StatsTest, AnUnreadableRecordGivesWayToTheLastGoodCopysRecord) {
    // Stored as the game stores it, with the game it counts.
    platform::PlayerPrefs::SetString(StatsManager::kPrefsKey, R"({"WinGames":9,"Session":4})");
    // Puts the intact record on disk together with a game save; this is the state the recovery
    // below returns to.
    ASSERT_TRUE(platform::PlayerPrefs::SaveWith("save.json", "{}"));
    // The record cut short by hand; the file itself still reads.
    const std::filesystem::path file = folder_.path() / "prefs.json";
    std::string text = *platform::Files::ReadText(file);
    // The record is JSON text inside a JSON string, so its quotes carry backslashes in the file.
    // Replacing the tail with a comma leaves {"WinGames":9, as the record, while the string around
    // it stays closed.
    const std::string tail = R"(,\"Session\":4})";
    ASSERT_NE(text.find(tail), std::string::npos);
    text.replace(text.find(tail), tail.size(), ",");
    ASSERT_TRUE(platform::Files::WriteAtomic(file, text));
    // The preferences in memory still hold the intact record; without this the edited file would
    // not be seen.
    platform::PlayerPrefs::Reload();
    StatsManager::Forget();
    // A write at start before the statistics are read replaces the last good copy.
    platform::PlayerPrefs::SetInt("launch_count", 2);
    ASSERT_TRUE(platform::PlayerPrefs::Save());

    platform::ScopedLogCapture log;
    auto& h = StatsManager::PlayerLogHistory();
    EXPECT_EQ(h.WinGames, 9);
    // The stored 4 plus the session this read counts.
    EXPECT_EQ(h.Session(), 5);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    // The one error logged is also the one that names the file kept aside.
    EXPECT_EQ(log.CountContaining("prefs.json.damaged-1"), 1);
    // The damaged record is kept aside, in the file as the write at start left it.
    const std::string damagedRecord = R"("P.PlayerLogHistory":"{\"WinGames\":9,")";
    // A missing file counts as empty text, so the search fails and the test reports it.
    EXPECT_NE(platform::Files::ReadText(folder_.path() / "prefs.json.damaged-1")
                  .value_or("")
                  .find(damagedRecord),
              std::string::npos);
    // The good record is what the next save of the game carries on.
    platform::PlayerPrefs::SetInt("launch_count", 3);
    ASSERT_TRUE(platform::PlayerPrefs::SaveWith("save.json", "{}"));
    platform::PlayerPrefs::Reload();
    StatsManager::Forget();
    EXPECT_EQ(StatsManager::PlayerLogHistory().WinGames, 9);
}

TEST_F(StatsTest, OneBadMemberCostsOnlyItselfAndValuesAreClamped) {
    struct Case {
        const char* stored;
        int winGames, loseGames, rounds, session;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // Row by row: a string for WinGames leaves 0 and Session 4 becomes 5; null, an array and an
    // object leave 0, so Session becomes 1; -5 is raised to 0, 99999999999 is cut to 2147483647,
    // 3.0 reads as 3, and a Session at the maximum stays there; unreadable dates do not disturb
    // the counters beside them.
    const Case cases[] = {
        {R"({"WinGames":"x","LoseGames":7,"RoundsPlayed":30,"Session":4})", 0, 7, 30, 5},
        {R"({"WinGames":12,"LoseGames":null,"RoundsPlayed":[1],"Session":{}})", 12, 0, 0, 1},
        {R"({"WinGames":-5,"LoseGames":99999999999,"RoundsPlayed":3.0,"Session":2147483647})", 0,
         kMax, 3, kMax},
        {R"({"WinGames":8,"FirstSession":"yesterday","ShortSession":7,"Session":1})", 8, 0, 0, 2},
    };
    for (const Case& c : cases) {
        StatsManager::Forget();
        platform::PlayerPrefs::SetString(StatsManager::kPrefsKey, c.stored);
        platform::ScopedLogCapture log;
        auto& h = StatsManager::PlayerLogHistory();
        EXPECT_EQ(h.WinGames, c.winGames) << c.stored;
        EXPECT_EQ(h.LoseGames, c.loseGames) << c.stored;
        EXPECT_EQ(h.RoundsPlayed, c.rounds) << c.stored;
        EXPECT_EQ(h.Session(), c.session) << c.stored;
        // A bad member is no error in the log, unlike a record that cannot be read at all.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << c.stored;
        // Counters that grow with play stop at the top instead of wrapping.
        h.TrackWin();
        // In the third row LoseGames is already at the maximum, so a plain increment would leave
        // the range of int.
        h.TrackLoseGame();
        h.TrackRoundPlay();
        EXPECT_GT(h.WinGames, 0);
        EXPECT_GT(h.LoseGames, 0);
        // The third row now has 1 win and 2147483647 losses; their sum does not fit an int, and a
        // wrapped total would turn the ratio negative.
        EXPECT_GE(h.WinningRatio(), 0.0);
    }
}

TEST_F(StatsTest, StoredDatesOfAnyYearAreSafe) {
    // Never cleared between the cases, so it stays empty only if none of them sends an event.
    std::vector<std::string> sent;
    const platform::Subscription milestones =
        foundation::GameEventsLogger::OnEventLogged().Subscribe(
            [&](const std::string& name) { sent.push_back(name); });
    // Never set (year 1): a record this old is past its first days.
    for (const char* first :
         {"0001-01-01T00:00:00", "0002-01-01T00:00:00+00:00", "1200-05-05T00:00:00+00:00"}) {
        StatsManager::Forget();
        // One round is stored and one more is played, which makes 2, a count that sends an event
        // in the first days. Only the age of the record holds it back.
        platform::PlayerPrefs::SetString(
            StatsManager::kPrefsKey,
            std::string(R"({"RoundsPlayed":1,"FirstSession":")") + first + "\"}");
        auto& h = StatsManager::PlayerLogHistory();
        EXPECT_GT(h.DaysFromFirstSession(), 3) << first;
        h.TrackRoundPlay();
        StatsManager::CheckRoundMilestonesAndSendEvents();
        EXPECT_TRUE(sent.empty()) << first;
    }
}

// The clock set back, set forward, or set past what the clock type holds: the stored dates stay
// the player's, and a day that differs either way is a new day.
TEST_F(StatsTest, AClockSetAnywhereChangesNoStoredDateAndANewDayIsANewDay) {
    // 9999-12-31 00:00 UTC, as a system clock can be set.
    const CalendarClock::TimePoint farFuture = CalendarClock::FromUnix(253402214400LL);
    // Times beyond the clock's range are cut to its end, which falls in April 2262, instead of
    // wrapping into the past.
    EXPECT_EQ(CalendarClock::ToLocal(farFuture).tm_year + 1900, 2262);
    // The lower end works the same way: both values land on the earliest time the clock holds.
    EXPECT_EQ(CalendarClock::FromUnix(-253402214400LL), CalendarClock::FromUnix(-9223372035LL));
    struct Case {
        const char* what;
        CalendarClock::TimePoint now;
        const char* stored;  // members of the record as the file holds them
        const char* firstSession;
        int todayGames, daysInGame;
    };
    // The stored records have 2 games today and 3 days in game. A different day, earlier or later,
    // gives 0 and 4; the same day leaves 2 and 3. The last case stores nothing, and its expected
    // date stops before the final digit because the local zone can move the day.
    const Case cases[] = {
        {"set back before the first session", LocalTime(1969, 12, 31, 12),
         R"("FirstSession":"2027-01-04T00:00:00","ShortSession":"2027-01-04T00:00:00",)"
         R"("TodayGames":2,"DaysInGame":3)",
         "2027-01-04", 0, 4},
        {"set back by ten years", LocalTime(2020, 6, 1, 12),
         R"("FirstSession":"2019-01-01T00:00:00","ShortSession":"2030-06-01T00:00:00",)"
         R"("TodayGames":2,"DaysInGame":3)",
         "2019-01-01", 0, 4},
        {"the same day", LocalTime(2030, 6, 1, 20),
         R"("FirstSession":"2019-01-01T00:00:00","ShortSession":"2030-06-01T00:00:00",)"
         R"("TodayGames":2,"DaysInGame":3)",
         "2019-01-01", 2, 3},
        {"past 2262", farFuture,
         R"("FirstSession":"2027-01-04T00:00:00","ShortSession":"2027-01-04T00:00:00",)"
         R"("TodayGames":2,"DaysInGame":3)",
         "2027-01-04", 0, 4},
        {"past 2262, a first start", farFuture, "", "2262-04-1", 0, 1},
    };
    for (const Case& c : cases) {
        clock_->Set(c.now);
        StatsManager::Forget();
        // No members means no preference at all, which is a first start and not an empty record.
        if (*c.stored != '\0')
            platform::PlayerPrefs::SetString(StatsManager::kPrefsKey,
                                             std::string("{") + c.stored + "}");
        else
            platform::PlayerPrefs::DeleteKey(StatsManager::kPrefsKey);
        auto& h = StatsManager::PlayerLogHistory();
        // Searching backwards from position 0 can match only at the beginning, so this asks
        // whether the date starts with the expected text.
        EXPECT_EQ(FormatStatsDate(h.FirstSession).rfind(c.firstSession, 0), 0u)
            << c.what << ": " << FormatStatsDate(h.FirstSession);
        EXPECT_EQ(h.TodayGames, c.todayGames) << c.what;
        EXPECT_EQ(h.DaysInGame, c.daysInGame) << c.what;
        // What the day-change rule stores is today, in range whatever the clock says.
        EXPECT_EQ(FormatStatsDate(h.ShortSession).substr(0, 4),
                  std::to_string(CalendarClock::ToLocal(c.now).tm_year + 1900))
            << c.what;
        // And it reads back as it was stored.
        const std::string first = FormatStatsDate(h.FirstSession);
        StatsManager::Store();
        StatsManager::Forget();
        EXPECT_EQ(FormatStatsDate(StatsManager::PlayerLogHistory().FirstSession), first) << c.what;
    }
}

TEST_F(StatsTest, CoinBalanceNeverWrapsOrGoesNegative) {
    auto& h = StatsManager::PlayerLogHistory();
    h.SetCoin(std::numeric_limits<int>::max());
    // 2147483647 + 3 stays at 2147483647.
    h.SetCoin(platform::AddClamped(h.Coin(), 3));
    EXPECT_EQ(h.Coin(), std::numeric_limits<int>::max());
    // Written past SetCoin, as a stored file could hold it, so the reading side has to raise it to
    // 0.
    platform::PlayerPrefs::SetInt("Coin", -40);
    EXPECT_EQ(h.Coin(), 0);
}

TEST_F(StatsTest, ResetKeepsFirstSessionAndCoinListeners) {
    auto& h = StatsManager::PlayerLogHistory();
    int told = 0;
    // Attached to the record that the restart below discards; h must not be used after that.
    h.OnChangeCoin.Add([&] { ++told; });
    clock_->Set(LocalTime(2026, 3, 11, 9));
    Restart().TrackNewGame();
    StatsManager::Reset();
    auto& r = StatsManager::PlayerLogHistory();
    // Reset leaves the session count at 0, where a newly read record has 1, yet today already
    // counts as one session and one day in game.
    EXPECT_EQ(r.Session(), 0);
    EXPECT_EQ(r.TodaySession(), 1);
    EXPECT_EQ(r.DaysInGame, 1);
    EXPECT_EQ(r.StartedGames, 0);
    // The first session is still 10 March and the clock stands at 11 March.
    EXPECT_EQ(r.DaysFromFirstSession(), 1);
    r.SetCoin(5);
    EXPECT_EQ(told, 0);  // listeners of a record forgotten by the restart are gone
    int toldAfterReset = 0;
    r.OnChangeCoin.Add([&] { ++toldAfterReset; });
    StatsManager::Reset();
    // Fetched again after the reset, and the listener added before it still hears the change:
    // Reset carries listeners over, Forget does not.
    StatsManager::PlayerLogHistory().SetCoin(5);
    EXPECT_EQ(toldAfterReset, 1);
}

TEST_F(StatsTest, CoinIsStoredToldAndReported) {
    auto& h = StatsManager::PlayerLogHistory();
    int told = 0;
    h.OnChangeCoin.Add([&] { ++told; });
    // The log of events is shared, so entries from earlier tests would spoil the count below.
    foundation::GameEventsLogger::ClearLogged();
    EXPECT_EQ(h.Coin(), 0);
    h.SetCoin(120);
    // The same value again still raises the event and reports, hence the two of each below.
    h.SetCoin(120);
    EXPECT_EQ(h.Coin(), 120);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Coin"), 120);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("add_coin"), 2);
    // The game-analytics resource event carries the new balance.
    const std::string sent =
        platform::Files::ReadText(folder_.path() / "analytics.jsonl").value_or("");
    EXPECT_NE(sent.find("\"resource\""), std::string::npos) << sent;
    EXPECT_NE(sent.find("120"), std::string::npos) << sent;
}

TEST_F(StatsTest, RoundMilestonesInTheFirstDaysOnly) {
    std::vector<std::string> sent;
    const platform::Subscription milestones =
        foundation::GameEventsLogger::OnEventLogged().Subscribe(
            [&](const std::string& name) { sent.push_back(name); });
    auto& h = StatsManager::PlayerLogHistory();
    for (int i = 0; i < 5; ++i) {
        h.TrackRoundPlay();
        // Checked after each round, because the event name is made from the count at that moment.
        // Rounds 1 and 4 send nothing.
        StatsManager::CheckRoundMilestonesAndSendEvents();
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"Rounds2_ended_beforeD4", "Rounds3_ended_beforeD4",
                                              "Rounds5_ended_beforeD4"}));
    // Set just below the next milestone, so that one more round reaches 10.
    h.RoundsPlayed = 9;
    clock_->Set(LocalTime(2026, 3, 13, 23));  // day 3 still counts
    h.TrackRoundPlay();
    StatsManager::CheckRoundMilestonesAndSendEvents();
    EXPECT_EQ(sent.back(), "Rounds10_ended_beforeD4");
    h.RoundsPlayed = 19;
    // One hour later it is day 4 after 10 March, so round 20 adds nothing to the three events from
    // the loop and the one for round 10.
    clock_->Set(LocalTime(2026, 3, 14, 0));
    h.TrackRoundPlay();
    StatsManager::CheckRoundMilestonesAndSendEvents();
    EXPECT_EQ(sent.size(), 4u);
}

TEST(StatsDate, TextForms) {
    EXPECT_FALSE(ParseStatsDate("0001-01-01T00:00:00").has_value());
    const auto d = ParseStatsDate("2026-12-26T00:00:00+01:00");
    ASSERT_TRUE(d);
    // Midnight at +01:00 is 23:00 UTC on the 25th, yet the date stays the 26th in any zone: the
    // calendar date is read and the offset does not move it.
    EXPECT_EQ(FormatStatsDate(d).substr(0, 19), "2026-12-26T00:00:00");
    EXPECT_TRUE(ParseStatsDate("2026-12-26").has_value());
    EXPECT_THROW(ParseStatsDate("yesterday"), std::exception);
    // The shape is right but there is no month 13, so the numbers are checked as well as the
    // layout.
    EXPECT_THROW(ParseStatsDate("2026-13-01T00:00:00"), std::exception);
}

}  // namespace
}  // namespace engine
