#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace services {

// The stars of the rate dialog, painted by code: "ratestar/<size>/on" (gold) and
// "ratestar/<size>/off" (dim), reached by sprite name through the texture registry.
class RateStarArt {
public:
    static constexpr const char* kPrefix = "ratestar";

    // The sprite name of a star of `size` pixels; registers the painter when needed.
    static std::string SpriteName(int size, bool active);
    // The star, or an empty bitmap for a bad key.
    static platform::Bitmap Paint(const std::string& key);
};

}  // namespace services
