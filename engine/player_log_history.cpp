/*
 * Counts a player's games, rounds, sessions and wins, both in total and for the current day, and
 * converts the record to and from JSON. Nothing happens at midnight: a new day is noticed when
 * SetSession, SetWinGame or WinGameToday compares a stored date with the local calendar day.
 * Session and win counts follow separate dates, so they can roll over at different moments. The
 * coin balance is kept apart, in the player preferences, and is not part of the JSON. Increments
 * are clamped and don't wrap.
 */
#include "engine/player_log_history.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/json_fields.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "platform/clamped_math.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

using TimePoint = platform::CalendarClock::TimePoint;

// Stands for a date that was never set. ParseStatsDate maps year 1 back to an empty date, so the
// two must stay in step.
constexpr const char* kNeverText = "0001-01-01T00:00:00";

TimePoint Today() {
    return platform::Clocks::Calendar().Today();
}

// Reduces a moment to its local calendar day, so differences come out in whole days whatever the
// hour or daylight saving. The tm structure counts years from 1900 and months from 0, hence the
// two corrections.
std::chrono::sys_days LocalDay(TimePoint t) {
    const std::tm local = platform::CalendarClock::ToLocal(t);
    return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} /
                                 std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                                 std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// An unset date is never today. Two moments a few minutes apart but on either side of local
// midnight are different days.
bool IsToday(const PlayerLogHistory::Date& d) {
    return d && LocalDay(*d) == LocalDay(Today());
}

}  // namespace

PlayerLogHistory::PlayerLogHistory() : FirstSession(Today()) {}

int PlayerLogHistory::Coin() const {
    // A hand-edited negative balance is not a debt.
    return std::max(0, platform::PlayerPrefs::GetInt(PlayerLogHistory::kCoinKey, 0));
}

// The value is the whole new balance, not the amount added. It is stored before the event is
// raised, so a listener that calls Coin() already gets the new number.
void PlayerLogHistory::SetCoin(int value) {
    platform::PlayerPrefs::SetInt(PlayerLogHistory::kCoinKey, value);
    OnChangeCoin.Raise();
    try {
        foundation::GameEventsLogger::LogEvent(
            "add_coin", foundation::AnalyticParams::New("Balance", value), false);
        foundation::GameEventsLogger::GALogResourse("add_coin", value);
    } catch (...) {
        // The balance is stored and the listeners told; a failed report changes nothing.
    }
}

// Meant for each session start, with the new total. Two sessions on one day and one on the next
// give day counts of 1, 2 and 1, while DaysInGame rises once per day. An unset ShortSession counts
// as a new day.
void PlayerLogHistory::SetSession(int value) {
    _session = value;
    LongSession = Today();
    if (!IsToday(ShortSession)) {
        TodayGames = 0;
        TodayLost = 0;
        TodaySkip = 0;
        TodayRoundsPlayed = 0;
        // Must come after the comparison above; stamped earlier, the date would always be today
        // and the daily counters would never be cleared.
        ShortSession = Today();
        _tSession = 1;
        DaysInGame = platform::AddClamped(DaysInGame, 1);
    } else {
        _tSession = platform::AddClamped(_tSession, 1);
    }
}

// Stores the total as given, but the day's count goes up by one whatever the value is. The day is
// judged by WinSession and not by the session date.
void PlayerLogHistory::SetWinGame(int value) {
    _winGame = value;
    if (IsToday(WinSession)) {
        _tWinGame = platform::AddClamped(_tWinGame, 1);
    } else {
        TodaySkip = 0;
        _tWinGame = 1;
        TodayGames = 1;
        TodayLost = 0;
        WinSession = Today();
    }
}

double PlayerLogHistory::WinningRatio() const {
    // The sum is made in double, so two large counters can't overflow. Three wins and one loss
    // give 0.75; skipped games don't count, and with no finished game the ratio is 0.
    const double games = static_cast<double>(WinGames) + LoseGames;
    return games == 0 ? 0.0 : WinGames / games;
}

// A getter that writes. On a new day it clears the count and stamps WinSession, so a later
// SetWinGame on that day takes its increment branch.
int PlayerLogHistory::WinGameToday() {
    if (!IsToday(WinSession)) {
        _tWinGame = 0;
        WinSession = Today();
    }
    return _tWinGame;
}

int PlayerLogHistory::DaysFromFirstSession() const {
    // Never set means the earliest date there is (year 1), so such a record is not in its
    // first days.
    const std::chrono::sys_days first = FirstSession
                                            ? LocalDay(*FirstSession)
                                            : std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    // Gives 0 on the first day itself and a negative number if the clock now stands before that
    // day.
    return static_cast<int>((LocalDay(Today()) - first).count());
}

void PlayerLogHistory::TrackNewGame() {
    // The day counter is raised without looking at the date, as in the other Track methods for
    // losses, skips and rounds. It relies on the resets made elsewhere.
    TodayGames = platform::AddClamped(TodayGames, 1);
    StartedGames = platform::AddClamped(StartedGames, 1);
}

void PlayerLogHistory::TrackLoseGame() {
    TodayLost = platform::AddClamped(TodayLost, 1);
    LoseGames = platform::AddClamped(LoseGames, 1);
}

void PlayerLogHistory::TrackSkipGame() {
    TodaySkip = platform::AddClamped(TodaySkip, 1);
    SkippedGames = platform::AddClamped(SkippedGames, 1);
}

