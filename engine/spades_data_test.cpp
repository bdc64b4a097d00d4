/*
 * Checks the game record from three sides: the exact text it is stored as, which records are
 * accepted when read back, and the answers drawn from its score history. ResumableHand builds a
 * valid hand in progress; several tests take it unchanged or spoil part of it, then pass it to the
 * validator as a struct or to the readers as JSON or text. The score tests fill the history by
 * hand and need no seats.
 */
#include "engine/spades_data.h"

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

using OJ = nlohmann::ordered_json;

std::shared_ptr<LogicContainer> Container(int id) {
    return std::make_shared<LogicContainer>(id, nullptr, nullptr, SeatTable{});
}

// A hand in progress: `tricksLeft` cards per seat, seat i holding ranks of suit i + 1.
SpadesData ResumableHand(int tricksLeft = 13) {
    SpadesData d;
    d.CurrentState = GameStates::PlayRound;
    d.LastRoundStartingPlayerIndex = 2;
    for (int i = 0; i < 4; ++i) {
        PlayerData pd;
        for (int r = 0; r < tricksLeft; ++r) {
            // Each seat has a suit to itself, so no card is held twice. With 13 tricks, r runs
            // from 0 to 12 and the ranks from 2 to 14 (ACE).
            pd.CardsData.emplace_back(static_cast<Suits>(i + 1), static_cast<Ranks>(2 + r));
        }
        pd.LogicContainer = Container(i);
        pd.LogicContainer->PlayerBid = 3;
        d.PlayersStats[static_cast<PlayerPosition>(i)] = pd;
    }
    d.InitTeamRoundsStats(Team::SideType::Us);
    d.InitTeamRoundsStats(Team::SideType::Them);
    d.RoundData = RoundStats{};
    // Has to equal the number of cards each seat holds, or the record is refused in PlayRound.
    d.RoundData->TricksLeft = tricksLeft;
    return d;
}

