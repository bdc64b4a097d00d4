/*
 * Turns a sound's name into mono 16-bit samples. RecipeFor looks the name up as an effect, then as
 * a music track, and gives a Recipe; Make runs its draw function on a zeroed Buffer with a freshly
 * seeded Noise, and Samples scales the result. Render does all this at once, while Clip keeps one
 * shared clip per name that holds the length and a function calling Make later. Noise is consumed
 * in drawing order, so adding, removing or reordering a layer that uses it changes the layers
 * after it too.
 */
#include "foundation/sound_synth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace foundation {

namespace {

constexpr double kRate = SoundSynth::kSampleRate;
constexpr double kPi = 3.14159265358979323846;

// A small fixed generator, so the clips never depend on (or disturb) the game's random source.
class Noise {
public:
    // The multiplier is odd, so different seeds always give different states modulo 2^32; seed 0
    // starts at state 1.
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // In [-1, 1).
    double Next() {
        // Unsigned arithmetic wraps modulo 2^32, which this generator relies on.
        state_ = state_ * 1664525u + 1013904223u;
        // Only the top 24 bits are used, since the low bits of such a generator repeat quickly.
        // They give 0 to 16777215, and dividing by 2^23 maps that to 0 up to just under 2 before
        // the shift down by 1.
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }
    // In [0, 1).
    double Unit() { return (Next() + 1.0) * 0.5; }

private:
    std::uint32_t state_;
};

// Sine through a table: the music loops need millions of samples.
double Sine(double phase) {
    // The phase is in turns, not radians. There is one entry more than the 4096 steps so that
    // table[i + 1] exists for the last step. Initialisation of a function-local static is
    // thread-safe, which matters because clips can be rendered off the main thread.
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<float>(std::sin(2.0 * kPi * static_cast<double>(i) / 4096.0));
        return t;
    }();
    // Whole turns are dropped, so phase 2.25 becomes 0.25 and lands on entry 1024, the top of the
    // wave.
    double x = phase - std::floor(phase);
    x *= 4096.0;
    const auto i = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Rounds down: 0.05 s is 1102.5 frames and gives 1102. Buffer and Clip both size through here,
// which keeps the length announced early equal to the number of samples made later.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// A mono buffer of float samples; `wrap` makes writes past the end continue at the start, so a
// music loop's last notes ring into its first bar and the loop has no seam.
struct Buffer {
    std::vector<float> data;
    bool wrap = false;

    explicit Buffer(double seconds, bool loop = false) : data(Frames(seconds), 0.0f), wrap(loop) {}

    void Add(std::size_t i, double v) {
        if (i >= data.size()) {
            // Effects simply lose what runs past their end. The empty check also keeps the modulo
            // below from dividing by zero.
            if (!wrap || data.empty()) return;
            // In a loop of 1000 frames, index 1003 is mixed into frame 3.
            i %= data.size();
        }
        // Layers are summed without a limit, so values may go beyond 1 here; Samples brings them
        // into range at the end.
        data[i] += static_cast<float>(v);
    }
    std::size_t Index(double seconds) const {
        // A negative time starts at frame 0, because converting a negative double to an unsigned
        // type is undefined.
        return static_cast<std::size_t>(std::max(0.0, seconds) * kRate);
    }
};

// Attack then exponential decay.
double Env(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // An attack of 0 never reaches this division, since negative times have already returned.
    if (t < attack) return t / attack;
    // `decay` is a time constant: the level falls to about 37% for every `decay` seconds after the
    // attack.
    return std::exp(-(t - attack) / decay);
}

// A tone with a few harmonics, bell-like when `bell` (inharmonic partials).
void Tone(Buffer& b, double start, double freq, double length, double gain, double attack,
          double decay, bool bell = false) {
    const std::size_t s = b.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    const double ratios[3] = {1.0, bell ? 2.76 : 2.0, bell ? 5.4 : 3.0};
    const double gains[3] = {1.0, bell ? 0.45 : 0.3, bell ? 0.18 : 0.1};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            // Higher partials die sooner, with the decay divided by 1, 1.8 and 2.6, so the tone
            // starts bright and mellows.
            v += gains[k] * Sine(freq * ratios[k] * t) * Env(t, attack, decay / (1.0 + k * 0.8));
        }
        // A short fade at the end avoids clicks.
        const double tail = std::min(1.0, static_cast<double>(n - i) / (0.01 * kRate));
        b.Add(s + i, v * gain * tail);
    }
}

