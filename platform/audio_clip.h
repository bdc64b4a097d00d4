#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound held in memory: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    double Duration() const;
    // The largest absolute sample (0 for silence).
    int Peak() const;
    // A complete RIFF/WAVE file (PCM, mono, 16-bit) holding the samples.
    std::string ToWav() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