// Compares whole dumps, so a renamed field or a changed field order fails here. ordered_json
// writes keys in the order they were inserted, which makes the text predictable.
TEST(SpadesDataJson, ExactStoredForm) {
    SpadesData d;
    d.CurrentState = GameStates::PlayRound;
    d.LastRoundStartingPlayerIndex = 1;
    d.CurrendRoundIndex = 2;
    for (int i = 0; i < 4; ++i) {
        PlayerData pd;
        pd.LogicContainer = Container(i);
        d.PlayersStats[static_cast<PlayerPosition>(i)] = pd;
    }
    auto& north = d.PlayersStats[PlayerPosition::North];
    north.CardsData = {CardData(Suits::HEARTS, Ranks::ACE)};
    north.LogicContainer->PlayedCards = {CardData(Suits::CLUBS, Ranks::TEN)};
    north.LogicContainer->PartnerTrumpedSuits = {Suits::DIAMONDS};
    north.LogicContainer->FirstTrickTurnNubmer = 1;
    north.LogicContainer->IsBidMade = true;
    north.LogicContainer->BidType = BidType::BlindNil;
    // The sample numbers add up: US bid 4 and took 5, giving 41 with one bag; THEM get 62 for the
    // bid and -100 for a nil, so their hand is worth -38.
    Team::Stats us{4, 5, 1, 41, 0, 0, 1, 41, 0, 41};
    Team::Stats them{6, 8, 2, 62, -100, 0, 2, -38, 0, -38};
    // THEM is entered before US, yet the expected text has Us first, because the map sorts by
    // side.
    d.TeamsRoundsStatsHistory[Team::SideType::Them] = {them};
    d.TeamsRoundsStatsHistory[Team::SideType::Us] = {us};
    d.RoundData = RoundStats{1, 3, true, true};

    const OJ j = d;
    // The text of an untouched seat, with % holding the place of its ID. NilScore is 100 although
    // nothing was set, since bid 0 with 0 tricks scores as a nil; North's BlindNil gives 200.
    const std::string empty =
        R"({"CardsData":[],"LogicContainer":{"ID":%,"PlayedCards":[],"PartnerTrumpedSuits":[],)"
        R"("OpponentTrumpedSuits":[],"PlayerBid":0,"FirstTrickTurnNubmer":0,"IsBidMade":false,)"
        R"("Tricks":0,"BidType":0,"NilScore":100}})";
    auto seat = [&](char id) {
        std::string s = empty;
        s[s.find('%')] = id;
        return s;
    };
    const std::string expected =
        R"({"CurrentState":4,"IsTutorial":false,"LastRoundStartingPlayerIndex":1,)"
        R"("CurrendRoundIndex":2,"PlayersStats":{"South":)" +
        seat('0') + R"(,"West":)" + seat('1') +
        R"(,"North":{"CardsData":[{"Suit":3,"Rank":14}],"LogicContainer":{"ID":2,)"
        R"("PlayedCards":[{"Suit":2,"Rank":10}],"PartnerTrumpedSuits":[1],)"
        R"("OpponentTrumpedSuits":[],"PlayerBid":0,"FirstTrickTurnNubmer":1,"IsBidMade":true,)"
        R"("Tricks":0,"BidType":1,"NilScore":200}},"East":)" +
        seat('3') +
        R"(},"TeamsRoundsStatsHistory":{"Us":[{"Bids":4,"Tricks":5,"Bags":1,"BidScore":41,)"
        R"("NilScore":0,"BagPenalty":0,"TotalBags":1,"HandScore":41,"LastScore":0,)"
        R"("TotalScore":41}],"Them":[{"Bids":6,"Tricks":8,"Bags":2,"BidScore":62,)"
        R"("NilScore":-100,"BagPenalty":0,"TotalBags":2,"HandScore":-38,"LastScore":0,)"
        R"("TotalScore":-38}]},"RoundData":{"TricksLeft":1,"PrevTrickWinner":3,)"
        R"("SpadesBroken":true,"isBidSetALready":true}})";
    EXPECT_EQ(j.dump(), expected);

    // Absent parts are still written, as null: the hand before the first one starts, and a seat
    // without a container.
    SpadesData none;
    EXPECT_EQ(OJ(none)["RoundData"].dump(), "null");
    PlayerData bare;
    EXPECT_EQ(OJ(bare).dump(), R"({"CardsData":[],"LogicContainer":null})");
}

TEST(SpadesDataJson, RoundTripKeepsTheGameAndIgnoresStoredNilScore) {
    SpadesData d = ResumableHand(5);
    d.IsTutorial = true;
    d.TeamsRoundsStatsHistory[Team::SideType::Us].push_back({4, 5, 1, 41, 0, 0, 1, 41, 0, 41});
    d.TeamsRoundsStatsHistory[Team::SideType::Them].push_back({6, 8, 2, 62, 0, 0, 2, 62, 0, 62});
    auto& east = *d.PlayersStats[PlayerPosition::East].LogicContainer;
    east.OpponentTrumpedSuits = {Suits::HEARTS, Suits::CLUBS};
    east.Tricks = 2;
    d.RoundData->PrevTrickWinner = 0;

    OJ j = d;
    // NilScore is worked out again from the restored seat, so the 12345 is dropped on reading. The
    // expected text is then set to 0, the value for a bid of 3.
    j["PlayersStats"]["East"]["LogicContainer"]["NilScore"] = 12345;
    std::string error;
    const auto back = ReadSpadesData(j, error);
    ASSERT_TRUE(back) << error;
    OJ again = *back;
    j["PlayersStats"]["East"]["LogicContainer"]["NilScore"] = 0;  // bid 3: no nil result
    EXPECT_EQ(again.dump(), j.dump());
    EXPECT_EQ(back->GetTeamPlayedRoundsCount(), 1);
    EXPECT_EQ(back->GetHighestTeamsScore(), 62);
    EXPECT_EQ(back->GetMinimumTeamsScore(), 41);
}