// A pitch sweep (blips, pops).
void Sweep(Buffer& b, double start, double f0, double f1, double length, double gain) {
    const std::size_t s = b.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        // The pitch moves by equal ratios, not equal steps in Hz: halfway from 420 to 900 it is
        // about 615 Hz. Both ends must be above zero.
        const double f = f0 * std::pow(f1 / f0, u);
        // The phase is accumulated because the frequency changes; multiplying the current
        // frequency by the elapsed time would bend the pitch wrongly.
        phase += f / kRate;
        // A sine hump leaning towards its start. It begins at zero and ends close to it, so no
        // separate fade is needed.
        const double env = std::sin(kPi * u) * (1.0 - u * 0.5);
        b.Add(s + i, Sine(phase) * env * gain);
    }
}

// Band-limited noise burst: the sound of paper and card stock.
void NoiseBurst(Buffer& b, Noise& noise, double start, double length, double gain, double lowCut,
                double highCut, double attack = 0.003) {
    const std::size_t s = b.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    // The names cross over: the upper cutoff sets the low-pass and the lower cutoff sets the
    // high-pass, leaving the band between them.
    const double aLow = std::exp(-2.0 * kPi * highCut / kRate);  // low-pass coefficient
    const double aHigh = std::exp(-2.0 * kPi * lowCut / kRate);  // high-pass coefficient
    double lp = 0.0, hpIn = 0.0, hp = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // One value is drawn per frame, even for frames Add drops, so a burst's length decides
        // where the next user of the noise picks up.
        const double x = noise.Next();
        lp = (1.0 - aLow) * x + aLow * lp;
        // Needs the previous low-pass output in hpIn, so hpIn is updated afterwards. Updating it
        // first would cancel the input and leave silence.
        hp = aHigh * (hp + lp - hpIn);
        hpIn = lp;
        b.Add(s + i, hp * Env(t, attack, length / 4.0) * gain);
    }
}

// Karplus-Strong pluck: a short noise loop through an averaging filter.
void Pluck(Buffer& b, Noise& noise, double start, double freq, double length, double gain,
           double damping = 0.996) {
    const std::size_t s = b.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    // The loop holds a whole number of frames, so pitch is approximate: 440 Hz needs 50.1 and gets
    // 50. At least 2 are needed for a frame to have a neighbour to average with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq));
    std::vector<double> ring(period);
    for (double& r : ring)
        r = noise.Next();
    // Soften the attack: a plucked nylon string rather than a harpsichord.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < period; ++i)
            ring[i] = 0.5 * (ring[i] + ring[i - 1]);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (pos + 1) % period;
        const double v = ring[pos];
        // Each pass round the ring averages neighbours, which wears away high frequencies first,
        // as on a real string. A `damping` closer to 1 rings longer.
        ring[pos] = damping * 0.5 * (ring[pos] + ring[next]);
        pos = next;
        const double tail = std::min(1.0, static_cast<double>(n - i) / (0.02 * kRate));
        const double attack = std::min(1.0, static_cast<double>(i) / (0.002 * kRate));
        b.Add(s + i, v * gain * tail * attack);
    }
}

// A soft pad chord: detuned sines with slow attack and release.
void Pad(Buffer& b, double start, const std::vector<double>& notes, double length, double gain) {
    const std::size_t s = b.Index(start);
    const std::size_t n = static_cast<std::size_t>(length * kRate);
    // Attack and release take at most 30% and 40% of the length, so they cannot overlap. A 1.1 s
    // pad rises for 0.33 s and falls for 0.44 s.
    const double attack = std::min(0.6, length * 0.3);
    const double release = std::min(0.8, length * 0.4);
    for (double note : notes) {
        const double f = Midi(note);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double env = 1.0;
            if (t < attack) env = t / attack;
            if (t > length - release) env = std::max(0.0, (length - t) / release);
            // The second sine is 0.3% sharp and beats slowly against the first, about 1.3 times a
            // second at 440 Hz.
            const double v =
                Sine(f * t) + 0.5 * Sine(f * 1.003 * t + 0.25) + 0.25 * Sine(f * 2.0 * t);
            b.Add(s + i, v * env * gain);
        }
    }
}

