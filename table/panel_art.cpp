/*
 * Turns a plate's description into a sprite name and back, and paints the plate the name
 * describes. SpriteName writes size, radius, colours, rim width and shading into the name; when
 * the registry asks for that picture, the registered painter runs Parse and then Paint. The name
 * is all that passes between the two ends, so the format in SpriteName, the pattern in Parse and
 * the probe name must change together.
 */
#include "table/panel_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>

#include "platform/render/texture_registry.h"

namespace table {

namespace {

constexpr int kMaxSide = 4096;
// A tiny plate whose presence tells that the painter is still registered.
const char* const kProbe = "panelkit/1x1/0/ffffffff/00000000/0/0";

// Clamping keeps each channel at two digits, eight in all; 0.5 becomes 127.5, is rounded to 128
// and is written as "80".
std::string Hex(platform::Color c) {
    auto channel = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", channel(c.r), channel(c.g),
                  channel(c.b), channel(c.a));
    return buffer;
}

bool ParseHex(const std::string& text, platform::Color& out) {
    // Parse may read fewer than eight digits for a colour; such a short one is refused here.
    if (text.size() != 8) return false;
    unsigned v[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        const std::string part = text.substr(i * 2, 2);
        v[i] = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        if (end == nullptr || *end != '\0') return false;
    }
    out = platform::Color32(v[0], v[1], v[2], v[3]);
    return true;
}

// Signed distance to a rounded box centred on 0.
float RoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
    // Negative inside, zero on the edge, positive outside. For half = (50, 20) and radius 10, the
    // point (50, 0) gives q = (10, -10) and a distance of 0; the centre gives q = (-40, -10) and
    // -20.
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

std::string PanelArt::SpriteName(const Plate& plate) {
    EnsureRegistered();
    return std::string(kPrefix) + "/" + std::to_string(plate.size.x) + "x" +
           std::to_string(plate.size.y) + "/" + std::to_string(plate.radius) + "/" +
           Hex(plate.fill) + "/" + Hex(plate.rim) + "/" + std::to_string(plate.rimWidth) + "/" +
           (plate.shaded ? "1" : "0");
}

// Use `plate` only when this returns true: the size and flags are written before the colours are
// checked.
bool PanelArt::Parse(const std::string& key, Plate& plate) {
    int w = 0, h = 0, radius = 0, rimWidth = 0, shaded = 0;
    char fill[9] = {0}, rim[9] = {0};
    if (std::sscanf(key.c_str(), "%dx%d/%d/%8[0-9a-f]/%8[0-9a-f]/%d/%d", &w, &h, &radius, fill, rim,
                    &rimWidth, &shaded) != 7)
        return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || radius < 0 || rimWidth < 0)
        return false;
    plate.size = glm::ivec2(w, h);
    plate.radius = radius;
    plate.rimWidth = rimWidth;
    plate.shaded = shaded != 0;
    return ParseHex(fill, plate.fill) && ParseHex(rim, plate.rim);
}

platform::Bitmap PanelArt::Paint(const Plate& plate) {
    const int w = plate.size.x;
    const int h = plate.size.y;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
    platform::Bitmap picture = platform::Bitmap::Create(w, h);
    if (!picture) return {};
    const glm::vec2 half(w * 0.5f, h * 0.5f);
    // The radius is held to half the shorter side: a 340 x 110 plate asked for 80 gets 55, which
    // makes its ends half circles.
    const float radius = std::min(static_cast<float>(plate.radius), std::min(half.x, half.y));
    const float rimWidth = static_cast<float>(plate.rimWidth);
    for (int y = 0; y < h; ++y) {
        // Shading: a touch lighter at the top, darker at the bottom.
        const float shade = plate.shaded ? 1.12f - 0.22f * (y + 0.5f) / h : 1.0f;
        for (int x = 0; x < w; ++x) {
            const glm::vec2 p(x + 0.5f - half.x, y + 0.5f - half.y);
            const float d = RoundedBox(p, half, radius);
            // The edge fades over one pixel: d = -0.5 is fully covered, 0 is half covered and 0.5
            // is empty.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            platform::Color fill = plate.fill;
            // The factor can exceed 1 near the top, so the result is capped; past 255 the cast to
            // a byte would not hold it.
            fill.r = std::min(1.0f, fill.r * shade);
            fill.g = std::min(1.0f, fill.g * shade);
            fill.b = std::min(1.0f, fill.b * shade);
            platform::Color c = fill;
            if (rimWidth > 0.0f) {
                // The same fade, moved inwards by the rim: with a width of 6, d = -5.5 is all rim
                // and d = -6.5 all fill. The rim colour itself is not shaded.
                const float inner = std::clamp(-d - rimWidth + 0.5f, 0.0f, 1.0f);
                c = glm::mix(plate.rim, fill, inner);
            }
            picture.SetPixel(
                x, y,
                platform::Rgba(static_cast<std::uint8_t>(std::lround(c.r * 255.0f)),
                               static_cast<std::uint8_t>(std::lround(c.g * 255.0f)),
                               static_cast<std::uint8_t>(std::lround(c.b * 255.0f)),
                               static_cast<std::uint8_t>(std::lround(c.a * coverage * 255.0f))));
        }
    }
    return picture;
}

void PanelArt::EnsureRegistered() {
    static bool registered = false;
    // The flag spares the first call a pointless lookup; afterwards the probe decides, and a
    // cleared registry gets the painter again.
    if (registered && platform::TextureRegistry::Resolve(kProbe) != nullptr) return;
    registered = true;
    platform::TextureRegistry::RegisterProvider(kPrefix, [](const std::string& key) {
        Plate plate;
        return Parse(key, plate) ? Paint(plate) : platform::Bitmap();
    });
}

}  // namespace table
