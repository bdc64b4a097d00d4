/*
 * Turns a session log into hands, tricks and plays, and replays a hand against the rules of play.
 * ParseSessionLog feeds lines to Parser, which notes misplaced or malformed ones in the log's
 * error list and reads on. CheckHand then walks one parsed hand, using IsLegalPlay and TrickWinner
 * as its rules, while StartingTricks, CreditedTricks and RemainingCards derive totals and holdings
 * without judging the play. Seats are indexes 0 to 3 throughout, and an empty card or winner marks
 * something the log has not reached yet.
 */
#include "tests/session_log.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace tests {

namespace {

using engine::CardData;
using engine::Ranks;
using engine::Suits;

// The order is the order of play: CheckHand finds the next seat by adding one modulo 4, and the
// tutorial rule relies on South being 0 and North 2.
constexpr const char* kSeatNames[4] = {"South", "West", "North", "East"};

bool Same(const CardData& a, const CardData& b) {
    return a.Suit == b.Suit && a.Rank == b.Rank;
}

std::string Text(const CardData& c) {
    return c.ToString();
}

std::optional<std::vector<CardData>> ParseCardList(const std::string& text) {
    // Each card followed by a comma: "D2,HA,".
    std::vector<CardData> cards;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        // The closing comma is required, so "D2,HA" fails as a whole, while empty text is a valid
        // empty list.
        if (comma == std::string::npos) return std::nullopt;
        auto card = ParseCard(text.substr(start, comma - start));
        if (!card) return std::nullopt;
        cards.push_back(*card);
        start = comma + 1;
    }
    return cards;
}

