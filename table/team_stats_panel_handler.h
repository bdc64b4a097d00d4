#pragma once

#include "table/team_base_stats_panel_handler.h"

namespace table {

// A team's compact row (the score button): carried bags read as "{0}/10".
class TeamStatsPanelHandler : public TeamBaseStatsPanelHandler {
public:
    void SetTotalBags(int value) override;
};

}  // namespace table