// 16-bit samples with the loudest at `peakTarget` of full scale.
std::vector<std::int16_t> Samples(const Buffer& b, double peakTarget) {
    float peak = 0.0f;
    for (float v : b.data)
        peak = std::max(peak, std::abs(v));
    // A silent buffer gets scale 0 instead of a division by zero. Since everything is scaled to
    // the peak, gains inside a recipe only balance its layers; overall loudness comes from
    // `peakTarget`, where 0.8 gives a top sample of about 26214.
    const double scale = peak > 0.0f ? peakTarget / peak : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(b.data.size());
    for (float v : b.data) {
        const double x = std::clamp(v * scale, -1.0, 1.0);
        samples.push_back(static_cast<std::int16_t>(std::lround(x * 32767.0)));
    }
    return samples;
}

// How to make one sound: a buffer of `seconds` (wrapping when `loop`), drawn into with a noise
// source of `seed`, then scaled to `peak`. Its length is known before anything is drawn.
struct Recipe {
    using Draw = std::function<void(Buffer&, Noise&)>;
    double seconds;
    bool loop;
    std::uint32_t seed;
    double peak;
    // May run more than once, as a shared clip can be rendered again, so it must carry no state
    // from one run to the next.
    Draw draw;
};

// --- Effects ---------------------------------------------------------------------------

