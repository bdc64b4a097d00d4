#pragma once

#include <utility>
#include <vector>

#include "engine/team.h"
#include "platform/weak_ref.h"

namespace table {

class TeamBaseStatsPanelHandler;
class TeamRoundStatsControllerUI;
class TeamRoundStatsShortControllerUI;

// A side-to-row map kept in the order it was filled; every loop over it visits that order.
template <class Row>
using TeamStatsDictionary = std::vector<std::pair<engine::Team::SideType, platform::WeakRef<Row>>>;

using TeamRoundStatsDictionaryUI = TeamStatsDictionary<TeamRoundStatsControllerUI>;
using TeamRoundShortStatsDictionaryUI = TeamStatsDictionary<TeamRoundStatsShortControllerUI>;
using TeamBaseStatsDictionaryUI = TeamStatsDictionary<TeamBaseStatsPanelHandler>;
using TeamGameStatsDictionaryUI = TeamStatsDictionary<TeamBaseStatsPanelHandler>;

}  // namespace table
