// The checks the end-to-end tests rely on: the log reader, the rule references and the
// independent scoring, each shown to catch what it is there to catch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/hand_scoring.h"
#include "tests/saved_game.h"
#include "tests/session_log.h"

namespace tests {
namespace {

using engine::CardData;
using engine::Ranks;
using engine::Suits;

// Card literal for the tests: a suit letter, then the rank, as in S5, HJ or H10. The parse result
// is dereferenced unchecked, so the text has to be a valid card.
CardData C(const char* text) {
    return *ParseCard(text);
}

// A message counts when it contains `part` anywhere, so the cases pin a key phrase and not the
// full wording. An empty error list gives false.
bool HasError(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&part](const std::string& e) { return e.find(part) != std::string::npos; });
}

// A whole hand written as the game writes it: the cards dealt round the table, West leading,
// every seat playing its first legal card.
std::string SampleHandLog() {
    std::array<std::vector<CardData>, 4> hands;
    int k = 0;
    // k and rank rise together within a suit, so the sum grows by 8 each time and its remainder by
    // 4 stays put: suit 1 gives 2, 10, 18 and so on, all for seat 2. Each seat therefore holds one
    // whole suit, and the deal is the same on every run.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            hands[(k++ * 7 + rank) % 4].emplace_back(static_cast<Suits>(suit),
                                                     static_cast<Ranks>(rank));
    std::string log = "\n[ROUND]\n";
    const int bids[4] = {3, 0, 4, 5};
    // Written out before play starts, because the trick loop erases each card as it is played.
    // These lines have "PLAYER [" with a space where the play lines have a colon, and the broken
    // cases rely on that to edit one kind and not the other.
    for (int seat = 0; seat < 4; ++seat) {
        log += "\nPLAYER [" + std::string(SeatName(seat)) + "] HAND:[";
        for (const CardData& c : hands[seat])
            log += c.ToString() + ",";
        log += "] BID: [" + std::to_string(bids[seat]) + "]\n";
    }
    // Seat 1 is West; the tests that check this log set firstLeader to the same value.
    int leader = 1;
    bool broken = false;
    int tricks[4] = {};
    for (int t = 1; t <= 13; ++t) {
        log += "\nTRICK:[" + std::to_string(t) + "]\n";
        std::vector<CardData> soFar;
        std::array<CardData, 4> bySeat;
        for (int i = 0; i < 4; ++i) {
            const int seat = (leader + i) % 4;
            // Held by reference, so erasing the played card shrinks the hand for later tricks.
            // `it` is used without a test against end(), which holds as long as IsLegalPlay
            // accepts at least one card of the hand.
            auto& held = hands[seat];
            auto it = std::find_if(held.begin(), held.end(), [&](const CardData& c) {
                return IsLegalPlay(held, soFar, broken, c);
            });
            log += "\nPLAYER:[" + std::string(SeatName(seat)) + "]\n";
            // The count before this trick is decided, so all four seats show 0 in the first trick.
            log += "\nTRICKS:[" + std::to_string(tricks[seat]) + "]\n";
            log += "\nPLAY:[" + it->ToString() + "]\n";
            // Play order for the legality check, seat order for TrickWinner. Both copies are taken
            // before the erase, which invalidates `it`.
            soFar.push_back(*it);
            bySeat[seat] = *it;
            held.erase(it);
        }
        // Updated once the trick is complete, so its four legality checks all see the state from
        // before the lead.
        for (const CardData& c : soFar)
            broken = broken || c.Suit == Suits::SPADES;
        leader = TrickWinner(bySeat, leader);
        ++tricks[leader];
        log += "\nTRICK WINNER: [" + std::string(SeatName(leader)) + "]\n";
    }
    return log;
}

