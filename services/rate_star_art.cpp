/*
 * Paints a five-pointed star into a bitmap, pixel by pixel, and makes it reachable by sprite name.
 * SpriteName registers the painter with the texture registry and returns a name; when the registry
 * is asked for that name, it calls Paint with the key. Paint reads size and state from the key,
 * builds the outline and uses Inside to measure how much of each pixel the star covers.
 */
#include "services/rate_star_art.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/render/texture_registry.h"

namespace services {

namespace {

using Point = std::array<float, 2>;

// Even-odd test: a ray to the right of the point flips the result at each edge it crosses. j
// trails i and starts at the last vertex, which closes the outline.
bool Inside(const std::array<Point, 10>& poly, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The first condition rejects horizontal edges, so the division never has a zero divisor.
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            in = !in;
    }
    return in;
}

void EnsureRegistered() {
    static bool registered = false;
    // The flag alone is not enough: if the registry has lost its providers, the small probe star
    // resolves to null and the painter is registered again.
    if (registered &&
        platform::TextureRegistry::Resolve(std::string(RateStarArt::kPrefix) + "/8/on") != nullptr)
        return;
    registered = true;
    platform::TextureRegistry::RegisterProvider(
        RateStarArt::kPrefix, [](const std::string& key) { return RateStarArt::Paint(key); });
}

}  // namespace

std::string RateStarArt::SpriteName(int size, bool active) {
    EnsureRegistered();
    return std::string(kPrefix) + "/" + std::to_string(size) + (active ? "/on" : "/off");
}

platform::Bitmap RateStarArt::Paint(const std::string& key) {
    int size = 0;
    char state[4] = {0};
    // Both fields must be read and the size must be 4 to 1024. The width of 3 leaves room for the
    // terminator in the four-byte buffer.
    if (std::sscanf(key.c_str(), "%d/%3s", &size, state) != 2 || size < 4 || size > 1024) return {};
    const bool active = std::strcmp(state, "on") == 0;
    if (!active && std::strcmp(state, "off") != 0) return {};
    platform::Bitmap picture = platform::Bitmap::Create(size, size);
    if (!picture) return {};

    const float c = size / 2.0f;
    const float outer = size * 0.48f;
    const float inner = outer * 0.45f;
    std::array<Point, 10> star{};
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, since y grows downwards, and steps by 36 degrees; even points are
        // tips, odd ones notches. The small downward shift balances the margins: at size 64 the
        // top tip lies at about 3.2 and the lowest tips at about 58.8.
        const float angle = -static_cast<float>(M_PI) / 2.0f + i * static_cast<float>(M_PI) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        star[static_cast<std::size_t>(i)] = {c + r * std::cos(angle),
                                             c + r * std::sin(angle) + size * 0.03f};
    }
    const std::array<int, 3> fill =
        active ? std::array<int, 3>{255, 200, 50} : std::array<int, 3>{70, 86, 110};
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            // Sixteen samples per pixel smooth the edge: 8 hits give an alpha of 127, 16 give 255.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (Inside(star, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples))
                        ++hits;
            // A touch lighter at the top, like the table's plates.
            const float shade = 1.1f - 0.25f * static_cast<float>(y) / static_cast<float>(size);
            // The cap matters near the top, where 255 * 1.1 would no longer fit in a byte.
            auto channel = [&](std::size_t k) {
                return static_cast<std::uint8_t>(std::fmin(255.0f, fill[k] * shade));
            };
            const auto alpha = static_cast<std::uint8_t>(255 * hits / (kSamples * kSamples));
            picture.SetPixel(x, y, platform::Rgba(channel(0), channel(1), channel(2), alpha));
        }
    }
    return picture;
}

}  // namespace services
