#pragma once

#include <functional>

namespace engine {

// Vibrations the table asks for (sounds go straight to the sound manager by their event). The
// deck and the seats each hold the sink the table scene hands them; an empty one vibrates
// nothing.
class TableFeedback {
public:
    enum class Impact { Light, Medium };
    using HapticSink = std::function<void(Impact)>;

    // Plays `impact` through `sink`; a failing vibration never stops what asked for it.
    static void PlayHaptic(const HapticSink& sink, Impact impact);
};

}  // namespace engine