// `occurrence` counts from zero, so 5 picks the sixth match. Text without that match comes back
// unchanged; a case built on it would carry the sound hand and fail its own expectation.
std::string Replace(std::string text, const std::string& from, const std::string& to,
                    int occurrence = 0) {
    std::size_t at = text.find(from);
    while (occurrence-- > 0 && at != std::string::npos)
        at = text.find(from, at + 1);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SessionLogCheck, ASoundHandPasses) {
    const SessionLog log = ParseSessionLog(SampleHandLog());
    EXPECT_TRUE(log.errors.empty());
    // ASSERT ends the test here on a mismatch, since the lines below index hands[0].
    ASSERT_EQ(log.hands.size(), 1u);
    ASSERT_EQ(log.hands[0].tricks.size(), 13u);
    HandCheckOptions options;
    options.firstLeader = 1;
    const auto errors = CheckHand(log.hands[0], options);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto tricks = CreditedTricks(log.hands[0], false);
    EXPECT_EQ(tricks[0] + tricks[1] + tricks[2] + tricks[3], 13);
    for (const auto& cards : RemainingCards(log.hands[0]))
        EXPECT_TRUE(cards.empty());
}

// Each change to the sound hand is caught, by the reader or by the rules.
TEST(SessionLogCheck, CatchesBrokenHands) {
    const std::string good = SampleHandLog();
    const SessionLog sound = ParseSessionLog(good);
    const LoggedHand& hand = sound.hands[0];
    // The first trick's plays: West leads; find a follower of the led suit and its card.
    const LoggedTrick& first = hand.tricks[0];
    const std::string winnerLine = "TRICK WINNER: [" + std::string(SeatName(*first.winner)) + "]";
    // The next seat round the table, wrapping from 3 to 0.
    const std::string otherWinner =
        "TRICK WINNER: [" + std::string(SeatName((*first.winner + 1) % 4)) + "]";

    // With readerError set, ParseSessionLog has to report something and ruleError is null.
    // Otherwise ruleError is a phrase that must occur in a message from CheckHand.
    struct Case {
        const char* name;
        std::string text;
        bool readerError;
        const char* ruleError;
    };
    // Replace takes the first match by default, so the winner, play and leader edits land in the
    // first trick. The miscount passes over the four zeros of trick 1 and one of the three in
    // trick 2, then credits a seat with a trick it has not taken. The cut leaves twelve tricks.
    std::vector<Case> cases = {
        {"wrong winner", Replace(good, winnerLine, otherWinner), false, "the rule gives"},
        {"trick number skipped", Replace(good, "TRICK:[3]", "TRICK:[4]"), false, "trick number"},
        {"play line missing", Replace(good, "PLAY:[" + first.plays[1].card->ToString() + "]", ""),
         true, nullptr},
        {"unknown line", good + "\nSCORE: 10\n", true, nullptr},
        {"tricks miscounted", Replace(good, "TRICKS:[0]", "TRICKS:[1]", 5), false, "tricks"},
        {"wrong leader", Replace(good, "PLAYER:[West]", "PLAYER:[North]"), false, "played in turn"},
        {"a seat line missing", Replace(good, "PLAYER [East]", "PLAYER [North]"), false,
         "expected East"},
        {"hand cut short", good.substr(0, good.rfind("TRICK:[13]")), false, "hand ends after"},
    };
    // A follower who keeps the led suit plays another: the play is not legal (or not held).
    {
        const LoggedPlay& follower = first.plays[1];
        const CardData led = *first.plays[0].card;
        // The search does not stop at a match, so it keeps the last listed card of the follower
        // that is outside the led suit.
        CardData other;
        for (const LoggedSeatHand& s : hand.seats)
            if (s.seat == follower.seat)
                for (const CardData& c : s.cards)
                    if (c.Suit != led.Suit) other = c;
        // Only one PLAY line changes. The seat's own later line for `other` stays, so the log
        // shows that card twice and the replaced one not at all.
        cases.push_back({"revoke",
                         Replace(good, "PLAY:[" + follower.card->ToString() + "]",
                                 "PLAY:[" + other.ToString() + "]"),
                         false, "not legal"});
    }
    for (const Case& c : cases) {
        const SessionLog log = ParseSessionLog(c.text);
        // Reader cases end here: their null ruleError must not reach HasError, which would build a
        // std::string from it.
        if (c.readerError) {
            EXPECT_FALSE(log.errors.empty()) << c.name;
            continue;
        }
        // A rule case has to read without errors, which shows that the fault is left for CheckHand
        // to find.
        EXPECT_TRUE(log.errors.empty()) << c.name;
        ASSERT_EQ(log.hands.size(), 1u) << c.name;
        HandCheckOptions options;
        options.firstLeader = 1;
        const auto errors = CheckHand(log.hands[0], options);
        EXPECT_TRUE(HasError(errors, c.ruleError)) << c.name;
    }
}

