#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Player;

// A partnership: US is South and North, THEM is West and East.
class Team {
public:
    enum class SideType : std::int32_t { Us = 0, Them = 1 };

    // One scored hand of a partnership, as stored in the hand history.
    struct Stats {
        std::int32_t Bids = 0;
        std::int32_t Tricks = 0;
        std::int32_t Bags = 0;
        std::int32_t BidScore = 0;
        std::int32_t NilScore = 0;
        std::int32_t BagPenalty = 0;
        std::int32_t TotalBags = 0;
        std::int32_t HandScore = 0;
        std::int32_t LastScore = 0;
        std::int32_t TotalScore = 0;

        bool operator==(const Stats&) const = default;
    };

    Team(std::string name, SideType side);

    std::string Name;
    SideType Side;

    // Its two seats in the order of the controller's seat array (observed, not owned).
    std::vector<Player*>& Players() { return players_; }
    const std::vector<Player*>& Players() const { return players_; }

    void ResetStats() { stats_ = Stats{}; }
    void SetStats(const Stats& stats) { stats_ = stats; }
    const Stats& GetStats() const { return stats_; }

private:
    std::vector<Player*> players_;
    Stats stats_;
};

// "Us" / "Them": the side's member name, as written for map keys.
const char* SideName(Team::SideType side);

void to_json(nlohmann::ordered_json& j, const Team::Stats& s);
// Strict: a member of the wrong type throws; a missing one stays 0.
void from_json(const nlohmann::ordered_json& j, Team::Stats& s);

}  // namespace engine