// A record read back reaches no table until the seat that resumes it is linked to one, and
// then it reads that table's bids.
TEST(SpadesDataJson, ReadContainersReadOnlyTheSeatsTheyAreLinkedTo) {
    const OJ j = ResumableHand();
    std::string error;
    auto back = ReadSpadesData(j, error);
    ASSERT_TRUE(back) << error;
    LogicContainer& south = *back->PlayersStats.at(PlayerPosition::South).LogicContainer;
    EXPECT_EQ(south.OppositeContainer(), nullptr);
    // North bid 3 in this same record, so the 0 shows that reading does not link the seats to each
    // other.
    EXPECT_EQ(south.OppositeBid(), 0);
    EXPECT_EQ(south.HandCards, nullptr);
    EXPECT_EQ(south.Deck, nullptr);

    std::array<std::shared_ptr<LogicContainer>, 4> live;
    for (int i = 0; i < 4; ++i)
        live[i] = Container(i);
    // Seat 2 sits opposite seat 0. A bid of 7 differs from the stored 3, so the result below can
    // be traced to the live table.
    live[2]->PlayerBid = 7;
    SeatTable table;
    // Captures the array by reference and hands out raw pointers, so live has to outlast the calls
    // made through the table.
    table.ContainerAt = [&](int i) { return live[i].get(); };
    south.LinkSeats(table);
    EXPECT_EQ(south.OppositeBid(), 7);
    EXPECT_EQ(south.PlayerBid, 3);
}