std::optional<int> ParseInt(const std::string& text) {
    // Three digits at most keeps the value below 1000, so the sum can't overflow. Signs and blanks
    // are refused, leading zeros are not.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// Keeps no separate state variable: the position in the log is read off the last hand, its last
// trick and that trick's last play. The pointers from Hand, Trick and Play point into vectors, so
// fetch them again after anything is appended.
struct Parser {
    SessionLog log;
    int lineNumber = 0;

    void Error(const std::string& what, const std::string& line) {
        log.errors.push_back("line " + std::to_string(lineNumber) + ": " + what + ": '" + line +
                             "'");
    }
    LoggedHand* Hand() { return log.hands.empty() ? nullptr : &log.hands.back(); }
    LoggedTrick* Trick() {
        LoggedHand* h = Hand();
        return h == nullptr || h->tricks.empty() ? nullptr : &h->tricks.back();
    }
    LoggedPlay* Play() {
        LoggedTrick* t = Trick();
        return t == nullptr || t->plays.empty() ? nullptr : &t->plays.back();
    }
    // The trick in progress must have its plays complete before anything else starts.
    void ExpectPlayDone(const std::string& line) {
        // A play starts with a count of -1 and no card, and is finished once both its TRICKS and
        // PLAY lines have been read. A trick just opened has no play, so nothing is reported for
        // it.
        LoggedPlay* p = Play();
        if (p != nullptr && (!p->card || p->tricksSoFar < 0)) Error("play left unfinished", line);
    }
    void ExpectTrickDone(const std::string& line) {
        ExpectPlayDone(line);
        LoggedTrick* t = Trick();
        if (t != nullptr && !t->winner) Error("trick left without a winner", line);
    }

    void Line(const std::string& line) {
        // The patterns are static so that they are compiled once, not per line. Each must match
        // the whole line, so extra text before or after drops the line into the final error
        // branch.
        static const std::regex round(R"(\[ROUND\])");
        static const std::regex seatHand(R"(PLAYER \[(\w+)\] HAND:\[([^\]]*)\] BID: \[(\d+)\])");
        static const std::regex trick(R"(TRICK:\[(\d+)\])");
        static const std::regex player(R"(PLAYER:\[(\w+)\])");
        static const std::regex tricks(R"(TRICKS:\[(\d+)\])");
        static const std::regex play(R"(PLAY:\[(\w+)\])");
        static const std::regex winner(R"(TRICK WINNER: \[(\w+)\])");
        std::smatch m;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. These lines are kept raw and may stand anywhere without touching the trick
        // in progress.
        if (line.rfind("explore ", 0) == 0) {
            log.explored.push_back(line);
        } else if (std::regex_match(line, round)) {
            // An unfinished trick is reported, but the new hand is opened all the same, so the
            // lines that follow attach to the right hand.
            ExpectTrickDone(line);
            log.hands.emplace_back();
        } else if (std::regex_match(line, m, seatHand)) {
            LoggedHand* h = Hand();
            const auto seat = SeatIndexOf(m[1]);
            const auto cards = ParseCardList(m[2]);
            const auto bid = ParseInt(m[3]);
            // Hand lines must come after a round line and before the first trick of that hand.
            if (h == nullptr || !h->tricks.empty()) return Error("hand line out of place", line);
            if (!seat || !cards || !bid) return Error("malformed hand line", line);
            h->seats.push_back({*seat, *cards, *bid});
        } else if (std::regex_match(line, m, trick)) {
            ExpectTrickDone(line);
            LoggedHand* h = Hand();
            if (h == nullptr) return Error("trick outside a hand", line);
            h->tricks.push_back({*ParseInt(m[1]), {}, std::nullopt});
        } else if (std::regex_match(line, m, player)) {
            ExpectPlayDone(line);
            LoggedTrick* t = Trick();
            const auto seat = SeatIndexOf(m[1]);
            if (t == nullptr || t->winner) return Error("player line out of place", line);
            if (!seat) return Error("unknown seat", line);
            t->plays.push_back({*seat, -1, std::nullopt});
        } else if (std::regex_match(line, m, tricks)) {
            LoggedPlay* p = Play();
            // Within a play the count comes first and the card second; a repeated count, or one
            // after the card or the winner, is out of place.
            if (p == nullptr || p->tricksSoFar >= 0 || p->card || Trick()->winner)
                return Error("tricks line out of place", line);
            p->tricksSoFar = *ParseInt(m[1]);
        } else if (std::regex_match(line, m, play)) {
            LoggedPlay* p = Play();
            const auto card = ParseCard(m[1]);
            if (p == nullptr || p->tricksSoFar < 0 || p->card || Trick()->winner)
                return Error("play line out of place", line);
            if (!card) return Error("unknown card", line);
            p->card = *card;
        } else if (std::regex_match(line, m, winner)) {
            // Only the last play is checked for completeness here. Whether the trick has four
            // plays is left to CheckHand.
            ExpectPlayDone(line);
            LoggedTrick* t = Trick();
            const auto seat = SeatIndexOf(m[1]);
            if (t == nullptr || t->winner) return Error("winner line out of place", line);
            if (!seat) return Error("unknown seat", line);
            t->winner = *seat;
        } else {
            Error("unexpected line", line);
        }
    }
};

bool HasSuit(const std::vector<CardData>& cards, Suits suit) {
    return std::any_of(cards.begin(), cards.end(),
                       [suit](const CardData& c) { return c.Suit == suit; });
}

}  // namespace

std::optional<int> SeatIndexOf(const std::string& position) {
    for (int i = 0; i < 4; ++i)
        if (position == kSeatNames[i]) return i;
    return std::nullopt;
}

const char* SeatName(int seat) {
    return seat >= 0 && seat < 4 ? kSeatNames[seat] : "?";
}

// Reads a suit letter followed by 2 to 10, J, Q, K or A, as in "D10" or "SA". A rank with a
// leading zero such as "05" is refused, so each card has one spelling.
std::optional<CardData> ParseCard(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    Suits suit;
    switch (text[0]) {
        case 'D':
            suit = Suits::DIAMONDS;
            break;
        case 'C':
            suit = Suits::CLUBS;
            break;
        case 'H':
            suit = Suits::HEARTS;
            break;
        case 'S':
            suit = Suits::SPADES;
            break;
        default:
            return std::nullopt;
    }
    const std::string rank = text.substr(1);
    int value = 0;
    if (rank == "J")
        value = 11;
    else if (rank == "Q")
        value = 12;
    else if (rank == "K")
        value = 13;
    else if (rank == "A")
        value = 14;
    else if (auto n = ParseInt(rank); n && *n >= 2 && *n <= 10 && rank[0] != '0')
        value = *n;
    else
        return std::nullopt;
    // The cast uses the number as the enum value, so Ranks must run from 2 to 14 with the ace
    // highest; TrickWinner depends on that order too.
    return CardData(suit, static_cast<Ranks>(value));
}

