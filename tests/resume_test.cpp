// Stopping a headless run with --frames and starting again on the same data folder: a hand
// stopped in the middle resumes where it was; a stop between hands goes on with the next
// seat's hand; a damaged save starts a new game.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/spades_data.h"
#include "tests/saved_game.h"
#include "tests/session_log.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

using nlohmann::json;

constexpr unsigned long long kSeed = 3;

std::string CardsText(const std::vector<engine::CardData>& cards) {
    std::string text;
    for (const engine::CardData& c : cards)
        text += c.ToString() + ",";
    return text;
}

int FirstLeader(const LoggedHand& hand) {
    if (hand.tricks.empty() || hand.tricks.front().plays.empty()) return -1;
    return hand.tricks.front().plays.front().seat;
}

bool IsNormalGame(const json& game) {
    return game.is_object() && game["IsTutorial"] == false;
}

int ScoredHands(const json& game) {
    return game.value("CurrendRoundIndex", 1) - 1;
}

std::optional<int> TricksLeft(const json& game) {
    if (!game.is_object() || !game["RoundData"].is_object()) return std::nullopt;
    return game["RoundData"]["TricksLeft"].get<int>();
}

int StoredTrickSum(const json& game) {
    int sum = 0;
    for (const auto& [position, seat] : game["PlayersStats"].items())
        sum += seat["LogicContainer"]["Tricks"].get<int>();
    return sum;
}

// What a run of `frames` frames from a fresh folder leaves as the stored game.
json Probe(long long frames) {
    TempFolder data;
    const RunResult run =
        RunHeadless(kSeed, data.path(), data / "session.log", {"--frames", std::to_string(frames)});
    if (run.exitCode != 0) return nullptr;
    return StoredGame(data.path());
}

// The fewest frames after which `reached` holds of the stored game; `reached` must stay true
// once it holds (a run replays exactly, so a longer run only goes further).
std::optional<long long> FirstFrame(const std::function<bool(const json&)>& reached,
                                    long long high) {
    if (!reached(Probe(high))) return std::nullopt;
    long long low = 0;  // not reached
    while (high - low > 1) {
        const long long mid = low + (high - low) / 2;
        if (reached(Probe(mid)))
            high = mid;
        else
            low = mid;
    }
    return high;
}

// The first hand of the first normal game (after the tutorial) has been scored.
bool FirstNormalHandScored(const json& game) {
    return IsNormalGame(game) && ScoredHands(game) >= 1;
}

long long FirstNormalHandScoredFrame() {
    static const std::optional<long long> frame = FirstFrame(FirstNormalHandScored, 60000);
    return frame.value_or(-1);
}

struct Stopped {
    TempFolder data;
    SessionLog firstLog;
    json firstGame;
    SessionLog secondLog;
    json secondGame;
};

