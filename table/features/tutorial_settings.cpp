/*
 * Supplies the texts, resting times and closing rule of the tips, and writes the suit into the
 * follow tip. Default builds its table on the first call and returns the same constant one
 * afterwards; each manager starts from a copy, so a change to its setting leaves the shared table
 * as it was.
 */
#include "table/features/tutorial_settings.h"

namespace table {

const TutorialSettings& TutorialSettings::Default() {
    static const TutorialSettings settings = [] {
        TutorialSettings s;
        using T = TutorialTipType;
        s.tutorialViewData[T::OthersFirstWinTrickSimple] = {
            "The highest card of the suit that was led takes the trick, unless a spade "
            "trumps it.",
            3.5f, false};
        s.tutorialViewData[T::PlayerFirstTakeTrickSimple] = {
            "Well played! Your card was the highest, so the trick is yours. Every trick counts "
            "towards your bid.",
            3.5f, false};
        s.tutorialViewData[T::FirstTakeTrickWithSpades] = {
            "Spades are trumps: any spade beats every card of the other suits.", 3.5f, false};
        s.tutorialViewData[T::PartnersTakeAllTricks] = {
            "Your partner's tricks count for your team too.", 3.0f, false};
        // The two tap tips close when a playable card is tapped; the trick tips above stay through
        // it.
        s.tutorialViewData[T::CardNotAllowedFollow] = {"You have to follow suit: play a {0} card.",
                                                       2.5f, true};
        s.tutorialViewData[T::CardNotAllowedLead] = {
            "Spades can't be led until a spade has been played. Lead another suit.", 2.5f, true};
        return s;
    }();
    return settings;
}

std::string FormatSuitTip(const std::string& tipTemplate, int suit) {
    // Red suits in red, black suits in near black, as on the cards.
    static const char* const kSymbols[] = {
        "<color=#D42A2A>\u2666</color>", "<color=#1E1E1E>\u2663</color>",
        "<color=#D42A2A>\u2665</color>", "<color=#1E1E1E>\u2660</color>"};
    // Suit numbers start at 1 and the array at 0, so suit 3 takes kSymbols[2], the heart, while 0
    // or 5 comes out as digits.
    const std::string symbol = suit >= 1 && suit <= 4 ? kSymbols[suit - 1] : std::to_string(suit);
    std::string text = tipTemplate;
    const std::string placeholder = "{0}";
    // Each search resumes behind the inserted symbol, so inserted text is not scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + symbol.size())) {
        text.replace(at, placeholder.size(), symbol);
    }
    return text;
}

}  // namespace table
