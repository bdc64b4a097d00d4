#pragma once

#include <utility>

namespace engine {
class Player;
class TeamScore;
}  // namespace engine

namespace table {

// The rules of the reward-bid offer.
class RewardBidLogic {
public:
    static constexpr int REWARD_BID_DIFFERENCE = 1;
    // The team bid must be above this.
    static constexpr int MIN_TEAM_BID_THRESHOLD = 1;
    static constexpr int MAX_CARDS_FOR_REWARD = 2;

    // The seat exists and holds at most MAX_CARDS_FOR_REWARD cards.
    static bool CanPlayerUseReward(const engine::Player* player);
    // (team bid, team tricks) summed over the plate's seats.
    static std::pair<int, int> GetTeamBidData(const engine::TeamScore* teamScore);
    // The offer fits: team bid above the threshold and exactly one trick short.
    static bool IsOneTrickShort(int teamBid, int teamTricks);
};

}  // namespace table
