/*
 * Works out a clip's duration in seconds and its peak level.
 */
#include "platform/audio_clip.h"

#include <cstdlib>

namespace platform {

double AudioClip::Duration() const {
    return sampleRate > 0 ? static_cast<double>(Length()) / sampleRate : 0.0;
}

int AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t s : samples) {
        // Widened first because 32768, the size of -32768, does not fit 16 bits.
        const int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak;
}

}  // namespace platform