TEST(SessionLogCheck, RuleReferences) {
    // Leading: no spade before spades break, unless the hand is all spades.
    EXPECT_FALSE(IsLegalPlay({C("S5"), C("H2")}, {}, false, C("S5")));
    EXPECT_TRUE(IsLegalPlay({C("S5"), C("S9")}, {}, false, C("S5")));
    EXPECT_TRUE(IsLegalPlay({C("S5"), C("H2")}, {}, true, C("S5")));
    // Following: the led suit when held, else anything, spades included.
    EXPECT_FALSE(IsLegalPlay({C("D5"), C("H2")}, {C("H9")}, true, C("D5")));
    // Void in hearts, the seat may play a spade even before spades are broken.
    EXPECT_TRUE(IsLegalPlay({C("D5"), C("S2")}, {C("H9")}, false, C("S2")));
    // No heart is held, so any suit would do, but DA is not in the hand.
    EXPECT_FALSE(IsLegalPlay({C("D5")}, {C("H9")}, false, C("DA")));
    // The highest of the led suit wins, a higher card of another suit never does; any spade
    // turns the trick to spades.
    EXPECT_EQ(TrickWinner({C("H3"), C("HJ"), C("DA"), C("H10")}, 0), 1);
    // Cards are indexed by seat and the second argument is the leader: seat 3 led HA, and seat 2
    // beats it with S2.
    EXPECT_EQ(TrickWinner({C("H3"), C("HJ"), C("S2"), C("HA")}, 3), 2);
    EXPECT_EQ(TrickWinner({C("S3"), C("SK"), C("S2"), C("HA")}, 3), 1);
    EXPECT_EQ(TrickWinner({C("C2"), C("H3"), C("D4"), C("H5")}, 0), 0);
}

