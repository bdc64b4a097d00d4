#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_data.h"

namespace tests {

// Seat indexes as the game counts them: South 0, West 1, North 2, East 3.
std::optional<int> SeatIndexOf(const std::string& position);
const char* SeatName(int seat);
// "D2", "S10", "HA" and so on; none for anything else.
std::optional<engine::CardData> ParseCard(const std::string& text);

struct LoggedSeatHand {
    int seat = -1;
    std::vector<engine::CardData> cards;
    int bid = -1;
};

struct LoggedPlay {
    int seat = -1;
    // The seat's tricks so far in the hand, as logged before its play; -1 when not logged.
    int tricksSoFar = -1;
    std::optional<engine::CardData> card;  // none while the play was not logged
};

struct LoggedTrick {
    int number = 0;
    std::vector<LoggedPlay> plays;
    std::optional<int> winner;
};

struct LoggedHand {
    std::vector<LoggedSeatHand> seats;  // in logged order
    std::vector<LoggedTrick> tricks;
};

// The session log read into hands, bids, tricks, plays and winners. Lines that do not fit the
// expected order are collected in `errors`; a log cut off by a stop may end inside a hand.
struct SessionLog {
    std::vector<LoggedHand> hands;
    // The UI explorer's taps and keys ("explore tap PATH", "explore key Escape"), in order.
    std::vector<std::string> explored;
    std::vector<std::string> errors;
};

SessionLog ParseSessionLog(const std::string& text);

// The lines, each followed by a line feed (for test messages).
std::string JoinLines(const std::vector<std::string>& lines);

struct HandCheckOptions {
    // The tutorial hand: a trick won by North counts for South.
    bool tutorial = false;
    // The hand must be complete (all thirteen tricks, each with its winner).
    bool complete = true;
    // Seat that must lead the hand's first logged trick, when known.
    std::optional<int> firstLeader;
};

// Every way the hand breaks the game's rules: the four hands listed once each in seat order,
// no card held twice, a fresh hand of 13 cards each, bids 0..13, trick numbers running on to
// 13, each trick played by the four seats from its leader (the previous winner), every play a
// card of the seat's remaining hand and legal, every winner by the trick rule, the logged
// trick counts matching the tricks credited so far. Empty when the hand is sound.
std::vector<std::string> CheckHand(const LoggedHand& hand, const HandCheckOptions& options = {});

// Tricks each seat held when the logged part of the hand began (read back from the logged
// counts; 0 for a seat that never played in it).
std::array<int, 4> StartingTricks(const LoggedHand& hand, bool tutorial);
// Tricks credited to each seat by the end of the logged tricks (North's go to South in the
// tutorial), what the seats held when the logged part began included.
std::array<int, 4> CreditedTricks(const LoggedHand& hand, bool tutorial);

// The seats' remaining cards after the hand's completed logged tricks.
std::array<std::vector<engine::CardData>, 4> RemainingCards(const LoggedHand& hand);

// Independent reference of the game's rules, for the checks above.
bool IsLegalPlay(const std::vector<engine::CardData>& hand,
                 const std::vector<engine::CardData>& trickSoFar, bool spadesBroken,
                 const engine::CardData& card);
// Seat of the winning card; `cards` by seat index, `leader` the seat that led.
int TrickWinner(const std::array<engine::CardData, 4>& cards, int leader);

}  // namespace tests
