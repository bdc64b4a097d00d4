#pragma once

namespace engine {

// The switches of one hand (the `Round::Settings` of the hand routine); not stored.
struct RoundSettings {
    // The hand resumes a stored hand.
    bool IsLoaded = false;
    // The blind-nil choice is offered (from the game-start copy of the options).
    bool IsBlindNilEnabled = false;
};

}  // namespace engine
