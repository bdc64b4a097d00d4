#pragma once

#include <glm/vec2.hpp>

#include "engine/team.h"
#include "table/team_base_stats_panel_handler.h"

namespace table {

class ShineEffect;

// A team's short score row of one hand: bid, tricks, bags, bonus and penalties, hand score
// (signed) and total, with a gleam played when the row has appeared.
class TeamRoundStatsShortControllerUI : public TeamBaseStatsPanelHandler {
public:
    platform::WeakRef<platform::Text> bids;
    platform::WeakRef<platform::Text> tricks;
    platform::WeakRef<platform::Text> bags;
    platform::WeakRef<platform::Text> bonusPenalties;
    platform::WeakRef<platform::Text> handScore;
    platform::WeakRef<ShineEffect> shine;

    ShineEffect* Shine() const { return shine.Get(); }
    void SetShine(ShineEffect* effect) { shine = effect; }

    void SetBids(int value);
    void SetTricks(int value);
    void SetBags(int value);
    void SetBonusPenalties(int value);
    // "+" before a positive value.
    void SetHandScore(int value);

    void ClearAll() override;

    static const std::vector<std::string>& Captions();
    static constexpr float kCaptionWidth = 200.0f;
    static TeamRoundStatsShortControllerUI* Create(platform::GameObject* parent,
                                                   engine::Team::SideType side, glm::vec2 pos,
                                                   float width);
    static void CreateHeader(platform::GameObject* parent, glm::vec2 pos, float width);
};

}  // namespace table
