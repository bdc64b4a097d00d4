/*
 * Keeps the play statistics, stores them as JSON and holds the rules for counting by day. No timer
 * clears the daily counters: a method that needs them compares a stored date with the clock's
 * current day and resets what is stale. Session starts compare ShortSession and wins compare
 * WinSession, so the two resets can fall at different moments. The coin balance takes another
 * path, through the preferences, and is not part of the JSON.
 */
#include "engine/player_log_history.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/json_fields.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

using TimePoint = platform::CalendarClock::TimePoint;

constexpr const char* kCoinKey = "Coin";
constexpr const char* kNeverText = "0001-01-01T00:00:00";

// One report shared by all histories; the local static is built on first use, whatever the
// initialisation order.
std::function<void(int)>& CoinAnalytics() {
    static std::function<void(int)> report;
    return report;
}

TimePoint Today() {
    return platform::Clocks::Calendar().Today();
}

// std::tm counts years from 1900 and months from 0, so 126, 2, 10 becomes 2026-03-10. Working in
// whole local days keeps differences exact across daylight saving changes, when a day is not 24
// hours long.
std::chrono::sys_days LocalDay(TimePoint t) {
    const std::tm local = platform::CalendarClock::ToLocal(t);
    return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} /
                                 std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                                 std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// A date never set is not today, so a new record takes the new-day branches.
bool IsToday(const PlayerLogHistory::Date& d) {
    return d && LocalDay(*d) == LocalDay(Today());
}

}  // namespace

void PlayerLogHistory::SetCoinAnalytics(std::function<void(int balance)> report) {
    CoinAnalytics() = std::move(report);
}

PlayerLogHistory::PlayerLogHistory() : FirstSession(Today()) {}

int PlayerLogHistory::Coin() const {
    return platform::PlayerPrefs::GetInt(kCoinKey, 0);
}

void PlayerLogHistory::SetCoin(int value) {
    platform::PlayerPrefs::SetInt(kCoinKey, value);
    // Raised after the write, so a listener that calls Coin() reads the new balance.
    OnChangeCoin.Raise();
    try {
        if (const auto& report = CoinAnalytics()) report(value);
    } catch (...) {
        // The balance is stored and the listeners told; a failed report changes nothing.
    }
}

void PlayerLogHistory::SetSession(int value) {
    _session = value;
    LongSession = Today();
    // ShortSession moves only when the day changes. Starts on 10 March, again on 10 March and on
    // 12 March leave DaysInGame at 1, 1 and 2: skipped days do not count.
    if (!IsToday(ShortSession)) {
        TodayGames = 0;
        TodayLost = 0;
        TodaySkip = 0;
        TodayRoundsPlayed = 0;
        ShortSession = Today();
        _tSession = 1;
        DaysInGame += 1;
    } else {
        _tSession += 1;
    }
}

void PlayerLogHistory::SetWinGame(int value) {
    _winGame = value;
    if (IsToday(WinSession)) {
        _tWinGame += 1;
    } else {
        TodaySkip = 0;
        _tWinGame = 1;
        // The won game is counted as today's first; starts and losses noted before it today are
        // dropped.
        TodayGames = 1;
        TodayLost = 0;
        WinSession = Today();
    }
}

double PlayerLogHistory::WinningRatio() const {
    const int games = WinGames + LoseGames;
    return games == 0 ? 0.0 : static_cast<double>(WinGames) / games;
}

// Not a plain getter: on a new day it zeroes the count and stamps WinSession, so a win later that
// day takes SetWinGame's same-day branch.
int PlayerLogHistory::WinGameToday() {
    if (!IsToday(WinSession)) {
        _tWinGame = 0;
        WinSession = Today();
    }
    return _tWinGame;
}

int PlayerLogHistory::DaysFromFirstSession() const {
    if (!FirstSession) return 0;
    return static_cast<int>((LocalDay(Today()) - LocalDay(*FirstSession)).count());
}

void PlayerLogHistory::TrackNewGame() {
    TodayGames += 1;
    StartedGames += 1;
}

