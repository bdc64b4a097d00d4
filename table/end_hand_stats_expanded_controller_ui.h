#pragma once

#include "table/end_hand_stats_controller_ui_base.h"
#include "table/table_hooks.h"
#include "table/team_stats_dictionaries.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// The expanded view of the end-of-hand dialog: one full row per team.
class EndHandStatsExpandedControllerUI : public EndHandStatsControllerUIBase,
                                         public TableHooksUser {
public:
    TeamRoundStatsDictionaryUI statsUIDictionary;

    void UpdateStats(const engine::SpadesData* data) override;
    void ClearStats() override;

    static EndHandStatsExpandedControllerUI* Create(platform::GameObject* parent, bool withContinue,
                                                    bool withTarget);
};

}  // namespace table