SessionLog ParseSessionLog(const std::string& text) {
    Parser parser;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so error messages give the line's true place in
        // the text.
        ++parser.lineNumber;
        if (line.empty()) continue;
        parser.Line(line);
    }
    // The log is a member of a local, which would be copied on return without the move. Nothing is
    // checked at the end of the text, so a log that stops in mid-trick parses without an error for
    // it.
    return std::move(parser.log);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The hand must still contain the card being played, so call this before removing it. The first
// card of the trick so far sets the suit: with a heart led, S2 is refused from a hand holding H5
// but allowed from one with no hearts. Whether spades are broken matters only to the leader.
bool IsLegalPlay(const std::vector<CardData>& hand, const std::vector<CardData>& trickSoFar,
                 bool spadesBroken, const CardData& card) {
    const bool held =
        std::any_of(hand.begin(), hand.end(), [&card](const CardData& c) { return Same(c, card); });
    if (!held) return false;
    if (!trickSoFar.empty()) {
        const Suits led = trickSoFar.front().Suit;
        return card.Suit == led || !HasSuit(hand, led);
    }
    if (card.Suit != Suits::SPADES || spadesBroken) return true;
    // A spade may lead an unbroken hand only from a hand of nothing but spades.
    return std::all_of(hand.begin(), hand.end(),
                       [](const CardData& c) { return c.Suit == Suits::SPADES; });
}

// Takes the cards by seat, not in order of play, and needs all four. If South leads HK, West plays
// HA, North S2 and East H3, spades win the trick and the result is 2.
int TrickWinner(const std::array<CardData, 4>& cards, int leader) {
    bool anySpade = false;
    for (const CardData& c : cards)
        anySpade = anySpade || c.Suit == Suits::SPADES;
    const Suits wins = anySpade ? Suits::SPADES : cards[leader].Suit;
    int best = leader;
    for (int seat = 0; seat < 4; ++seat) {
        if (cards[seat].Suit != wins) continue;
        // The leader is the starting choice but may not hold the winning suit when a spade was
        // played; the first seat that does then replaces it whatever the ranks.
        if (cards[best].Suit != wins || cards[seat].Rank > cards[best].Rank) best = seat;
    }
    return best;
}

namespace {

// Per seat: what it held when the logged part began and what the logged tricks credited.
std::pair<std::array<int, 4>, std::array<int, 4>> CountTricks(const LoggedHand& hand,
                                                              bool tutorial) {
    // A seat's base is its first logged count less what the logged tricks have already credited to
    // it. If the first count seen is 3 after one credited trick, the base is 2.
    std::array<std::optional<int>, 4> base;
    std::array<int, 4> credited{};
    for (const LoggedTrick& trick : hand.tricks) {
        for (const LoggedPlay& play : trick.plays)
            if (play.seat >= 0 && play.tricksSoFar >= 0 && !base[play.seat])
                base[play.seat] = play.tricksSoFar - credited[play.seat];
        if (!trick.winner) continue;
        int seat = *trick.winner;
        // In the tutorial hand North's tricks count for South.
        if (tutorial && seat == 2) seat = 0;
        ++credited[seat];
    }
    std::array<int, 4> start{};
    // A seat that never logged a count is taken to have started with none.
    for (int i = 0; i < 4; ++i)
        start[i] = base[i].value_or(0);
    return {start, credited};
}

}  // namespace

std::array<int, 4> StartingTricks(const LoggedHand& hand, bool tutorial) {
    return CountTricks(hand, tutorial).first;
}

std::array<int, 4> CreditedTricks(const LoggedHand& hand, bool tutorial) {
    // The pair is unpacked into a local copy, so the starting counts can be raised in place to the
    // totals.
    auto [start, credited] = CountTricks(hand, tutorial);
    for (int i = 0; i < 4; ++i)
        start[i] += credited[i];
    return start;
}

