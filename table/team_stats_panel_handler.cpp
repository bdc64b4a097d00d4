/*
 * Shows carried bags against ten: 7 reads "7/10".
 */
#include "table/team_stats_panel_handler.h"

#include "platform/ui/text.h"

namespace table {

void TeamStatsPanelHandler::SetTotalBags(int value) {
    SetPlain(TotalBags(), std::to_string(value) + "/10");
}

}  // namespace table