TEST(SpadesDataValidation, BrokenRecordsAreRejected) {
    struct Case {
        const char* name;
        std::function<void(SpadesData&)> breakIt;
    };
    // Each entry spoils one rule of a valid record. Numbers lie just outside the accepted range:
    // seats run from 0 to 3, with -1 before the first hand, so -2 and 4 fail; tricks left and bids
    // stop at 13, so 14 fails.
    const Case cases[] = {
        {"state without routine", [](SpadesData& d) { d.CurrentState = GameStates::DealCards; }},
        {"state Init", [](SpadesData& d) { d.CurrentState = GameStates::Init; }},
        {"first seat 4", [](SpadesData& d) { d.LastRoundStartingPlayerIndex = 4; }},
        {"first seat -2", [](SpadesData& d) { d.LastRoundStartingPlayerIndex = -2; }},
        {"previous winner 4", [](SpadesData& d) { d.RoundData->PrevTrickWinner = 4; }},
        {"tricks left 14", [](SpadesData& d) { d.RoundData->TricksLeft = 14; }},
        {"seat missing", [](SpadesData& d) { d.PlayersStats.erase(PlayerPosition::West); }},
        {"no container",
         [](SpadesData& d) { d.PlayersStats[PlayerPosition::East].LogicContainer.reset(); }},
        {"ID mismatch",
         [](SpadesData& d) { d.PlayersStats[PlayerPosition::North].LogicContainer->ID = 0; }},
        {"bid 14",
         [](SpadesData& d) {
             d.PlayersStats[PlayerPosition::South].LogicContainer->PlayerBid = 14;
         }},
        {"tricks -1",
         [](SpadesData& d) { d.PlayersStats[PlayerPosition::South].LogicContainer->Tricks = -1; }},
        {"suit 5",
         [](SpadesData& d) {
             // Suits run from 1 to 4 and ranks from 2 to 14. This case and the three after it take
             // the first value past either end, in hands, played cards and trumped suits.
             d.PlayersStats[PlayerPosition::West].CardsData[0].Suit = static_cast<Suits>(5);
         }},
        {"rank 15",
         [](SpadesData& d) {
             d.PlayersStats[PlayerPosition::West].CardsData[0].Rank = static_cast<Ranks>(15);
         }},
        {"played card rank 1",
         [](SpadesData& d) {
             d.PlayersStats[PlayerPosition::West].LogicContainer->PlayedCards.emplace_back(
                 Suits::CLUBS, static_cast<Ranks>(1));
         }},
        {"trumped suit 0",
         [](SpadesData& d) {
             d.PlayersStats[PlayerPosition::West].LogicContainer->PartnerTrumpedSuits.push_back(
                 static_cast<Suits>(0));
         }},
        {"card held twice",
         [](SpadesData& d) {
             // North's lowest heart becomes South's lowest diamond. North still has 13 cards, so
             // the count is right and the duplicate is what gets refused.
             d.PlayersStats[PlayerPosition::North].CardsData[0] =
                 d.PlayersStats[PlayerPosition::South].CardsData[0];
         }},
        {"seat short of cards",
         [](SpadesData& d) { d.PlayersStats[PlayerPosition::East].CardsData.pop_back(); }},
    };
    std::string error;
    // The unchanged record has to pass first, or the refusals below would prove nothing.
    ASSERT_EQ(ValidateSpadesData(ResumableHand()).value_or(""), "");
    for (const auto& c : cases) {
        SpadesData d = ResumableHand();
        c.breakIt(d);
        EXPECT_TRUE(ValidateSpadesData(d).has_value()) << c.name;
        // The writer has to cope with the damage too: OJ(d) must turn even a missing seat or a
        // null container into JSON for the reader to refuse.
        EXPECT_FALSE(ReadSpadesData(OJ(d), error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(SpadesDataValidation, RecordsThatDoNotResumeAHandNeedNoFullHands) {
    SpadesData scored = ResumableHand(0);  // all cards played, next hand to come
    scored.CurrentState = GameStates::Prepare;
    EXPECT_EQ(ValidateSpadesData(scored).value_or(""), "");
    SpadesData result = ResumableHand(3);
    result.CurrentState = GameStates::Reset;  // saved while the result showed
    // South has no cards while TricksLeft is 3. In PlayRound that mismatch would be refused; in
    // Reset it passes.
    result.PlayersStats[PlayerPosition::South].CardsData.clear();
    EXPECT_EQ(ValidateSpadesData(result).value_or(""), "");
    SpadesData first = ResumableHand();
    first.LastRoundStartingPlayerIndex = -1;
    // The state is still PlayRound, but without RoundData there is no trick count to hold the
    // empty hands against, and -1 is accepted as the first seat.
    first.RoundData.reset();
    for (auto& [pos, pd] : first.PlayersStats)
        pd.CardsData.clear();
    EXPECT_EQ(ValidateSpadesData(first).value_or(""), "");
}

TEST(SpadesDataValidation, AnyJsonIsReadWithoutCrashing) {
    const std::string good = OJ(ResumableHand(4)).dump();
    std::string error;
    ASSERT_TRUE(ReadSpadesDataText(good, error)) << error;
    // Every truncation of a good record.
    for (size_t n = 0; n < good.size(); n += 7) {
        // The lengths go 0, 7, 14 and so on, beginning with the empty text. Each prefix lacks at
        // least the last closing brace, so it cannot parse.
        EXPECT_FALSE(ReadSpadesDataText(good.substr(0, n), error)) << n;
    }
    // Valid JSON of the wrong shape, type or range. Left to itself, the library's conversion to a
    // 32-bit integer turns 4.5 into 4 and true into 1, so the reader has to check types itself to
    // refuse these.
    const char* broken[] = {
        "null",
        "[]",
        "42",
        R"({"CurrentState":"PlayRound"})",
        R"({"CurrentState":4.5})",
        R"({"CurrentState":1e40})",
        R"({"CurrentState":99999999999})",
        R"({"CurrentState":4,"PlayersStats":[]})",
        R"({"CurrentState":4,"PlayersStats":null})",
        R"({"CurrentState":4,"PlayersStats":{"Nowhere":{}}})",
        R"({"CurrentState":4,"PlayersStats":{"South":{"CardsData":{}}}})",
        R"({"CurrentState":4,"PlayersStats":{"South":{"CardsData":[{"Suit":"S"}]}}})",
        R"({"CurrentState":4,"PlayersStats":{"South":{"LogicContainer":[1]}}})",
        R"({"CurrentState":1,"TeamsRoundsStatsHistory":{"Us":[{"Bids":true}]}})",
        R"({"CurrentState":1,"TeamsRoundsStatsHistory":{"Others":[]}})",
        R"({"CurrentState":1,"RoundData":{"TricksLeft":"13"}})",
        R"({"CurrentState":1,"IsTutorial":1})",
    };
    for (const char* text : broken) {
        EXPECT_FALSE(ReadSpadesDataText(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // A wrong type deep inside a good record.
    OJ j = OJ::parse(good);
    j["PlayersStats"]["West"]["LogicContainer"]["PlayedCards"] = "none";
    EXPECT_FALSE(ReadSpadesData(j, error));
}

TEST(GameEnd, TotalsMatchScoreAndTutorial) {
    auto withTotals = [](int us, int them) {
        SpadesData d;
        Team::Stats a, b;
        a.TotalScore = us;
        b.TotalScore = them;
        d.TeamsRoundsStatsHistory[Team::SideType::Us] = {a};
        d.TeamsRoundsStatsHistory[Team::SideType::Them] = {b};
        return d;
    };
    struct Case {
        int us, them, match;
        bool tutorial, ends, usWins;
    };
    // Either side can end the game at both limits: at 100 against -250, THEM are below -200, so
    // the game ends and US win.
    const Case cases[] = {
        {499, 300, 500, false, false, true},
        {500, 300, 500, false, true, true},  // reaching the match score exactly ends it
        {300, 520, 500, false, true, false},
        {-199, 100, 500, false, false, false},
        {-200, 100, 500, false, true, false},  // -200 ends it
        {100, -250, 500, false, true, true},
        {260, 260, 250, false, true, true},  // a tie is a win for US
        {10, 20, 500, true, true, false},    // the tutorial ends after its hand
    };
    for (const auto& c : cases) {
        const SpadesData d = withTotals(c.us, c.them);
        EXPECT_EQ(IsGameEnd(d, c.match, c.tutorial), c.ends) << c.us << " " << c.them;
        EXPECT_EQ(IsUsWinner(d), c.usWins) << c.us << " " << c.them;
    }
    // Without history the highest total is INT_MIN and the lowest INT_MAX, so neither limit is met
    // and the game goes on.
    SpadesData fresh;
    EXPECT_FALSE(IsGameEnd(fresh, 500, false));
    EXPECT_EQ(fresh.GetTeamPlayedRoundsCount(), 0);
    EXPECT_FALSE(fresh.GetTeamLastRoundStats(Team::SideType::Us));
}

TEST(SpadesDataHistory, LookupsByIndex) {
    SpadesData d;
    d.InitTeamRoundsStats(Team::SideType::Us);
    d.InitTeamRoundsStats(Team::SideType::Them);
    Team::Stats s;
    s.TotalScore = 10;
    d.TeamsRoundsStatsHistory[Team::SideType::Us] = {s, s};
    d.TeamsRoundsStatsHistory[Team::SideType::Us][1].TotalScore = 20;
    EXPECT_EQ(d.GetTeamPlayedRoundsCount(), 2);
    EXPECT_EQ(d.GetTeamRoundStats(1, Team::SideType::Us)->TotalScore, 20);
    // An index past the end, a negative index and a side without records each give none instead of
    // a default record.
    EXPECT_FALSE(d.GetTeamRoundStats(2, Team::SideType::Us));
    EXPECT_FALSE(d.GetTeamRoundStats(-1, Team::SideType::Us));
    EXPECT_FALSE(d.GetTeamRoundStats(0, Team::SideType::Them));
    EXPECT_EQ(d.GetTeamLastRoundStats(Team::SideType::Us)->TotalScore, 20);
}

}  // namespace
}  // namespace engine