TEST(ReferenceScoring, HandsOfTheRules) {
    // A SeatResult is bid, blind nil, tricks taken. The carried score is 100, hence 171 in the
    // first case.
    const auto score = [](SeatResult a, SeatResult b, int previousBags, bool penalty) {
        ReferenceStats previous;
        previous.TotalBags = previousBags;
        previous.TotalScore = 100;
        return ScoreHand(a, b, &previous, penalty);
    };
    // Bids 4 + 3 = 7 against 8 tricks: 70 for the bid and 1 for the extra trick, which is also a
    // bag.
    ReferenceStats s = score({4, false, 5}, {3, false, 3}, 0, false);
    EXPECT_EQ(s.Bags, 1);
    EXPECT_EQ(s.BidScore, 71);
    EXPECT_EQ(s.HandScore, 71);
    EXPECT_EQ(s.TotalScore, 171);
    s = score({5, false, 4}, {4, false, 4}, 0, false);
    EXPECT_EQ(s.BidScore, -90);
    EXPECT_EQ(s.Bags, 0);
    // The nil earns its 100 apart from the partner's bid of 4, which scores 40 plus 2 bags.
    s = score({0, false, 0}, {4, false, 6}, 0, false);
    EXPECT_EQ(s.Bags, 2);
    EXPECT_EQ(s.BidScore, 42);
    EXPECT_EQ(s.NilScore, 100);
    EXPECT_EQ(s.HandScore, 142);
    // The failed blind nil costs 200, yet its trick still counts for the team: 4 tricks on a bid
    // of 3 make 31.
    s = score({0, true, 1}, {3, false, 3}, 0, false);
    EXPECT_EQ(s.Tricks, 4);
    EXPECT_EQ(s.BidScore, 31);
    EXPECT_EQ(s.NilScore, -200);
    s = score({0, false, 2}, {0, false, 3}, 0, false);
    EXPECT_EQ(s.BidScore, 5);
    s = score({3, false, 4}, {0, false, 0}, 9, true);
    EXPECT_EQ(s.BagPenalty, -100);
    EXPECT_EQ(s.TotalBags, 0);
    // 9 carried bags and 13 new ones make 22: two full tens are penalised and 2 bags remain.
    s = score({0, false, 13}, {0, false, 0}, 9, true);
    EXPECT_EQ(s.BagPenalty, -200);
    EXPECT_EQ(s.TotalBags, 2);
    // Without the penalty the bag count still drops its full ten, from 10 to 0.
    s = score({3, false, 4}, {0, false, 0}, 9, false);
    EXPECT_EQ(s.BagPenalty, 0);
    EXPECT_EQ(s.TotalBags, 0);
}

// The game's scoring and the reference agree over bids, tricks, nils, carried bags and both
// penalty settings.
TEST(ReferenceScoring, AgreesWithTheGamesScoring) {
    int compared = 0;
    for (int bidA : {0, 1, 4, 7})
        for (int bidB : {0, 2, 5})
            for (int tricksA : {0, 1, 3, 6, 9})
                for (int tricksB : {0, 2, 4})
                    for (bool blind : {false, true})
                        for (int bags : {0, 5, 9})
                            for (bool penalty : {false, true}) {
                                ReferenceStats previous;
                                previous.TotalBags = bags;
                                previous.TotalScore = -40;
                                engine::Team::Stats enginePrevious;
                                enginePrevious.TotalBags = bags;
                                enginePrevious.TotalScore = -40;
                                // Blind applies to a bid of 0 only; for other bids both passes of
                                // that loop give the same input.
                                const SeatResult a{bidA, blind && bidA == 0, tricksA};
                                const SeatResult b{bidB, false, tricksB};
                                const ReferenceStats ours = ScoreHand(a, b, &previous, penalty);
                                const engine::Team::Stats theirs = engine::ScoreTeamHand(
                                    {bidA,
                                     a.blindNil ? engine::BidType::BlindNil
                                                : engine::BidType::SeeCards,
                                     tricksA},
                                    {bidB, engine::BidType::SeeCards, tricksB}, enginePrevious,
                                    penalty);
                                // Built with the keys ToJson uses, so one comparison covers all
                                // ten fields.
                                const nlohmann::json engineJson = {
                                    {"Bids", theirs.Bids},
                                    {"Tricks", theirs.Tricks},
                                    {"Bags", theirs.Bags},
                                    {"BidScore", theirs.BidScore},
                                    {"NilScore", theirs.NilScore},
                                    {"BagPenalty", theirs.BagPenalty},
                                    {"TotalBags", theirs.TotalBags},
                                    {"HandScore", theirs.HandScore},
                                    {"LastScore", theirs.LastScore},
                                    {"TotalScore", theirs.TotalScore}};
                                // Stops at the first disagreement and prints its inputs, instead
                                // of reporting up to 2160 combinations.
                                ASSERT_EQ(ToJson(ours), engineJson)
                                    << bidA << "/" << tricksA << " " << bidB << "/" << tricksB
                                    << " blind " << blind << " bags " << bags << " penalty "
                                    << penalty;
                                ++compared;
                            }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace tests
