/*
 * Keeps the weak-play chance and the current trick's roll in one process-wide state, which every
 * static method reaches through S(). The first access loads the chance from the preference store.
 * CheckBadGame then compares a random number with it and records a seat and form for IsBadGame to
 * match, while SetBadLevel and ChangeDifficulty move the chance and write it back through SetKoef.
 */
#include "bots/bad_player.h"

#include <algorithm>
#include <limits>

#include "platform/player_prefs.h"
#include "platform/random.h"

namespace bots {

namespace {

struct State {
    engine::DifficultyLevel difficultyLevel = engine::DifficultyLevel::Hard;
    BadPlayer::BotSettings currentSettings = BadPlayer::hard;
    std::int16_t koef = 0;
    bool procked = false;
    int seatIndex = -1;
    BadPlayerStates playerTurnState = BadPlayerStates::Rank;
};

std::int16_t ToInt16(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Takes the state as a parameter because S() calls it while its static is still being initialised,
// when calling S() again would re-enter that initialisation. Resetting also drops any successful
// roll.
void Load(State& s) {
    s = State{};
    s.currentSettings = BadPlayer::hard;
    // A stored chance is used as it stands, even outside the row, until the next hand's step.
    s.koef =
        ToInt16(platform::PlayerPrefs::GetInt(BadPlayer::koefKey, s.currentSettings.startingValue));
}

State& S() {
    static State state = [] {
        State s;
        Load(s);
        return s;
    }();
    return state;
}

const BadPlayer::BotSettings& RowOf(engine::DifficultyLevel level) {
    return level == engine::DifficultyLevel::Normal ? BadPlayer::medium : BadPlayer::hard;
}

}  // namespace

void BadPlayer::Initialize() {
    Load(S());
}

std::int16_t BadPlayer::Koef() {
    return S().koef;
}

void BadPlayer::SetKoef(std::int16_t value) {
    S().koef = value;
    platform::PlayerPrefs::SetInt(koefKey, value);
}

engine::DifficultyLevel BadPlayer::DifficultyLevel() {
    return S().difficultyLevel;
}

const BadPlayer::BotSettings& BadPlayer::currentSettings() {
    return S().currentSettings;
}

void BadPlayer::CheckBadGame() {
    State& s = S();
    // With a chance of 14, rolls 0 to 13 succeed; a chance of 0 never does. A failed roll leaves
    // the old seat and form in place, so readers must test procked first.
    s.procked = platform::Random::Range(0, 101) < s.koef;
    if (s.procked) {
        s.seatIndex = platform::Random::Range(1, 4);
        s.playerTurnState = static_cast<BadPlayerStates>(platform::Random::Range(0, 3));
    }
}

bool BadPlayer::IsBadGame(int seatIndex, BadPlayerStates turnState) {
    const State& s = S();
    return s.procked && s.seatIndex == seatIndex && s.playerTurnState == turnState;
}

void BadPlayer::SetBadLevel(bool isIncrease) {
    const BotSettings& row = RowOf(S().difficultyLevel);
    // Summed wide and then clamped, so even an absurd stored chance lands inside the row.
    const int next = S().koef + (isIncrease ? row.increaseValue : row.reduceValue);
    // In the hard row, 14 + 2 is held at 14 and 4 - 5 at 0.
    SetKoef(ToInt16(std::clamp<int>(next, row.minValue, row.maxValue)));
}

void BadPlayer::ChangeDifficulty() {
    State& s = S();
    s.currentSettings = RowOf(s.difficultyLevel);
    SetKoef(s.currentSettings.startingValue);
}

}  // namespace bots
