#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound: mono 16-bit samples. A clip is either whole (its samples in memory) or made on
// request: then it knows its length, and `render` makes the samples when a backend that plays
// them first needs them, off the main thread. Where nothing plays (headless) they are never made.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    // A whole clip's samples.
    std::vector<std::int16_t> samples;
    // A clip made on request: its length in samples and what makes them (from any thread, the
    // same samples every time).
    std::size_t length = 0;
    std::function<std::vector<std::int16_t>()> render;

    std::size_t Length() const { return render ? length : samples.size(); }
    double Duration() const;
    // The largest absolute sample of a whole clip (0 for silence).
    int Peak() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
