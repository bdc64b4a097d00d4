#pragma once

#include <glm/vec2.hpp>

#include "engine/team.h"
#include "table/team_base_stats_panel_handler.h"

namespace table {

// A team's full score row of one hand: bid, tricks, bags, bid score, nil score, bag penalty,
// carried bags, hand score, the total before the hand and the total.
class TeamRoundStatsControllerUI : public TeamBaseStatsPanelHandler {
public:
    platform::WeakRef<platform::Text> bids;
    platform::WeakRef<platform::Text> tricks;
    platform::WeakRef<platform::Text> bags;
    platform::WeakRef<platform::Text> bidScore;
    platform::WeakRef<platform::Text> nilScore;
    platform::WeakRef<platform::Text> bagPenalty;
    platform::WeakRef<platform::Text> handScore;
    platform::WeakRef<platform::Text> lastScore;

    void SetBids(int value);
    void SetTricks(int value);
    void SetBags(int value);
    void SetLastScore(int value);
    void SetBidScore(int value);
    void SetNilScore(int value);
    void SetBagPenalty(int value);
    void SetHandScore(int value);

    // Every field of a hand's record, the total without counting.
    void Fill(const engine::Team::Stats& s);
    void ClearAll() override;

    // The column captions, in row order after the team caption.
    static const std::vector<std::string>& Captions();
    static constexpr float kCaptionWidth = 150.0f;
    // A row of `width` x 64 at `pos`, and the caption row for it.
    static TeamRoundStatsControllerUI* Create(platform::GameObject* parent,
                                              engine::Team::SideType side, glm::vec2 pos,
                                              float width);
    static void CreateHeader(platform::GameObject* parent, glm::vec2 pos, float width);
};

}  // namespace table
