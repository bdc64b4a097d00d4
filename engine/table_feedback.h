#pragma once

#include <functional>
#include <string>

namespace engine {

// Sounds and vibrations the table asks for, by the sound manager's event names ("DealCards",
// "ShowCards"...). The sound and haptics managers install their sinks; until then nothing plays.
class TableFeedback {
public:
    enum class Impact { Light, Medium };
    using SoundSink = std::function<void(const std::string& soundEvent)>;
    using HapticSink = std::function<void(Impact)>;

    static void PlaySound(const std::string& soundEvent);
    static void PlayHaptic(Impact impact);

    // Empty sinks silence them again.
    static void SetSoundSink(SoundSink sink);
    static void SetHapticSink(HapticSink sink);
};

}  // namespace engine
