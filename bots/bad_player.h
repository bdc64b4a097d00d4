#pragma once

#include <cstdint>
#include <string>

#include "bots/bad_player_states.h"
#include "engine/difficulty_level.h"

namespace bots {

// The computer seats' occasional weak play. A chance in points out of 101, kept in the
// preference store, rises after each hand the human's team ends behind and falls after every
// other hand; before each trick one roll decides whether a weak card is played in it, by which
// seat (never the human's) and in which form. The chooser carries the forms out.
class BadPlayer {
public:
    struct BotSettings {
        std::int16_t minValue;
        std::int16_t maxValue;
        std::int16_t increaseValue;
        std::int16_t reduceValue;
        std::int16_t startingValue;
    };

    static constexpr BotSettings medium = {15, 40, 5, -4, 25};
    static constexpr BotSettings hard = {0, 14, 2, -5, 10};
    static constexpr const char* koefKey = "bad_koef_value";

    // Rolls this trick's weak play; called before every trick.
    static void CheckBadGame();
    // Whether this trick's roll succeeded and drew this seat and this form.
    static bool IsBadGame(int seatIndex, BadPlayerStates turnState);
    // After a scored hand: one step up when the human's team trails, else one step down.
    static void SetBadLevel(bool isIncrease);
    // On a restart: back to the row's starting chance.
    static void ChangeDifficulty();

    static std::int16_t Koef();
    // Also writes the stored preference.
    static void SetKoef(std::int16_t value);

    // The row selector: Hard, and nothing changes it (the game options' difficulty does not
    // reach the bots). Normal would select the medium row.
    static engine::DifficultyLevel DifficultyLevel();
    static const BotSettings& currentSettings();

    // The first-use set-up: no roll, and the chance read again from the store. Runs by itself on
    // first use; tests run it again after changing the store.
    static void Initialize();
};

}  // namespace bots
