/*
 * Measures a mono 16-bit clip and writes it out as a WAV file. The helpers emit the lowest byte
 * first, as the format requires, whatever the byte order of the machine.
 */
#include "platform/audio_clip.h"

#include <cstdlib>

namespace platform {

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    // 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

double AudioClip::Duration() const {
    // 11025 samples at 22050 per second last 0.5 seconds; a rate of zero or less gives 0.
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

int AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t s : samples) {
        // Widened first because 32768, the size of the lowest sample, does not fit in 16 bits.
        const int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak;
}

std::string AudioClip::ToWav() const {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field, 8 bytes less than the file: 100 samples give 236 of 244.
    PutU32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes a sample: 22050 gives 44100.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace platform
