#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"

namespace foundation {

// The game's sounds, synthesised by our own code: short effects (card flicks, shuffles, chimes,
// ticks) and three music loops (each a fifth of a second of work to make). Deterministic: the same
// name always gives the same samples, and nothing here touches the game's seeded random source.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // The shared clip for `name`: a sound event's name ("PlayCard", "YouWin", ..., "NoMusic" is
    // a short silence) or a music track ("Jazz", "Piano", "Relax"). It knows its length at once;
    // its samples are made on request, by the audio backend that plays it, off the main thread
    // (never headless, where nothing plays). Null for an unknown name.
    static platform::AudioClipPtr Clip(std::string_view name);
    // A whole clip, its samples made now.
    static platform::AudioClipPtr Render(std::string_view name);
    // How many times samples were made, on any thread (tests).
    static int MadeCount();

    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();
};

}  // namespace foundation