std::array<std::vector<CardData>, 4> RemainingCards(const LoggedHand& hand) {
    std::array<std::vector<CardData>, 4> cards;
    for (const LoggedSeatHand& s : hand.seats)
        if (s.seat >= 0 && s.seat < 4) cards[s.seat] = s.cards;
    for (const LoggedTrick& trick : hand.tricks) {
        // Cards of a trick without a winner stay in the hands, so the result is the holding at the
        // start of the unfinished trick.
        if (!trick.winner) continue;
        for (const LoggedPlay& play : trick.plays) {
            if (!play.card || play.seat < 0) continue;
            auto& held = cards[play.seat];
            auto it = std::find_if(held.begin(), held.end(),
                                   [&play](const CardData& c) { return Same(c, *play.card); });
            if (it != held.end()) held.erase(it);
        }
    }
    return cards;
}

// Collects as many errors as it can, and returns early where the replay could no longer be lined
// up with the log. Without the complete option a hand may break off in its last trick; with it,
// all 13 tricks must be there.
std::vector<std::string> CheckHand(const LoggedHand& hand, const HandCheckOptions& options) {
    std::vector<std::string> errors;
    const auto fail = [&errors](const std::string& what) { errors.push_back(what); };

    if (hand.seats.size() != 4) {
        fail("expected 4 hand lines, got " + std::to_string(hand.seats.size()));
        return errors;
    }
    std::array<std::vector<CardData>, 4> held;
    for (int i = 0; i < 4; ++i) {
        const LoggedSeatHand& s = hand.seats[i];
        if (s.seat != i)
            fail(std::string("hand line ") + std::to_string(i) + " is " + SeatName(s.seat) +
                 ", expected " + SeatName(i));
        if (s.bid < 0 || s.bid > 13) fail("bid out of range: " + std::to_string(s.bid));
        if (s.seat >= 0 && s.seat < 4) held[s.seat] = s.cards;
    }
    // The replay needs a holding for each seat, so bad seat order or a bad bid stops the check
    // here.
    if (!errors.empty()) return errors;

    // No card held twice; every hand as long as the tricks still to play.
    int spadesHeld = 0;
    std::vector<CardData> all;
    for (const auto& cards : held) {
        for (const CardData& c : cards) {
            if (std::any_of(all.begin(), all.end(), [&c](const CardData& o) { return Same(o, c); }))
                fail("card dealt twice: " + Text(c));
            all.push_back(c);
            if (c.Suit == Suits::SPADES) ++spadesHeld;
        }
    }
    if (hand.tricks.empty()) {
        if (options.complete) fail("hand has no tricks");
        return errors;
    }
    const int firstNumber = hand.tricks.front().number;
    if (firstNumber < 1 || firstNumber > 13) {
        fail("first trick number out of range: " + std::to_string(firstNumber));
        return errors;
    }
    // A log may begin in mid-hand: 13 cards each at trick 1, 4 each at trick 10.
    const std::size_t expectedCards = static_cast<std::size_t>(14 - firstNumber);
    for (int seat = 0; seat < 4; ++seat)
        if (held[seat].size() != expectedCards)
            fail(std::string(SeatName(seat)) + " holds " + std::to_string(held[seat].size()) +
                 " cards at trick " + std::to_string(firstNumber));
    if (!errors.empty()) return errors;

    // Spades were broken before the logged part when a spade is already gone.
    bool spadesBroken = firstNumber > 1 && spadesHeld < 13;
    if (firstNumber == 1 && spadesHeld != 13) fail("a fresh hand misses spades");

    std::array<std::optional<int>, 4> trickBase;
    std::array<int, 4> credited{};
    // When no first leader is given, any seat may lead the first logged trick.
    std::optional<int> leader = options.firstLeader;
    int number = firstNumber;
    for (std::size_t t = 0; t < hand.tricks.size(); ++t) {
        const LoggedTrick& trick = hand.tricks[t];
        const std::string where = "trick " + std::to_string(trick.number);
        if (trick.number != number) {
            fail(where + ": expected trick number " + std::to_string(number));
            return errors;
        }
        ++number;
        const bool last = t + 1 == hand.tricks.size();
        if (trick.plays.empty()) {
            if (!last || options.complete) fail(where + ": no plays");
            break;
        }
        // The seat that led fixes the order of the rest: a lead by East, 3, must be followed by 0,
        // 1 and 2. A wrong leader is reported but still followed, while a play out of turn ends
        // the check.
        const int lead = trick.plays.front().seat;
        if (leader && lead != *leader)
            fail(where + ": led by " + SeatName(lead) + ", expected " + SeatName(*leader));
        std::vector<CardData> soFar;
        std::array<CardData, 4> bySeat;
        for (std::size_t k = 0; k < trick.plays.size(); ++k) {
            const LoggedPlay& play = trick.plays[k];
            const int expectedSeat = (lead + static_cast<int>(k)) % 4;
            if (play.seat != expectedSeat) {
                fail(where + ": " + SeatName(play.seat) + " played in turn of " +
                     SeatName(expectedSeat));
                return errors;
            }
            if (play.tricksSoFar >= 0) {
                // The first count a seat logs sets its base, and later counts must equal the base
                // plus its credited tricks. A seat that logs 2 at trick 5 and wins it must log 3
                // at trick 6. In a hand logged from trick 1 the base must be 0.
                if (!trickBase[play.seat]) {
                    trickBase[play.seat] = play.tricksSoFar - credited[play.seat];
                    if (firstNumber == 1 && *trickBase[play.seat] != 0)
                        fail(where + ": " + SeatName(play.seat) + " logs " +
                             std::to_string(play.tricksSoFar) + " tricks, credited " +
                             std::to_string(credited[play.seat]));
                } else if (play.tricksSoFar != *trickBase[play.seat] + credited[play.seat]) {
                    fail(where + ": " + SeatName(play.seat) + " logs " +
                         std::to_string(play.tricksSoFar) + " tricks, expected " +
                         std::to_string(*trickBase[play.seat] + credited[play.seat]));
                }
            }
            // A play without its card ends the trick, which is then treated as incomplete below.
            if (!play.card) break;
            auto& cards = held[play.seat];
            if (!IsLegalPlay(cards, soFar, spadesBroken, *play.card)) {
                std::string hand;
                for (const CardData& c : cards)
                    hand += Text(c) + ",";
                fail(where + ": " + SeatName(play.seat) + " played " + Text(*play.card) +
                     ", not legal from [" + hand + "]" + (soFar.empty() ? " leading" : "") +
                     (spadesBroken ? " (spades broken)" : " (spades not broken)"));
            }
            auto it = std::find_if(cards.begin(), cards.end(),
                                   [&play](const CardData& c) { return Same(c, *play.card); });
            // An illegal card is still removed and counted in the trick, so the replay can go on
            // and report later errors.
            if (it != cards.end()) cards.erase(it);
            soFar.push_back(*play.card);
            bySeat[play.seat] = *play.card;
        }
        // Both sizes are needed: a fifth play without a card would leave four cards on the table
        // but five plays in the list.
        const bool fullTrick = soFar.size() == 4 && trick.plays.size() == 4;
        if (!fullTrick || !trick.winner) {
            if (!last || options.complete) fail(where + ": incomplete");
            break;
        }
        // Updating after the trick is soon enough, since the flag is consulted only for the next
        // lead.
        for (const CardData& c : soFar)
            spadesBroken = spadesBroken || c.Suit == Suits::SPADES;
        const int winner = TrickWinner(bySeat, lead);
        if (*trick.winner != winner)
            fail(where + ": winner logged " + SeatName(*trick.winner) + ", the rule gives " +
                 SeatName(winner));
        // Credit and lead are kept apart: when North wins in the tutorial, South gets the trick
        // but North must lead the next one.
        int creditedSeat = *trick.winner;
        if (options.tutorial && creditedSeat == 2) creditedSeat = 0;
        ++credited[creditedSeat];
        // Follows the logged winner even if the rule names another seat, so one wrong winner line
        // isn't reported again as a wrong lead.
        leader = *trick.winner;
    }
    if (options.complete) {
        // The number has already moved past the last trick seen, so a hand that reached trick 13
        // leaves it at 14.
        if (number != 14) fail("hand ends after trick " + std::to_string(number - 1));
        for (int seat = 0; seat < 4; ++seat)
            if (!held[seat].empty()) fail(std::string(SeatName(seat)) + " keeps cards at the end");
        // The bases stand for tricks taken before the log began: from trick 5 on they should sum
        // to 4 and the credited tricks to 9.
        int base = 0;
        int sum = 0;
        for (int seat = 0; seat < 4; ++seat) {
            base += trickBase[seat].value_or(0);
            sum += credited[seat];
        }
        if (base + sum != 13) fail("tricks of the hand sum to " + std::to_string(base + sum));
    }
    return errors;
}

}  // namespace tests