// Runs `frames` frames, then the game in progress to its end on the same folder.
void StopAndResume(long long frames, Stopped& s) {
    const RunResult first = RunHeadless(kSeed, s.data.path(), s.data / "first.log",
                                        {"--frames", std::to_string(frames)});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    s.firstLog = ParseSessionLog(ReadFile(s.data / "first.log").value_or(""));
    s.firstGame = StoredGame(s.data.path());
    ASSERT_TRUE(s.firstGame.is_object());
    const RunResult second =
        RunHeadless(kSeed + 1, s.data.path(), s.data / "second.log", {"--games", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    s.secondLog = ParseSessionLog(ReadFile(s.data / "second.log").value_or(""));
    s.secondGame = StoredGame(s.data.path());
    ASSERT_TRUE(s.secondGame.is_object());
    EXPECT_TRUE(s.firstLog.errors.empty()) << JoinLines(s.firstLog.errors);
    EXPECT_TRUE(s.secondLog.errors.empty()) << JoinLines(s.secondLog.errors);
}

// The resumed game ran to its end: every hand of it after the first follows the rules and
// moves the first seat on, and its history covers the hands of both runs.
void ExpectGameCompleted(const Stopped& s, int handsScoredBefore) {
    ASSERT_FALSE(s.secondLog.hands.empty());
    for (std::size_t h = 1; h < s.secondLog.hands.size(); ++h) {
        const auto errors = CheckHand(s.secondLog.hands[h]);
        EXPECT_TRUE(errors.empty()) << "hand " << h + 1 << ":\n" << JoinLines(errors);
        // A resumed hand's log starts at a later trick, led by the last winner rather than by
        // the hand's first seat, so the rotation is checked from the first whole hand on.
        const LoggedHand& previous = s.secondLog.hands[h - 1];
        if (previous.tricks.empty() || previous.tricks.front().number != 1) continue;
        EXPECT_EQ(FirstLeader(s.secondLog.hands[h]), (FirstLeader(previous) + 1) % 4)
            << "hand " << h + 1;
    }
    EXPECT_EQ(s.secondGame["CurrentState"], 6) << "the game's result shows";
    EXPECT_EQ(ScoredHands(s.secondGame),
              handsScoredBefore + static_cast<int>(s.secondLog.hands.size()));
}

TEST(Resume, HandStoppedInTheMiddleGoesOnWhereItWas) {
    const long long scored = FirstNormalHandScoredFrame();
    ASSERT_GT(scored, 0) << "the first normal hand never finished";
    // The first stop after the fifth trick of that hand, then a little later: inside trick 6,
    // which is replayed from its leader.
    const auto fiveTricks = FirstFrame(
        [](const json& g) {
            return IsNormalGame(g) &&
                   (ScoredHands(g) >= 1 ||
                    (g["RoundData"].is_object() && g["RoundData"]["isBidSetALready"] == true &&
                     TricksLeft(g).value_or(13) <= 8));
        },
        scored);
    ASSERT_TRUE(fiveTricks.has_value());
    long long frames = *fiveTricks + 60;
    if (TricksLeft(Probe(frames)) != 8) frames = *fiveTricks;
    RecordProperty("frames", std::to_string(frames));

    Stopped s;
    StopAndResume(frames, s);
    ASSERT_TRUE(IsNormalGame(s.firstGame));
    ASSERT_EQ(TricksLeft(s.firstGame), 8);
    ASSERT_EQ(ScoredHands(s.firstGame), 0);
    ASSERT_FALSE(s.firstLog.hands.empty());
    const LoggedHand& before = s.firstLog.hands.back();
    HandCheckOptions partial;
    partial.complete = false;
    EXPECT_TRUE(CheckHand(before, partial).empty()) << JoinLines(CheckHand(before, partial));
    int completed = 0;
    for (const LoggedTrick& t : before.tricks)
        completed += t.winner ? 1 : 0;
    ASSERT_EQ(completed, 5);

    ASSERT_FALSE(s.secondLog.hands.empty());
    const LoggedHand& after = s.secondLog.hands.front();
    ASSERT_EQ(after.seats.size(), 4u);
    // Same hands (less the cards of the finished tricks) and bids.
    const auto remaining = RemainingCards(before);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(CardsText(after.seats[seat].cards), CardsText(remaining[seat])) << SeatName(seat);
        EXPECT_EQ(after.seats[seat].bid, before.seats.at(seat).bid) << SeatName(seat);
    }
    // Trick numbering continues; the winner of trick 5 leads; the counts carry on.
    ASSERT_FALSE(after.tricks.empty());
    EXPECT_EQ(after.tricks.front().number, 6);
    const int lastWinner = *before.tricks[4].winner;
    EXPECT_EQ(s.firstGame["RoundData"]["PrevTrickWinner"], lastWinner);
    HandCheckOptions resumed;
    resumed.firstLeader = lastWinner;
    EXPECT_TRUE(CheckHand(after, resumed).empty()) << JoinLines(CheckHand(after, resumed));
    EXPECT_EQ(StartingTricks(after, false), CreditedTricks(before, false));

    // The same first seat: the next hand starts one seat on from the stopped hand's.
    const int firstSeat = s.firstGame["LastRoundStartingPlayerIndex"];
    EXPECT_EQ(FirstLeader(before), firstSeat);
    if (s.secondLog.hands.size() > 1) {
        EXPECT_EQ(FirstLeader(s.secondLog.hands[1]), (firstSeat + 1) % 4);
    }
    ExpectGameCompleted(s, 0);
    // The resumed hand is scored from both runs' tricks.
    const auto errors = CheckHistory(s.secondGame, s.secondLog, false, false);
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
}

TEST(Resume, StopBetweenHandsGoesOnWithTheNextSeat) {
    const long long frames = FirstNormalHandScoredFrame();
    ASSERT_GT(frames, 0) << "the first normal hand never finished";
    Stopped s;
    StopAndResume(frames, s);
    ASSERT_TRUE(IsNormalGame(s.firstGame));
    ASSERT_EQ(ScoredHands(s.firstGame), 1);
    ASSERT_EQ(TricksLeft(s.firstGame), 0);
    const LoggedHand& finished = s.firstLog.hands.back();
    EXPECT_TRUE(CheckHand(finished).empty()) << JoinLines(CheckHand(finished));

    ASSERT_FALSE(s.secondLog.hands.empty());
    const LoggedHand& next = s.secondLog.hands.front();
    const int firstSeat = s.firstGame["LastRoundStartingPlayerIndex"];
    EXPECT_EQ(FirstLeader(finished), firstSeat);
    HandCheckOptions fresh;
    fresh.firstLeader = (firstSeat + 1) % 4;
    EXPECT_TRUE(CheckHand(next, fresh).empty()) << JoinLines(CheckHand(next, fresh));
    ExpectGameCompleted(s, 1);

    // The history keeps the hand of the first run in front of the second run's hands.
    SessionLog both;
    both.hands.push_back(finished);
    both.hands.insert(both.hands.end(), s.secondLog.hands.begin(), s.secondLog.hands.end());
    const auto errors = CheckHistory(s.secondGame, both, false, false);
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
}

// A save taken after the last trick of a hand, while its cards are swept away and before it
// is scored, must not lose the hand: the resumed game scores it before the next hand.
TEST(Resume, StopAfterTheLastTrickKeepsTheHandsScore) {
    const long long scored = FirstNormalHandScoredFrame();
    ASSERT_GT(scored, 0) << "the first normal hand never finished";
    const auto lastTrick = FirstFrame(
        [](const json& g) {
            return IsNormalGame(g) && (ScoredHands(g) >= 1 || TricksLeft(g) == 0);
        },
        scored);
    ASSERT_TRUE(lastTrick.has_value());
    Stopped s;
    StopAndResume(*lastTrick, s);
    ASSERT_EQ(TricksLeft(s.firstGame), 0);
    if (ScoredHands(s.firstGame) == 1)
        GTEST_SKIP() << "no stop falls between the last trick and the scoring";
    ASSERT_EQ(StoredTrickSum(s.firstGame), 13);

    const LoggedHand& finished = s.firstLog.hands.back();
    EXPECT_TRUE(CheckHand(finished).empty()) << JoinLines(CheckHand(finished));
    SessionLog both;
    both.hands.push_back(finished);
    for (const LoggedHand& h : s.secondLog.hands)
        if (!h.tricks.empty()) both.hands.push_back(h);
    const int historyHands = s.secondGame["TeamsRoundsStatsHistory"]["Us"].size();
    EXPECT_EQ(historyHands, static_cast<int>(both.hands.size()))
        << "the hand finished before the stop (seed " << kSeed << ", " << *lastTrick
        << " frames) is missing from the game's history";
    const auto errors = CheckHistory(s.secondGame, both, false, false);
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
}

// Damages to a save taken in the middle of a hand; each must start a new game.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& text, json file)> apply;
};

