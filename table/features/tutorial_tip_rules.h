#pragma once

#include <optional>
#include <vector>

#include "engine/book.h"
#include "engine/card_data.h"
#include "table/features/tutorial_tip_type.h"

namespace table {

// What the tutorial knows of the trick on the table when the player taps a card.
struct TutorialTrickState {
    // A trick has been started and not all four cards are down.
    bool inProgress = false;
    // Seat index of the trick's leader.
    int leader = 0;
    // The suit the leader played, once the leader has played.
    std::optional<engine::Suits> leaderSuit;
};

// What a tap on one of the player's cards does in the tutorial.
enum class TutorialTapReaction {
    Nothing,
    HideBubbles,    // a playable card: close the bubbles that close on card play
    ShowLeadTip,    // a card that may not be led
    ShowFollowTip,  // a card that does not follow the suit led
};

// The tip a finished trick shows, given the tips already shown: the first spade win, else the
// player's first win, else the first trick at all; none once all three have shown.
std::optional<TutorialTipType> ChooseTrickEndTip(const engine::Book& book, int playerSeat,
                                                 const std::vector<TutorialTipType>& shown);

TutorialTapReaction ChooseTapReaction(bool cardEnabled, const TutorialTrickState& trick,
                                      int playerSeat);

}  // namespace table
