/*
 * Builds a partnership, names its side and carries its hand statistics to and from JSON under
 * matching keys. Reading ends by bringing the running totals into range, so writing a record back
 * may give other numbers than were read.
 */
#include "engine/team.h"

#include <algorithm>
#include <utility>

#include "engine/json_fields.h"

namespace engine {

Team::Team(std::string name, SideType side) : Name(std::move(name)), Side(side) {}

const char* SideName(Team::SideType side) {
    switch (side) {
        case Team::SideType::Us:
            return "Us";
        case Team::SideType::Them:
            return "Them";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "";
}

void to_json(nlohmann::ordered_json& j, const Team::Stats& s) {
    j = nlohmann::ordered_json::object();
    j["Bids"] = s.Bids;
    j["Tricks"] = s.Tricks;
    j["Bags"] = s.Bags;
    j["BidScore"] = s.BidScore;
    j["NilScore"] = s.NilScore;
    j["BagPenalty"] = s.BagPenalty;
    j["TotalBags"] = s.TotalBags;
    j["HandScore"] = s.HandScore;
    j["LastScore"] = s.LastScore;
    j["TotalScore"] = s.TotalScore;
}

void from_json(const nlohmann::ordered_json& j, Team::Stats& s) {
    JsonAsObject(j, "Team.Stats");
    // Cleared first, so that a missing member reads as 0 and not as what the target held before.
    s = Team::Stats{};
    JsonReadInt(j, "Bids", s.Bids);
    JsonReadInt(j, "Tricks", s.Tricks);
    JsonReadInt(j, "Bags", s.Bags);
    JsonReadInt(j, "BidScore", s.BidScore);
    JsonReadInt(j, "NilScore", s.NilScore);
    JsonReadInt(j, "BagPenalty", s.BagPenalty);
    JsonReadInt(j, "TotalBags", s.TotalBags);
    JsonReadInt(j, "HandScore", s.HandScore);
    JsonReadInt(j, "LastScore", s.LastScore);
    JsonReadInt(j, "TotalScore", s.TotalScore);
    // A hand-edited total far beyond any game, or bags outside what scoring keeps, is brought
    // back into range so the next hand's sums stay exact.
    constexpr std::int32_t kScoreLimit = 1'000'000;
    s.LastScore = std::clamp(s.LastScore, -kScoreLimit, kScoreLimit);
    s.TotalScore = std::clamp(s.TotalScore, -kScoreLimit, kScoreLimit);
    // A stored 12 becomes 9 and -3 becomes 0. The per-hand members above stay as read.
    s.TotalBags = std::clamp(s.TotalBags, 0, 9);
}

}  // namespace engine
