#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/player_position.h"

namespace engine {
class Player;
struct SpadesData;
}  // namespace engine

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// What the table's panels read from, or ask of, parts they do not own: the running game, the
// seats, the ads facade and the tutorial state. The table scene fills one instance where the
// seats are built and hands it to the panels, every hook filled; a test builds its own. An
// empty hook gives the default its comment names and looks nothing up.
struct TableHooks {
    // The banner ad at the bottom of the screen (AdsProvider.ShowBanner). Default: nothing.
    std::function<void()> showBanner;
    // The running game's record. Default: null.
    std::function<const engine::SpadesData*()> gameData;
    // The running game is still before its first hand's intro or in an intro (the controller in
    // Init or Prepare). Default: false.
    std::function<bool()> isIntroRunning;
    // The running game's match score; else the live game options'. Default: 500.
    std::function<int()> matchScore;
    // The tutorial hand is behind the player (TutorialManager). Default: true.
    std::function<bool()> isTutorialDealFinished;
    // The bid-hint option of the running game; else the live options'. Default: on.
    std::function<bool()> bidHintEnabled;
    // North's bid in the hand being bid; none while North or its record is missing. Default:
    // none.
    std::function<std::optional<int>()> northBid;
    // Asks the human seat for its bid hint (Human.OnBidClickHint). Returns false (and does not
    // call back) when South is not a human seat; otherwise calls back at once with the
    // suggested bid, or none. Default: false.
    std::function<bool(std::function<void(std::optional<int>)>)> requestBidHint;
    // The display name of a seat; none when the seat does not exist. Default: none.
    std::function<std::optional<std::string>(engine::PlayerPosition)> seatName;
    // The seat's rename request (Player.OnEditNameButton: the seat raises onEditName). Default:
    // nothing.
    std::function<void(engine::PlayerPosition)> editSeatName;

    // The calls the panels make, with the defaults applied. A hook that throws is logged and
    // gives the default.
    void ShowBanner() const;
    const engine::SpadesData* GameData() const;
    bool IsIntroRunning() const;
    int MatchScore() const;
    bool IsTutorialDealFinished() const;
    bool BidHintEnabled() const;
    std::optional<int> NorthBid() const;
    bool RequestBidHint(std::function<void(std::optional<int>)> callback) const;
    std::optional<std::string> SeatName(engine::PlayerPosition position) const;
    void EditSeatName(engine::PlayerPosition position) const;

    // What the seat hooks do for a given seat (null: none), for whoever fills them.
    static std::optional<int> BidOf(engine::Player* seat);
    static bool RequestBidHintOf(engine::Player* south,
                                 const std::function<void(std::optional<int>)>& callback);

    // Hooks with every slot empty.
    static const std::shared_ptr<const TableHooks>& Defaults();
};

// A component that reads the table's hooks. Until it is handed some, it reads the defaults.
class TableHooksUser {
public:
    virtual ~TableHooksUser() = default;

    std::shared_ptr<const TableHooks> hooks;

    const TableHooks& Hooks() const { return hooks ? *hooks : *TableHooks::Defaults(); }
};

// Hands `hooks` to every component under `root` (inactive ones too) that reads them.
void HandTableHooks(platform::GameObject* root, const std::shared_ptr<const TableHooks>& hooks);

}  // namespace table
