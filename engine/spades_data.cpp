/*
 * Holds the queries on the game record and turns it into JSON and back. Reading goes from text to
 * JSON to fields and then through one validation of the whole record, so callers get either a
 * complete, consistent game or an error text. Field readers report trouble by throwing, and
 * ReadSpadesData turns that into the error text. Writer and reader must agree on key names, and
 * the validation must agree with how the controller resumes a hand.
 */
#include "engine/spades_data.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/json_fields.h"
#include "engine/spades_rules.h"
#include "platform/json.h"

namespace engine {

// Gives the side an empty list and drops any history it had.
void SpadesData::InitTeamRoundsStats(Team::SideType side) {
    TeamsRoundsStatsHistory[side] = {};
}

// Counts the entries of whichever side comes first in the map. This relies on both lists growing
// together, one entry for each scored hand.
int SpadesData::GetTeamPlayedRoundsCount() const {
    if (TeamsRoundsStatsHistory.empty()) return 0;
    return static_cast<int>(TeamsRoundsStatsHistory.begin()->second.size());
}

std::optional<Team::Stats> SpadesData::GetTeamLastRoundStats(Team::SideType side) const {
    const auto it = TeamsRoundsStatsHistory.find(side);
    if (it == TeamsRoundsStatsHistory.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

// The index counts from 0 for the first hand. A negative index, one past the end or an unknown
// side gives nullopt, so callers need not check the count first.
std::optional<Team::Stats> SpadesData::GetTeamRoundStats(int index, Team::SideType side) const {
    const auto it = TeamsRoundsStatsHistory.find(side);
    if (index < 0 || it == TeamsRoundsStatsHistory.end()) return std::nullopt;
    if (index >= static_cast<int>(it->second.size())) return std::nullopt;
    return it->second[index];
}

// Compares the latest total of each side: -40 and 120 give 120. With no scored hand the result is
// INT_MIN, which reaches no ordinary match score.
int SpadesData::GetHighestTeamsScore() const {
    int best = INT_MIN;
    for (const auto& [side, list] : TeamsRoundsStatsHistory) {
        if (!list.empty()) best = std::max(best, static_cast<int>(list.back().TotalScore));
    }
    return best;
}

// The counterpart for the lower total: -40 and 120 give -40. With no scored hand it is INT_MAX, so
// an empty history does not look like a lost game.
int SpadesData::GetMinimumTeamsScore() const {
    int least = INT_MAX;
    for (const auto& [side, list] : TeamsRoundsStatsHistory) {
        if (!list.empty()) least = std::min(least, static_cast<int>(list.back().TotalScore));
    }
    return least;
}

// A tutorial is over after its first hand. Otherwise one side is enough: with a match score of
// 500, totals of 510 and 200 end the game, and so does either total falling to MINIMUM_GAME_SCORES
// or below.
bool IsGameEnd(const SpadesData& data, int matchScore, bool isTutorial) {
    return isTutorial || data.GetHighestTeamsScore() >= matchScore ||
           data.GetMinimumTeamsScore() <= MINIMUM_GAME_SCORES;
}

// A side without history counts as 0. The comparison is strict, so a tie such as 300 to 300 is not
// trailing, and GetWinner treats it as a win for US.
bool IsUsTrailing(const SpadesData& data) {
    const auto us = data.GetTeamLastRoundStats(Team::SideType::Us);
    const auto them = data.GetTeamLastRoundStats(Team::SideType::Them);
    return (us ? us->TotalScore : 0) < (them ? them->TotalScore : 0);
}

void to_json(nlohmann::ordered_json& j, const SpadesData& d) {
    j = nlohmann::ordered_json::object();
    j["CurrentState"] = static_cast<int>(d.CurrentState);
    j["IsTutorial"] = d.IsTutorial;
    j["LastRoundStartingPlayerIndex"] = d.LastRoundStartingPlayerIndex;
    j["CurrendRoundIndex"] = d.CurrendRoundIndex;
    auto players = nlohmann::ordered_json::object();
    for (const auto& [pos, pd] : d.PlayersStats)
        players[PositionName(pos)] = pd;
    j["PlayersStats"] = std::move(players);
    auto history = nlohmann::ordered_json::object();
    for (const auto& [side, list] : d.TeamsRoundsStatsHistory) {
        auto arr = nlohmann::ordered_json::array();
        for (const auto& s : list)
            arr.push_back(s);
        history[SideName(side)] = std::move(arr);
    }
    j["TeamsRoundsStatsHistory"] = std::move(history);
    if (d.RoundData) {
        j["RoundData"] = *d.RoundData;
    } else {
        // The key is written even when there is no hand; from_json takes null and a missing key
        // alike.
        j["RoundData"] = nullptr;
    }
}

namespace {

std::optional<PlayerPosition> PositionFromName(const std::string& name) {
    for (int i = 0; i < kSeatCount; ++i) {
        const auto p = static_cast<PlayerPosition>(i);
        if (name == PositionName(p)) return p;
    }
    return std::nullopt;
}

// These names must match what SideName returns, since to_json writes the history under those keys.
std::optional<Team::SideType> SideFromName(const std::string& name) {
    if (name == "Us") return Team::SideType::Us;
    if (name == "Them") return Team::SideType::Them;
    return std::nullopt;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool ValidSuit(Suits s) {
    return InRange(static_cast<int>(s), 1, 4);
}
// Accepts suits 1 to 4 and ranks 2 to 14. The duplicate check in ValidateSpadesData depends on
// these bounds to stay inside its array.
bool ValidCard(const CardData& c) {
    return ValidSuit(c.Suit) && InRange(static_cast<int>(c.Rank), 2, 14);
}

}  // namespace

void from_json(const nlohmann::ordered_json& j, SpadesData& d) {
    JsonAsObject(j, "gamestate_data");
    // Starts from defaults, so the object's earlier contents do not mix with what is read.
    d = SpadesData{};
    std::int32_t state = static_cast<std::int32_t>(d.CurrentState);
    JsonReadInt(j, "CurrentState", state);
    // Any integer is accepted here; ValidateSpadesData later refuses values that have no state
    // routine.
    d.CurrentState = static_cast<GameStates>(state);
    JsonReadBool(j, "IsTutorial", d.IsTutorial);
    JsonReadInt(j, "LastRoundStartingPlayerIndex", d.LastRoundStartingPlayerIndex);
    JsonReadInt(j, "CurrendRoundIndex", d.CurrendRoundIndex);
    if (const auto* v = JsonMember(j, "PlayersStats")) {
        for (const auto& [key, value] : JsonAsObject(*v, "PlayersStats").items()) {
            const auto pos = PositionFromName(key);
            if (!pos) throw JsonFieldError("PlayersStats: unknown seat \"" + key + "\"");
            d.PlayersStats[*pos] = value.get<PlayerData>();
        }
    }
    if (const auto* v = JsonMember(j, "TeamsRoundsStatsHistory")) {
        for (const auto& [key, value] : JsonAsObject(*v, "TeamsRoundsStatsHistory").items()) {
            const auto side = SideFromName(key);
            if (!side)
                throw JsonFieldError("TeamsRoundsStatsHistory: unknown side \"" + key + "\"");
            // Creates the side's list even when the stored array is empty, so a game saved before
            // its first scored hand keeps both sides.
            auto& list = d.TeamsRoundsStatsHistory[*side];
            for (const auto& e : JsonAsArray(value, key))
                list.push_back(e.get<Team::Stats>());
        }
    }
    if (const auto* v = JsonMember(j, "RoundData"); v && !v->is_null()) {
        d.RoundData = v->get<RoundStats>();
    }
}

// Returns the first problem found, or nullopt for a usable record. Cheap range checks come first
// because later steps build on them.
std::optional<std::string> ValidateSpadesData(const SpadesData& d) {
    switch (d.CurrentState) {
        case GameStates::Prepare:
        case GameStates::PlayRound:
        case GameStates::GetWinner:
        case GameStates::Reset:
            break;
        default:
            return "CurrentState " + std::to_string(static_cast<int>(d.CurrentState)) +
                   " has no routine";
    }
    if (!InRange(d.LastRoundStartingPlayerIndex, -1, 3)) {
        return "LastRoundStartingPlayerIndex out of range";
    }
    if (d.RoundData) {
        if (!InRange(d.RoundData->TricksLeft, 0, 13)) return "TricksLeft out of range";
        if (!InRange(d.RoundData->PrevTrickWinner, -1, 3)) return "PrevTrickWinner out of range";
    }
    // Mirrors the test in PlayRound_Enter for continuing a hand that has tricks left; the two have
    // to change together. Only in that case must the hands match the trick count.
    const bool resumesHand =
        (d.CurrentState == GameStates::Prepare || d.CurrentState == GameStates::PlayRound) &&
        d.LastRoundStartingPlayerIndex != -1 && d.RoundData && d.RoundData->TricksLeft > 0;
    // One slot for each suit and rank, shared by all four seats, so a card held by two players is
    // found as well. The highest key is 4 * 16 + 14 = 78, within the 80 slots.
    std::array<bool, 5 * 16> held{};  // suit * 16 + rank
    for (int i = 0; i < kSeatCount; ++i) {
        const auto pos = static_cast<PlayerPosition>(i);
        const std::string seat = PositionName(pos);
        const auto it = d.PlayersStats.find(pos);
        if (it == d.PlayersStats.end()) return "seat " + seat + " is missing";
        const PlayerData& pd = it->second;
        const auto* c = pd.LogicContainer.get();
        if (c == nullptr) return "seat " + seat + " has no LogicContainer";
        // The container's ID has to equal the numeric value of the seat's position.
        if (c->ID != i) return "seat " + seat + " has LogicContainer.ID " + std::to_string(c->ID);
        if (!InRange(c->PlayerBid, 0, 13)) return "seat " + seat + " bid out of range";
        if (!InRange(c->Tricks, 0, 13)) return "seat " + seat + " tricks out of range";
        if (!InRange(c->FirstTrickTurnNubmer, 0, 3)) return "seat " + seat + " turn out of range";
        if (!InRange(static_cast<int>(c->BidType), 0, 1)) return "seat " + seat + " bid type";
        for (const auto& card : c->PlayedCards) {
            if (!ValidCard(card)) return "seat " + seat + " saw an invalid card";
        }
        for (const auto* list : {&c->PartnerTrumpedSuits, &c->OpponentTrumpedSuits}) {
            for (Suits s : *list) {
                if (!ValidSuit(s)) return "seat " + seat + " has an invalid trumped suit";
            }
        }
        for (const auto& card : pd.CardsData) {
            // Must run before the key is computed, because an invalid suit or rank could index
            // outside held.
            if (!ValidCard(card)) return "seat " + seat + " holds an invalid card";
            const int key = static_cast<int>(card.Suit) * 16 + static_cast<int>(card.Rank);
            if (held[key]) return "card " + card.ToString() + " is held twice";
            held[key] = true;
        }
        // With 5 tricks left each seat must hold exactly 5 cards, or the hand could not be played
        // to its end.
        if (resumesHand && static_cast<int>(pd.CardsData.size()) != d.RoundData->TricksLeft) {
            return "seat " + seat + " holds " + std::to_string(pd.CardsData.size()) +
                   " cards with " + std::to_string(d.RoundData->TricksLeft) + " tricks left";
        }
    }
    return std::nullopt;
}

// Does not throw for a bad record: every failure returns nullopt with error filled in, and success
// clears error.
std::optional<SpadesData> ReadSpadesData(const nlohmann::ordered_json& j, std::string& error) {
    try {
        SpadesData d = j.get<SpadesData>();
        if (auto problem = ValidateSpadesData(d)) {
            error = *problem;
            return std::nullopt;
        }
        error.clear();
        return d;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unreadable record";
    }
    return std::nullopt;
}

// Text that does not parse gets its own message; everything after that is left to ReadSpadesData.
std::optional<SpadesData> ReadSpadesDataText(const std::string& text, std::string& error) {
    const std::optional<nlohmann::ordered_json> j = platform::Json::ParseOrdered(text);
    if (!j) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return ReadSpadesData(*j, error);
}

}  // namespace engine