// FNV-1a: a name's own noise, the same on every machine.
std::uint32_t Seed(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps the hash the same whether plain char is signed or not.
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

// An effect draws with the noise of its own name.
Recipe Effect(const std::string& name, double seconds, double peak, Recipe::Draw draw) {
    // Never wraps, so layers must fit within `seconds` or be cut off.
    return Recipe{seconds, false, Seed(name), peak, std::move(draw)};
}

// Matches names exactly and returns nothing for others, which lets RecipeFor go on to the music.
std::optional<Recipe> EffectRecipe(const std::string& name) {
    if (name == "PlayCard") {
        return Effect(name, 0.14, 0.7, [](Buffer& b, Noise& noise) {
            NoiseBurst(b, noise, 0.0, 0.09, 1.0, 900.0, 6000.0);
            Tone(b, 0.0, 150.0, 0.08, 0.35, 0.002, 0.03);
        });
    }
    if (name == "DealCards") {
        return Effect(name, 0.75, 0.7, [](Buffer& b, Noise& noise) {
            // The last flick starts by 0.52 s and ends by 0.59 s, inside the 0.75 s clip.
            for (int i = 0; i < 7; ++i)
                NoiseBurst(b, noise, i * 0.085 + noise.Unit() * 0.01, 0.07,
                           0.8 + 0.2 * noise.Unit(), 1200.0, 7000.0);
        });
    }
    if (name == "MoveCardToPeal") {
        return Effect(name, 0.22, 0.6, [](Buffer& b, Noise& noise) {
            NoiseBurst(b, noise, 0.0, 0.2, 1.0, 500.0, 3500.0, 0.04);
        });
    }
    if (name == "SpadesBroken") {
        return Effect(name, 1.2, 0.8, [](Buffer& b, Noise& noise) {
            for (double note : {45.0, 52.0, 57.0})
                Tone(b, 0.0, Midi(note), 1.15, 0.5, 0.005, 0.45);
            for (double note : {81.0, 88.0})
                Tone(b, 0.05, Midi(note), 1.0, 0.18, 0.002, 0.3, true);
            NoiseBurst(b, noise, 0.0, 0.12, 0.5, 200.0, 2500.0);
        });
    }
    if (name == "RoundEnded") {
        return Effect(name, 1.1, 0.7, [](Buffer& b, Noise&) {
            const double notes[] = {72.0, 76.0, 79.0};
            // Each note is shortened by its own delay, so all three stop together at 1.1 s.
            for (int i = 0; i < 3; ++i)
                Tone(b, i * 0.13, Midi(notes[i]), 1.1 - i * 0.13, 0.5, 0.004, 0.35, true);
        });
    }
    if (name == "YouWin") {
        return Effect(name, 2.0, 0.8, [](Buffer& b, Noise&) {
            const double notes[] = {72.0, 76.0, 79.0, 84.0, 88.0};
            for (int i = 0; i < 5; ++i)
                Tone(b, i * 0.11, Midi(notes[i]), 2.0 - i * 0.11, 0.5, 0.003, 0.5, true);
            // The chord enters at 0.55 s, one 0.11 s step after the fifth bell, and ends at 1.95
            // s.
            for (double note : {60.0, 64.0, 67.0})
                Tone(b, 0.55, Midi(note), 1.4, 0.25, 0.05, 0.6);
        });
    }
    if (name == "YouLose") {
        return Effect(name, 1.7, 0.7, [](Buffer& b, Noise&) {
            const double notes[] = {67.0, 63.0, 60.0};
            for (int i = 0; i < 3; ++i)
                Tone(b, i * 0.32, Midi(notes[i] - 12.0), 1.7 - i * 0.32, 0.55, 0.02, 0.5);
            // Starts at 0.96 s, the next 0.32 s step after the three falling notes.
            Tone(b, 0.96, Midi(36.0), 0.7, 0.35, 0.03, 0.4);
        });
    }
    if (name == "MoveCardUp" || name == "MoveCardDown") {
        const bool up = name == "MoveCardUp";
        // `up` is captured by value because the lambda outlives this call.
        return Effect(name, 0.1, 0.5, [up](Buffer& b, Noise& noise) {
            NoiseBurst(b, noise, 0.0, 0.07, 0.6, up ? 1500.0 : 800.0, up ? 7000.0 : 4000.0);
            Sweep(b, 0.0, up ? 500.0 : 700.0, up ? 700.0 : 500.0, 0.06, 0.25);
        });
    }
    if (name == "BidMessage") {
        return Effect(name, 0.16, 0.6,
                      [](Buffer& b, Noise&) { Sweep(b, 0.0, 420.0, 900.0, 0.12, 1.0); });
    }
    if (name == "HideBidBubble") {
        return Effect(name, 0.13, 0.5,
                      [](Buffer& b, Noise&) { Sweep(b, 0.0, 800.0, 380.0, 0.1, 1.0); });
    }
    if (name == "ShowCards") {
        return Effect(name, 0.4, 0.7, [](Buffer& b, Noise& noise) {
            for (int i = 0; i < 4; ++i)
                NoiseBurst(b, noise, i * 0.07, 0.08, 0.9, 1100.0, 6500.0);
        });
    }
    if (name == "ButtonClick") {
        return Effect(name, 0.05, 0.45, [](Buffer& b, Noise& noise) {
            Tone(b, 0.0, 1800.0, 0.03, 0.6, 0.0005, 0.006);
            NoiseBurst(b, noise, 0.0, 0.015, 0.4, 2000.0, 8000.0, 0.0005);
        });
    }
    if (name == "Trick") {
        return Effect(name, 0.32, 0.6, [](Buffer& b, Noise& noise) {
            NoiseBurst(b, noise, 0.0, 0.22, 0.9, 400.0, 3000.0, 0.03);
            // The low thud lands at 0.18 s, just before the sliding noise ends at 0.22 s.
            Tone(b, 0.18, 110.0, 0.12, 0.5, 0.003, 0.04);
        });
    }
    if (name == "HigherSpadesPlayed") {
        return Effect(name, 0.55, 0.7, [](Buffer& b, Noise&) {
            Tone(b, 0.0, Midi(76.0), 0.5, 0.5, 0.003, 0.2, true);
            Tone(b, 0.1, Midi(81.0), 0.45, 0.55, 0.003, 0.25, true);
        });
    }
    if (name == "PrepareGame") {
        return Effect(name, 1.1, 0.7, [](Buffer& b, Noise& noise) {
            const double notes[] = {60.0, 64.0, 67.0, 71.0, 74.0};
            for (int i = 0; i < 5; ++i)
                Pluck(b, noise, i * 0.09, Midi(notes[i]), 1.1 - i * 0.09, 0.5);
            Pad(b, 0.0, {48.0, 55.0, 64.0}, 1.1, 0.12);
        });
    }
    if (name == "Cheering") {
        return Effect(name, 2.2, 0.7, [](Buffer& b, Noise& noise) {
            // A crowd: a bed of voices (noise with a slow swell and flutter) and
            // scattered claps.
            const std::size_t n = b.data.size();
            double lp = 0.0, lp2 = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / kRate;
                lp = 0.86 * lp + 0.14 * noise.Next();
                // A slower average of the first filter; subtracting it below removes the rumble
                // and leaves a middle band.
                lp2 = 0.97 * lp2 + 0.03 * lp;
                const double swell =
                    std::min(1.0, t / 0.3) * std::exp(-std::max(0.0, t - 1.0) / 0.6);
                // Varies the level between 0.5 and 1 at two unrelated rates, so the pulsing does
                // not sound regular.
                const double flutter = 0.75 + 0.25 * Sine(7.0 * t) * Sine(3.1 * t + 0.2);
                b.Add(i, (lp - lp2) * swell * flutter * 1.6);
            }
            for (int k = 0; k < 40; ++k)
                NoiseBurst(b, noise, noise.Unit() * 1.8, 0.025, 0.25 + 0.2 * noise.Unit(), 800.0,
                           5000.0, 0.0008);
        });
    }
    if (name == "NoMusic") {
        // Draws nothing, so the zeroed buffer becomes half a second of silence.
        return Effect(name, 0.5, 0.8, [](Buffer&, Noise&) {});
    }
    return std::nullopt;
}

