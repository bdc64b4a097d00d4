/*
 * Decides what the tutorial should show, purely from the arguments and without changing them.
 * Archiving and showing the result is left to the caller, which lets the rules be tested without a
 * table.
 */
#include "table/features/tutorial_tip_rules.h"

#include <algorithm>

namespace table {

namespace {
bool Shown(const std::vector<TutorialTipType>& shown, TutorialTipType tip) {
    return std::find(shown.begin(), shown.end(), tip) != shown.end();
}
}  // namespace

std::optional<TutorialTipType> ChooseTrickEndTip(const engine::Book& book, int playerSeat,
                                                 const std::vector<TutorialTipType>& shown) {
    const int winner = book.Winner;
    // The range check comes first because the winner is used as an index. A winner out of range or
    // a seat without a card counts as no spade.
    const bool winnerPlayedSpade = winner >= 0 &&
                                   winner < static_cast<int>(book.PlayersCards.size()) &&
                                   book.PlayersCards[winner].has_value() &&
                                   book.PlayersCards[winner]->Suit == engine::Suits::SPADES;
    // The order decides when several tips fit. With nothing shown, the player's first spade win
    // gives the spade tip, a second gives the player's tip and a third the general one.
    if (winnerPlayedSpade && !Shown(shown, TutorialTipType::FirstTakeTrickWithSpades))
        return TutorialTipType::FirstTakeTrickWithSpades;
    if (winner == playerSeat && !Shown(shown, TutorialTipType::PlayerFirstTakeTrickSimple))
        return TutorialTipType::PlayerFirstTakeTrickSimple;
    if (!Shown(shown, TutorialTipType::OthersFirstWinTrickSimple))
        return TutorialTipType::OthersFirstWinTrickSimple;
    return std::nullopt;
}

TutorialTapReaction ChooseTapReaction(bool cardEnabled, const TutorialTrickState& trick,
                                      int playerSeat) {
    if (cardEnabled) return TutorialTapReaction::HideBubbles;
    // This has to come before the leader is compared: the default leader is 0, which is also a
    // real seat index.
    if (!trick.inProgress) return TutorialTapReaction::Nothing;
    if (trick.leader == playerSeat) return TutorialTapReaction::ShowLeadTip;
    if (trick.leaderSuit.has_value()) return TutorialTapReaction::ShowFollowTip;
    return TutorialTapReaction::Nothing;
}

}  // namespace table
