#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// A straight (not premultiplied) 8-bit colour, the byte order of SDL_PIXELFORMAT_RGBA32.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                   std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    constexpr bool operator==(const Rgba&) const = default;

    // 0xRRGGBB, opaque.
    static constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Rgba(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb), alpha);
    }

    constexpr Rgba WithAlpha(std::uint8_t alpha) const { return Rgba(r, g, b, alpha); }
};

namespace detail {
constexpr std::uint8_t ClampByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}
}  // namespace detail

// Linear mix of every channel; t = 0 gives a, t = 1 gives b.
constexpr Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return detail::ClampByte(static_cast<float>(x) + (static_cast<float>(y) - x) * t);
    };
    return Rgba(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

// Multiplies the colour channels (not alpha); factors above 1 lighten.
constexpr Rgba Shade(Rgba c, float factor) {
    return Rgba(detail::ClampByte(c.r * factor), detail::ClampByte(c.g * factor),
                detail::ClampByte(c.b * factor), c.a);
}

}  // namespace platform