// --- Music -----------------------------------------------------------------------------

struct Track {
    double bpm;
    int beatsPerChord;
    // Each chord needs at least four notes: the first drives the bass, the next three the pad and
    // melody.
    std::vector<std::vector<double>> chords;  // MIDI notes, lowest first
    double swing;                             // 0: straight eighths
    std::uint32_t seed;
    double padGain, pluckGain, bassGain;
    // With 3, the eight eighths of a four-beat chord offer notes at 0, 3 and 6.
    int melodyEvery;  // a melody note every this many eighths
};

std::optional<Recipe> MusicRecipe(const std::string& name) {
    Track track;
    if (name == "Jazz") {
        // ii-V-I-vi in C with sevenths, swung, with a walking bass.
        track = {104.0,
                 4,
                 {{50, 53, 57, 60},
                  {43, 53, 55, 59},
                  {48, 52, 55, 59},
                  {45, 52, 55, 60},
                  {50, 53, 57, 60},
                  {43, 53, 55, 59},
                  {48, 52, 55, 59},
                  {48, 52, 55, 58},
                  {41, 53, 57, 64},
                  {43, 53, 55, 59}},
                 0.62,
                 11u,
                 0.05,
                 0.32,
                 0.5,
                 1};
    } else if (name == "Piano") {
        // I-V-vi-IV in G, arpeggiated.
        track = {84.0,
                 4,
                 {{43, 55, 59, 62},
                  {38, 54, 57, 62},
                  {40, 55, 59, 64},
                  {36, 55, 60, 64},
                  {43, 55, 59, 62},
                  {38, 54, 57, 62},
                  {40, 55, 59, 64},
                  {38, 54, 57, 62}},
                 0.5,
                 23u,
                 0.04,
                 0.36,
                 0.35,
                 1};
    } else if (name == "Relax") {
        // Cmaj7-Am7-Fmaj7-G6, slow, mostly pad.
        track = {68.0,
                 4,
                 {{48, 55, 59, 64},
                  {45, 55, 60, 64},
                  {41, 57, 60, 64},
                  {43, 55, 59, 64},
                  {48, 55, 59, 64},
                  {45, 55, 60, 64},
                  {41, 57, 60, 64},
                  {43, 55, 62, 64}},
                 0.5,
                 37u,
                 0.09,
                 0.28,
                 0.3,
                 3};
    } else {
        return std::nullopt;
    }
    const double beat = 60.0 / track.bpm;
    const double chordLength = beat * track.beatsPerChord;
    // Jazz has ten chords of four beats at 104 bpm, about 23.1 s.
    const double total = chordLength * static_cast<double>(track.chords.size());
    const bool walking = name == "Jazz";
    Recipe recipe{total, true, track.seed, 0.6, {}};
    // Everything is captured by value, since the recipe outlives these locals and may be drawn
    // later on another thread.
    recipe.draw = [track, beat, chordLength, walking](Buffer& b, Noise& noise) {
        // Position on a seven-step ladder, 0 to 6. It carries over from chord to chord, so the
        // melody keeps its contour, and restarts at 2 for each rendering.
        int melodyNote = 2;
        for (std::size_t c = 0; c < track.chords.size(); ++c) {
            const std::vector<double>& chord = track.chords[c];
            const double at = chordLength * static_cast<double>(c);
            // Pad: the upper voices, held through the chord.
            Pad(b, at, {chord[1], chord[2], chord[3]}, chordLength + 0.4, track.padGain);
            // Bass: the root on every other beat; the jazz track walks root, third, fifth and
            // then a half step below the next chord's root (the loop's first chord after the
            // last).
            const double nextRoot = track.chords[(c + 1) % track.chords.size()][0];
            // Offsets in semitones from the chord's root. From root 50 to root 43 the last is -8,
            // so with the octave drop the bass plays 30, a half step below the coming 31.
            const double walk[4] = {0.0, 4.0, 7.0, nextRoot - 1.0 - chord[0]};
            for (int k = 0; k < track.beatsPerChord; ++k) {
                // Other tracks play beats 0 and 2 only, each note held for nearly two beats.
                if (!walking && k % 2 == 1) continue;
                const double note = chord[0] - 12.0 + (walking ? walk[k % 4] : 0.0);
                Tone(b, at + k * beat, Midi(note), beat * (walking ? 0.95 : 1.9), track.bassGain,
                     0.01, beat * 0.6);
            }
            // Melody: plucked chord tones an octave up, stepping mostly by neighbours.
            for (int e = 0; e < track.beatsPerChord * 2; ++e) {
                if (e % track.melodyEvery != 0) continue;
                if (noise.Unit() < 0.22) continue;  // a rest now and then
                // The off-beat eighth starts this fraction of the way through the beat: 0.5 splits
                // it evenly, while the 0.62 of Jazz makes it late.
                const double offset = (e % 2 == 0) ? 0.0 : track.swing * beat;
                const double start = at + (e / 2) * beat + offset;
                // Unit stays below 1, so truncation gives 0, 1 or 2 and the step is -1, 0 or 1.
                const int step = static_cast<int>(noise.Unit() * 3.0) - 1;
                melodyNote = std::clamp(melodyNote + step, 0, 6);
                // The remainder picks one of the three upper notes and the quotient adds octaves.
                // Position 4 over {48, 55, 59, 64} is 59 plus two octaves, 83.
                const double note = chord[1 + melodyNote % 3] + 12.0 * (1 + melodyNote / 3);
                Pluck(b, noise, start, Midi(note), beat * 1.6,
                      track.pluckGain * (0.8 + 0.2 * noise.Unit()), 0.9985);
            }
        }
    };
    return recipe;
}

