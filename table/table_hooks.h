#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/player_position.h"

namespace engine {
struct SpadesData;
}  // namespace engine

namespace table {

// What the table's panels read from, or ask of, parts they do not own: the running game, the
// seats, the ads facade and the tutorial state. An empty hook falls back to the running game
// through the game facade (SpadesManagerHelper) and the stored state; the UI hub wires
// showBanner to the ads facade, which the table cannot reach itself. Tests set the others to
// drive a panel without a whole game.
struct TableHooks {
    // The banner ad at the bottom of the screen (AdsProvider.ShowBanner). Default: nothing.
    std::function<void()> showBanner;
    // The running game's record, or null.
    std::function<const engine::SpadesData*()> gameData;
    // The running game's match score; else the live game options', else 500.
    std::function<int()> matchScore;
    // The tutorial hand is behind the player (TutorialManager).
    std::function<bool()> isTutorialDealFinished;
    // The bid-hint option of the running game; else the live options', else on.
    std::function<bool()> bidHintEnabled;
    // North's bid in the hand being bid; none while North or its record is missing.
    std::function<std::optional<int>()> northBid;
    // Asks the human seat for its bid hint (Human.OnBidClickHint). Returns false (and does not
    // call back) when South is not a human seat; otherwise calls back at once with the
    // suggested bid, or none.
    std::function<bool(std::function<void(std::optional<int>)>)> requestBidHint;
    // The display name of a seat; none when the seat does not exist.
    std::function<std::optional<std::string>(engine::PlayerPosition)> seatName;
    // The seat's rename request (Player.OnEditNameButton: the seat raises onEditName).
    std::function<void(engine::PlayerPosition)> editSeatName;

    static TableHooks& Instance();
    // Back to the defaults (tests, scene teardown).
    static void Reset();

    // The calls the panels make, with the defaults applied.
    static void ShowBanner();
    static const engine::SpadesData* GameData();
    static int MatchScore();
    static bool IsTutorialDealFinished();
    static bool BidHintEnabled();
    static std::optional<int> NorthBid();
    static bool RequestBidHint(std::function<void(std::optional<int>)> callback);
    static std::optional<std::string> SeatName(engine::PlayerPosition position);
    static void EditSeatName(engine::PlayerPosition position);
};

// The names the seats show until the player renames them.
const char* DefaultSeatName(engine::PlayerPosition position);

}  // namespace table
