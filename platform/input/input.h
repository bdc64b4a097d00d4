#pragma once

#include "platform/event.h"

namespace platform {

// Keys the game reacts to. Escape is the device's back key.
enum class KeyCode { Escape, Return, Backspace };

// Keyboard state for the frame, fed by the input pump from its input hook (before Update), so
// a component's Update sees the keys that went down in this frame.
class Input {
public:
    // The key went down in the current frame.
    static bool GetKeyDown(KeyCode key);
    // Raised when the back key (Escape) goes down, during the input hook.
    static Event<>& onBackKey();

    // Input layer: `key` went down now (a back key also raises onBackKey).
    static void PressKey(KeyCode key);
    // Forgets every key (tests).
    static void Reset();
};

}  // namespace platform