std::optional<Recipe> RecipeFor(const std::string& name) {
    if (std::optional<Recipe> effect = EffectRecipe(name)) return effect;
    return MusicRecipe(name);
}

// Atomic because Make can run on the audio backend's thread while MadeCount is read on another.
std::atomic<int> made{0};

std::vector<std::int16_t> Make(const Recipe& recipe) {
    ++made;
    // Buffer and noise are new for each call, so repeated renderings start from the same state and
    // give the same samples.
    Buffer b(recipe.seconds, recipe.loop);
    Noise noise(recipe.seed);
    recipe.draw(b, noise);
    return Samples(b, recipe.peak);
}

}  // namespace

// These must match the names EffectRecipe tests for. "NoMusic" has a recipe but is left out, being
// silent.
const std::vector<std::string>& SoundSynth::EffectNames() {
    static const std::vector<std::string> names = {
        "PlayCard",    "DealCards",   "MoveCardToPeal", "SpadesBroken",       "RoundEnded",
        "YouWin",      "YouLose",     "MoveCardUp",     "MoveCardDown",       "BidMessage",
        "ShowCards",   "ButtonClick", "Trick",          "HigherSpadesPlayed", "HideBidBubble",
        "PrepareGame", "Cheering"};
    return names;
}

const std::vector<std::string>& SoundSynth::MusicNames() {
    static const std::vector<std::string> names = {"Jazz", "Piano", "Relax"};
    return names;
}

// Builds a new clip on every call and leaves the shared ones alone.
platform::AudioClipPtr SoundSynth::Render(std::string_view name) {
    const std::string key(name);
    const std::optional<Recipe> recipe = RecipeFor(key);
    if (!recipe) return nullptr;
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = key;
    clip->sampleRate = kSampleRate;
    clip->samples = Make(*recipe);
    return clip;
}

int SoundSynth::MadeCount() {
    return made.load();
}

platform::AudioClipPtr SoundSynth::Clip(std::string_view name) {
    // Holds every clip handed out until the program ends. The transparent comparison finds a
    // string_view without building a string. Nothing locks the map, so calls must not overlap.
    static std::map<std::string, platform::AudioClipPtr, std::less<>> shared;
    auto it = shared.find(name);
    if (it != shared.end()) return it->second;
    const std::string key(name);
    std::optional<Recipe> recipe = RecipeFor(key);
    // Unknown names are not remembered; asking again repeats the lookup.
    if (!recipe) return nullptr;
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = key;
    clip->sampleRate = kSampleRate;
    // Has to be read before the recipe is moved into the render function below.
    clip->length = Frames(recipe->seconds);
    // Made by the backend that plays it, off the main thread; never when nothing plays.
    clip->render = [recipe = std::move(*recipe)] { return Make(recipe); };
    shared.emplace(key, clip);
    return clip;
}

}  // namespace foundation
