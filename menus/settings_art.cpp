#include "menus/settings_art.h"

#include <algorithm>
#include <cmath>

#include "foundation/art/canvas.h"
#include "platform/render/texture_registry.h"

namespace menus {

namespace {

constexpr int kGearPixels = 128;
constexpr int kTeeth = 8;

// A gear filling a square picture: a ring of teeth round a disc with a hole.
platform::Bitmap PaintGear() {
    foundation::art::Canvas canvas(kGearPixels, kGearPixels);
    if (!canvas.Valid()) return {};
    canvas.Clear(foundation::art::Rgba(0, 0, 0, 0));
    const float half = kGearPixels * 0.5f;
    const foundation::art::Vec2 centre(half, half);
    const float outer = half * 0.96f;
    const float inner = half * 0.74f;
    const float hole = half * 0.32f;
    const float pi = 3.14159265f;
    auto sd = [=](foundation::art::Vec2 p) {
        const foundation::art::Vec2 d = p - centre;
        const float r = std::sqrt(d.x * d.x + d.y * d.y);
        // Teeth: a smooth square wave round the rim, flat tops a little narrower than gaps.
        const float a = std::atan2(d.y, d.x) * kTeeth / (2.0f * pi);
        const float f = a - std::floor(a);
        const float tooth = std::clamp((0.5f - std::abs(f - 0.5f)) * 8.0f - 1.0f, 0.0f, 1.0f);
        const float rim = inner + (outer - inner) * tooth;
        return std::max(r - rim, hole - r);
    };
    canvas.FillSdf(foundation::art::RectF{0.0f, 0.0f, float(kGearPixels), float(kGearPixels)}, sd,
                   foundation::art::Rgba(255, 255, 255, 255));
    return canvas.Resolve();
}

platform::Bitmap Paint(const std::string& key) {
    const std::size_t slash = key.find('/');
    const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    if (name == "gear") return PaintGear();
    return {};
}

}  // namespace

void SettingsArt::EnsureRegistered() {
    platform::TextureRegistry::RegisterProvider("menusart", Paint);
}

}  // namespace menus