json& Game(json& file) {
    return file["data"]["gamestate_data"];
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"empty file", [](const std::string&, json) { return std::string(); }},
        {"cut in half", [](const std::string& t, json) { return t.substr(0, t.size() / 2); }},
        {"cut before the last brace",
         [](const std::string& t, json) { return t.substr(0, t.rfind('}')); }},
        {"binary garbage",
         [](const std::string&, json) { return std::string("\x00\xff\x13{\"", 5); }},
        {"data is an array",
         [](const std::string&, json f) {
             f["data"] = json::array({1, 2});
             return f.dump();
         }},
        {"record is a number",
         [](const std::string&, json f) {
             Game(f) = 42;
             return f.dump();
         }},
        {"tricks left 14",
         [](const std::string&, json f) {
             Game(f)["RoundData"]["TricksLeft"] = 14;
             return f.dump();
         }},
        {"tricks left is text",
         [](const std::string&, json f) {
             Game(f)["RoundData"]["TricksLeft"] = "eight";
             return f.dump();
         }},
        {"previous winner 7",
         [](const std::string&, json f) {
             Game(f)["RoundData"]["PrevTrickWinner"] = 7;
             return f.dump();
         }},
        {"state outside the routines",
         [](const std::string&, json f) {
             Game(f)["CurrentState"] = 2;
             return f.dump();
         }},
        {"East missing",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"].erase("East");
             return f.dump();
         }},
        {"seat id mismatch",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"]["North"]["LogicContainer"]["ID"] = 1;
             return f.dump();
         }},
        {"suit 5",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"]["South"]["CardsData"][0]["Suit"] = 5;
             return f.dump();
         }},
        {"rank 15",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"]["West"]["CardsData"][0]["Rank"] = 15;
             return f.dump();
         }},
        {"card held twice",
         [](const std::string&, json f) {
             json& g = Game(f);
             g["PlayersStats"]["West"]["CardsData"][0] = g["PlayersStats"]["South"]["CardsData"][0];
             return f.dump();
         }},
        {"a card short",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"]["South"]["CardsData"].erase(0);
             return f.dump();
         }},
        {"bid 14",
         [](const std::string&, json f) {
             Game(f)["PlayersStats"]["East"]["LogicContainer"]["PlayerBid"] = 14;
             return f.dump();
         }},
    };
    return damages;
}

