#pragma once

#include <memory>

namespace engine {
class TeamScore;
}  // namespace engine

namespace foundation {
class SimpleDialog;
}  // namespace foundation

namespace platform {
class Canvas;
class GameObject;
}  // namespace platform

namespace table {

class BidTypeSelectionPanelControllerUI;
class ChangePlayerNameControllerUI;
class CheeringPanelControllerUI;
class EndHandPanelControllerUI;
class PlayerNamesInfoPanelControllerUI;
class QuitPanel;
class ScoresButtonController;
class ScoresPanelControllerUI;
class SetBidPanelControllerUI;
class SpadesBrokenPanelControllerUI;
class UIManager;
class WinLosePanelControllerUI;
struct TableHooks;

// What BuildTableUi made; every pointer is owned by the scene.
struct TableUi {
    platform::Canvas* canvas = nullptr;
    UIManager* hub = nullptr;
    ScoresButtonController* scoreButton = nullptr;
    ScoresPanelControllerUI* scoresPanel = nullptr;
    SetBidPanelControllerUI* bidPanel = nullptr;
    BidTypeSelectionPanelControllerUI* bidTypePanel = nullptr;
    EndHandPanelControllerUI* endHandPanel = nullptr;
    WinLosePanelControllerUI* winLosePanel = nullptr;
    CheeringPanelControllerUI* cheeringPanel = nullptr;
    SpadesBrokenPanelControllerUI* spadesBrokenPanel = nullptr;
    ChangePlayerNameControllerUI* renameDialog = nullptr;
    PlayerNamesInfoPanelControllerUI* namesPanel = nullptr;
    foundation::SimpleDialog* tutorialBidDialog = nullptr;
    QuitPanel* quitPanel = nullptr;
};

// Builds the table's interface: a root canvas "TableUI" (1920 x 1080 reference, landscape,
// drawn above the table) holding the score button, the cheer and spades-broken banners, the
// bid and blind-nil dialogs, the end-of-hand and result dialogs, the score sheet, the tutorial
// bid dialog, the rename dialog, the seat names panel and the quit panel, all wired to a new
// UIManager. Call it from a scene builder (or inside an Engine::BuildScope): the hub's
// handlers go in when the scene wakes. `parent` may be null (the canvas is then a root
// object) and must not be transformed. `usTeamScore` is team US's plate on the table, which
// the bid dialog updates while a size is selected. `hooks` go to every panel that reads them
// (null: the defaults).
TableUi BuildTableUi(platform::GameObject* parent = nullptr,
                     engine::TeamScore* usTeamScore = nullptr,
                     std::shared_ptr<const TableHooks> hooks = nullptr);

}  // namespace table