void PlayerLogHistory::TrackRoundPlay() {
    RoundsPlayed = platform::AddClamped(RoundsPlayed, 1);
    TodayRoundsPlayed = platform::AddClamped(TodayRoundsPlayed, 1);
}

void PlayerLogHistory::TrackWin() {
    // Goes through SetWinGame so the day's count and date follow; the line after it feeds the
    // total used by WinningRatio.
    SetWinGame(platform::AddClamped(WinGame(), 1));
    WinGames = platform::AddClamped(WinGames, 1);
}

std::string FormatStatsDate(const PlayerLogHistory::Date& date) {
    if (!date) return kNeverText;
    const std::tm local = platform::CalendarClock::ToLocal(*date);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    // Real offsets stay within +-18 hours.
    const int offset = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
    const int abs = offset < 0 ? -offset : offset;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', abs / 60, abs % 60);
    return std::string(buf) + zone;
}

// Accepts a bare ten-character date, or a date followed by T. What comes after the T is not read,
// so a saved moment returns as the start of its day. That is enough here, because dates are
// compared only by day.
PlayerLogHistory::Date ParseStatsDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail);
    const bool dateOnly = n == 3 && text.size() == 10;
    if (!(dateOnly || (n == 4 && tail == 'T')) || m < 1 || m > 12 || d < 1 || d > 31 || y < 1) {
        throw JsonFieldError("unreadable date \"" + text + "\"");
    }
    if (y == 1) return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    // Leaves it to the conversion to work out whether daylight saving applies on that day.
    local.tm_isdst = -1;
    return platform::CalendarClock::FromLocal(local);
}

void to_json(nlohmann::ordered_json& j, const PlayerLogHistory& h) {
    j = nlohmann::ordered_json::object();
    j["TodayGames"] = h.TodayGames;
    j["TodayLost"] = h.TodayLost;
    j["TodaySkip"] = h.TodaySkip;
    j["StartedGames"] = h.StartedGames;
    j["WinGames"] = h.WinGames;
    j["SkippedGames"] = h.SkippedGames;
    j["LoseGames"] = h.LoseGames;
    j["RoundsPlayed"] = h.RoundsPlayed;
    j["TodayRoundsPlayed"] = h.TodayRoundsPlayed;
    j["FirstSession"] = FormatStatsDate(h.FirstSession);
    j["ShortSession"] = FormatStatsDate(h.ShortSession);
    j["LongSession"] = FormatStatsDate(h.LongSession);
    j["WinSession"] = FormatStatsDate(h.WinSession);
    j["DaysInGame"] = h.DaysInGame;
    // The keys of the underscored fields differ from the member names and must match those in
    // ReadPlayerLogHistory, or saved values are not found again.
    j["Session"] = h._session;
    j["TodaySession"] = h._tSession;
    j["WinGame"] = h._winGame;
    j["TodayWinGame"] = h._tWinGame;
}

std::string ReadPlayerLogHistory(const nlohmann::ordered_json& j, PlayerLogHistory& h) {
    JsonLenientRecord r(j, "PlayerLogHistory");
    // Counters never go below 0. A date after today is kept as it is: the clock may have been
    // set back, and the dates are the player's whatever the clock says now.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const auto date = [](const nlohmann::ordered_json& v) {
        return ParseStatsDate(JsonAsString(v, "date"));
    };
    r.Int("TodayGames", h.TodayGames, 0, kMax);
    r.Int("TodayLost", h.TodayLost, 0, kMax);
    r.Int("TodaySkip", h.TodaySkip, 0, kMax);
    r.Int("StartedGames", h.StartedGames, 0, kMax);
    r.Int("WinGames", h.WinGames, 0, kMax);
    r.Int("SkippedGames", h.SkippedGames, 0, kMax);
    r.Int("LoseGames", h.LoseGames, 0, kMax);
    r.Int("RoundsPlayed", h.RoundsPlayed, 0, kMax);
    r.Int("TodayRoundsPlayed", h.TodayRoundsPlayed, 0, kMax);
    r.Member("FirstSession", h.FirstSession, date);
    r.Member("ShortSession", h.ShortSession, date);
    r.Member("LongSession", h.LongSession, date);
    r.Member("WinSession", h.WinSession, date);
    r.Int("DaysInGame", h.DaysInGame, 0, kMax);
    r.Int("Session", h._session, 0, kMax);
    r.Int("TodaySession", h._tSession, 0, kMax);
    r.Int("WinGame", h._winGame, 0, kMax);
    r.Int("TodayWinGame", h._tWinGame, 0, kMax);
    return r.Problems();
}

void from_json(const nlohmann::ordered_json& j, PlayerLogHistory& h) {
    // The returned text about problems is dropped here; code that needs it calls
    // ReadPlayerLogHistory directly.
    ReadPlayerLogHistory(j, h);
}

// Day differences up to and including 3 qualify; an unset first session counts from year 1 and so
// gives no event. The round count must match exactly: 10 gives "Rounds10_ended_beforeD4" and 11
// gives nothing. Asking twice at the same count returns the same name twice, so the caller should
// ask once per round.
std::optional<std::string> RoundMilestoneEventName(const PlayerLogHistory& h) {
    if (h.DaysFromFirstSession() > 3) return std::nullopt;
    static constexpr int kMilestones[] = {2, 3, 5, 10, 20, 30, 50, 60, 70, 80, 90, 100};
    for (int m : kMilestones) {
        if (h.RoundsPlayed == m) return "Rounds" + std::to_string(m) + "_ended_beforeD4";
    }
    return std::nullopt;
}

}  // namespace engine
