#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"

namespace foundation {

// The game's sounds, synthesised by our own code: short effects (card flicks, shuffles, chimes,
// ticks) and three music loops. Deterministic: the same name always gives the same samples, and
// nothing here touches the game's seeded random source.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The clip for `name`: a sound event's name ("PlayCard", "YouWin", ..., "NoMusic" is a short
    // silence) or a music track ("Jazz", "Piano", "Relax"). Rendered on first use, then shared.
    // Null for an unknown name.
    static platform::AudioClipPtr Clip(std::string_view name);
    // Renders afresh, bypassing the shared copy.
    static platform::AudioClipPtr Render(std::string_view name);

    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();
};

}  // namespace foundation