class DamagedSave : public ::testing::TestWithParam<std::size_t> {
protected:
    // A save in the middle of the tutorial hand, taken once.
    static void SetUpTestSuite() {
        source_ = std::make_unique<TempFolder>();
        const RunResult run =
            RunHeadless(kSeed, source_->path(), *source_ / "first.log", {"--frames", "1500"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    static void TearDownTestSuite() { source_.reset(); }
    // Starts the program on `data`; the number of the first trick it played, if any.
    static std::optional<int> FirstTrickPlayed(const TempFolder& data) {
        const RunResult run =
            RunHeadless(kSeed, data.path(), data / "session.log", {"--frames", "800"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const SessionLog log = ParseSessionLog(ReadFile(data / "session.log").value_or(""));
        if (log.hands.empty() || log.hands.front().tricks.empty()) return std::nullopt;
        return log.hands.front().tricks.front().number;
    }
    static inline std::unique_ptr<TempFolder> source_;
};

TEST_P(DamagedSave, StartsANewGame) {
    const json stored = StoredGame(source_->path());
    ASSERT_TRUE(stored.is_object());
    const int left = TricksLeft(stored).value_or(0);
    ASSERT_TRUE(left >= 1 && left <= 12) << "the save is not in the middle of a hand";
    const std::string text = ReadFile(*source_ / "save.json").value_or("");
    const json file = json::parse(text);

    TempFolder data;
    std::filesystem::copy_file(*source_ / "prefs.json", data / "prefs.json");
    const Damage& damage = Damages()[GetParam()];
    ASSERT_TRUE(WriteFile(data / "save.json", damage.apply(text, file)));

    const RunResult run =
        RunHeadless(kSeed, data.path(), data / "session.log", {"--frames", "800"});
    ASSERT_EQ(run.exitCode, 0) << damage.name << "\n" << run.err;
    const SessionLog log = ParseSessionLog(ReadFile(data / "session.log").value_or(""));
    EXPECT_TRUE(log.errors.empty()) << JoinLines(log.errors);
    ASSERT_FALSE(log.hands.empty()) << damage.name;
    const LoggedHand& hand = log.hands.front();
    ASSERT_FALSE(hand.tricks.empty()) << damage.name;
    EXPECT_EQ(hand.tricks.front().number, 1) << damage.name << ": the stopped hand resumed";
    HandCheckOptions options;
    options.complete = false;
    options.tutorial = true;
    EXPECT_TRUE(CheckHand(hand, options).empty()) << damage.name << "\n"
                                                  << JoinLines(CheckHand(hand, options));
    // What the new game left is a sound record again.
    std::string error;
    const auto saved = ReadFile(data / "save.json");
    ASSERT_TRUE(saved.has_value());
    const auto record = engine::ReadSpadesDataText(StoredGame(data.path()).dump(), error);
    EXPECT_TRUE(record.has_value()) << damage.name << ": " << error;
}

// With its last good copy beside it, a save whose game cannot be resumed is kept aside and the
// copy's game resumes where it stopped.
TEST_F(DamagedSave, TheLastGoodCopysGameResumes) {
    TempFolder data;
    for (const char* name : {"prefs.json", "save.json.last-good"})
        std::filesystem::copy_file(*source_ / name, data / name);
    const std::string text = ReadFile(*source_ / "save.json").value_or("");
    const std::string damaged = Damages().back().apply(text, json::parse(text));
    ASSERT_TRUE(WriteFile(data / "save.json", damaged));
    const int left = TricksLeft(StoredGame(source_->path())).value_or(0);
    EXPECT_EQ(FirstTrickPlayed(data), 14 - left);
    EXPECT_EQ(ReadFile(data / "save.json.damaged-1"), damaged);
}

// The undamaged save resumes, so the damages above are what starts the new game.
TEST_F(DamagedSave, UndamagedSaveResumes) {
    TempFolder data;
    std::filesystem::copy_file(*source_ / "prefs.json", data / "prefs.json");
    std::filesystem::copy_file(*source_ / "save.json", data / "save.json");
    const int left = TricksLeft(StoredGame(data.path())).value_or(0);
    EXPECT_EQ(FirstTrickPlayed(data), 14 - left);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSave, ::testing::Range<std::size_t>(0, Damages().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = Damages()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace tests
