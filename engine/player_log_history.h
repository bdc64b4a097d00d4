#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/event.h"
#include "platform/time.h"

namespace engine {

// The player's lifetime statistics and today's counters, with access to the coin balance.
// Dates are local midnights read from the calendar clock (platform::Clocks::Calendar());
// none means never set.
class PlayerLogHistory {
public:
    using Date = std::optional<platform::CalendarClock::TimePoint>;
    // The preference that holds the balance.
    static constexpr const char* kCoinKey = "Coin";

    // FirstSession is today.
    PlayerLogHistory();
    PlayerLogHistory(PlayerLogHistory&&) = default;
    PlayerLogHistory& operator=(PlayerLogHistory&&) = default;

    std::int32_t TodayGames = 0;
    std::int32_t TodayLost = 0;
    std::int32_t TodaySkip = 0;
    std::int32_t StartedGames = 0;
    std::int32_t WinGames = 0;
    std::int32_t SkippedGames = 0;
    std::int32_t LoseGames = 0;
    std::int32_t RoundsPlayed = 0;
    std::int32_t TodayRoundsPlayed = 0;
    Date FirstSession;
    Date ShortSession;
    Date LongSession;
    Date WinSession;
    std::int32_t DaysInGame = 0;

    // Raised on every change of the balance, also to the same value. Not stored.
    platform::Event<> OnChangeCoin;

    // Preference "Coin" (default 0). Setting writes it, raises OnChangeCoin, then reports
    // "add_coin" with the new balance to analytics; a failed report is swallowed.
    int Coin() const;
    void SetCoin(int value);

    int Session() const { return _session; }
    // Counts a session start; a new day resets today's counters and adds a day in game.
    void SetSession(int value);
    int WinGame() const { return _winGame; }
    // Counts a win; the first win of a day restarts today's game counters.
    void SetWinGame(int value);
    int TodaySession() const { return _tSession; }

    double WinningRatio() const;
    int GamesPlayed() const { return WinGames + LoseGames; }
    // Today's wins; the count starts again on a new day.
    int WinGameToday();
    // Whole calendar days from FirstSession to today (from year 1 when never set).
    int DaysFromFirstSession() const;

    void TrackNewGame();
    void TrackLoseGame();
    void TrackSkipGame();
    void TrackRoundPlay();
    void TrackWin();

private:
    friend void to_json(nlohmann::ordered_json& j, const PlayerLogHistory& h);
    friend std::string ReadPlayerLogHistory(const nlohmann::ordered_json& j, PlayerLogHistory& h);

    std::int32_t _session = 0;
    std::int32_t _tSession = 0;
    std::int32_t _winGame = 0;
    std::int32_t _tWinGame = 0;
};

// Stored members in order under their data-contract names ("Session", "TodaySession",
// "WinGame", "TodayWinGame" for the private counters); dates as ISO 8601 local date-time
// with offset, "0001-01-01T00:00:00" when never set.
void to_json(nlohmann::ordered_json& j, const PlayerLogHistory& h);
// Member by member: a missing member, or one of the wrong type, or an unreadable date keeps
// its value; counters are clamped to 0 and up, dates are kept as stored. Returns the
// members that kept their value ("" when none; also names a record that is not an object).
std::string ReadPlayerLogHistory(const nlohmann::ordered_json& j, PlayerLogHistory& h);
void from_json(const nlohmann::ordered_json& j, PlayerLogHistory& h);

// "2026-12-26T00:00:00+01:00" for a local time; the never-set text for none.
std::string FormatStatsDate(const PlayerLogHistory::Date& date);
// Reads the local calendar date of such a text; year 1 reads as none. Throws when unreadable.
PlayerLogHistory::Date ParseStatsDate(const std::string& text);

// "Rounds{n}_ended_beforeD4" when the hands played are a milestone and the player is in
// the first days (at most 3 after the first session); none otherwise.
std::optional<std::string> RoundMilestoneEventName(const PlayerLogHistory& h);

}  // namespace engine