void PlayerLogHistory::TrackLoseGame() {
    TodayLost += 1;
    LoseGames += 1;
}

void PlayerLogHistory::TrackSkipGame() {
    TodaySkip += 1;
    SkippedGames += 1;
}

void PlayerLogHistory::TrackRoundPlay() {
    RoundsPlayed += 1;
    TodayRoundsPlayed += 1;
}

void PlayerLogHistory::TrackWin() {
    SetWinGame(WinGame() + 1);
    WinGames += 1;
}

std::string FormatStatsDate(const PlayerLogHistory::Date& date) {
    if (!date) return kNeverText;
    const std::tm local = platform::CalendarClock::ToLocal(*date);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    // Real offsets stay within +-18 hours.
    const int offset = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
    // The sign is printed on its own, so hours and minutes need the absolute value: -210 minutes
    // gives "-03:30".
    const int abs = offset < 0 ? -offset : offset;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', abs / 60, abs % 60);
    return std::string(buf) + zone;
}

PlayerLogHistory::Date ParseStatsDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail);
    // %c fails at the end of the text, so a bare date yields three fields; the length check then
    // refuses short forms such as "2026-1-1". After a 'T' the time and offset are ignored.
    const bool dateOnly = n == 3 && text.size() == 10;
    if (!(dateOnly || (n == 4 && tail == 'T')) || m < 1 || m > 12 || d < 1 || d > 31 || y < 1) {
        throw JsonFieldError("unreadable date \"" + text + "\"");
    }
    if (y == 1) return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    // Hours stay 0, giving local midnight; -1 marks daylight saving as unknown.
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
    j["Session"] = h._session;
    j["TodaySession"] = h._tSession;
    j["WinGame"] = h._winGame;
    j["TodayWinGame"] = h._tWinGame;
}

namespace {

void ReadDate(const nlohmann::ordered_json& j, const char* key, PlayerLogHistory::Date& out) {
    if (const auto* v = JsonMember(j, key)) out = ParseStatsDate(JsonAsString(*v, key));
}

}  // namespace

void from_json(const nlohmann::ordered_json& j, PlayerLogHistory& h) {
    JsonAsObject(j, "PlayerLogHistory");
    JsonReadInt(j, "TodayGames", h.TodayGames);
    JsonReadInt(j, "TodayLost", h.TodayLost);
    JsonReadInt(j, "TodaySkip", h.TodaySkip);
    JsonReadInt(j, "StartedGames", h.StartedGames);
    JsonReadInt(j, "WinGames", h.WinGames);
    JsonReadInt(j, "SkippedGames", h.SkippedGames);
    JsonReadInt(j, "LoseGames", h.LoseGames);
    JsonReadInt(j, "RoundsPlayed", h.RoundsPlayed);
    JsonReadInt(j, "TodayRoundsPlayed", h.TodayRoundsPlayed);
    ReadDate(j, "FirstSession", h.FirstSession);
    ReadDate(j, "ShortSession", h.ShortSession);
    ReadDate(j, "LongSession", h.LongSession);
    ReadDate(j, "WinSession", h.WinSession);
    JsonReadInt(j, "DaysInGame", h.DaysInGame);
    JsonReadInt(j, "Session", h._session);
    JsonReadInt(j, "TodaySession", h._tSession);
    JsonReadInt(j, "WinGame", h._winGame);
    JsonReadInt(j, "TodayWinGame", h._tWinGame);
}

std::optional<std::string> RoundMilestoneEventName(const PlayerLogHistory& h) {
    // With a first session on 10 March, 13 March still passes and 14 March does not.
    if (h.DaysFromFirstSession() > 3) return std::nullopt;
    static constexpr int kMilestones[] = {2, 3, 5, 10, 20, 30, 50, 60, 70, 80, 90, 100};
    for (int m : kMilestones) {
        // Exact match: asking again before the next round gives the same name again.
        if (h.RoundsPlayed == m) return "Rounds" + std::to_string(m) + "_ended_beforeD4";
    }
    return std::nullopt;
}

}  // namespace engine
