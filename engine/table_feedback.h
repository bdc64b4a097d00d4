#pragma once

#include <functional>

namespace engine {

// Vibrations the table asks for (sounds go straight to the sound manager by their event). The
// table scene installs the haptics manager's sink; until then nothing vibrates.
class TableFeedback {
public:
    enum class Impact { Light, Medium };
    using HapticSink = std::function<void(Impact)>;

    static void PlayHaptic(Impact impact);

    // An empty sink silences them again.
    static void SetHapticSink(HapticSink sink);
};

}  // namespace engine
