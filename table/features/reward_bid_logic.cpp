/*
 * Works from hand size and from a team's summed bids and tricks; the functions are static and keep
 * no state, so the pair from GetTeamBidData can go straight into IsOneTrickShort.
 */
#include "table/features/reward_bid_logic.h"

#include "engine/hand.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/team_score.h"

namespace table {

bool RewardBidLogic::CanPlayerUseReward(const engine::Player* player) {
    if (player == nullptr || player->Hand() == nullptr) return false;
    // With no card left the hand is over: a lower bid could no longer be made.
    const int cards = static_cast<int>(player->Hand()->Cards.size());
    return cards > 0 && cards <= MAX_CARDS_FOR_REWARD;
}

std::pair<int, int> RewardBidLogic::GetTeamBidData(const engine::TeamScore* teamScore) {
    int bid = 0;
    int tricks = 0;
    if (teamScore == nullptr) return {bid, tricks};
    for (const engine::Player* seat : teamScore->Players()) {
        const engine::LogicContainer* container = seat != nullptr ? seat->Container() : nullptr;
        // An empty seat adds nothing, and the other seats still count.
        if (container == nullptr) continue;
        bid += container->PlayerBid;
        tricks += container->Tricks;
    }
    return {bid, tricks};
}

bool RewardBidLogic::IsOneTrickShort(int teamBid, int teamTricks) {
    // A bid of 5 with 4 tricks fits; 1 with 0 doesn't, since 1 is not above the threshold.
    return teamBid > MIN_TEAM_BID_THRESHOLD && teamBid - teamTricks == REWARD_BID_DIFFERENCE;
}

}  // namespace table
