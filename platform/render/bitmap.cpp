/*
 * Wraps SDL surfaces as pictures whose pixels are always RGBA32, the layout that the byte offsets
 * in PixelAt and SetPixel depend on. Surfaces that SDL creates, decodes or renders pass through
 * Adopt, which takes ownership and converts when needed. Fill and BlendFrom work pixel by pixel
 * through the bounds-checked accessors, so an empty picture or an overhanging copy needs no case
 * of its own. Failure is reported as an empty Bitmap.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/files.h"

namespace platform {

// The caller must not touch `owned` afterwards: it is either kept or freed here. If the conversion
// fails the original is still freed and the result is empty.
Bitmap Bitmap::Adopt(SDL_Surface* owned) {
    Bitmap bitmap;
    if (owned == nullptr) return bitmap;
    if (owned->format->format == SDL_PIXELFORMAT_RGBA32) {
        bitmap.surface_.reset(owned);
        return bitmap;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(owned, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(owned);
    bitmap.surface_.reset(converted);
    return bitmap;
}

Bitmap Bitmap::Create(int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return Bitmap();
    // Clears by pitch rather than width * 4, because rows may carry padding.
    std::memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->h);
    return Adopt(s);
}

// The stream reads `bytes` in place, so they must stay alive for the call. The 1 passed to
// IMG_Load_RW makes it close the stream, even when decoding fails.
Bitmap Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty()) return Bitmap();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return Bitmap();
    return Adopt(IMG_Load_RW(stream, 1));
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::ReadText(path);
    return bytes ? Decode(*bytes) : Bitmap();
}

Bitmap Bitmap::RenderText(TTF_Font* font, const std::string& text) {
    if (font == nullptr) return Bitmap();
    return Adopt(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

Rgba Bitmap::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Rgba(0, 0, 0, 0);
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Rgba(p[0], p[1], p[2], p[3]);
}

void Bitmap::SetPixel(int x, int y, Rgba c) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Bitmap::Fill(Rgba c) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            SetPixel(x, y, c);
}

// Straight alpha: colours are weighted by alpha, summed, then divided by the resulting alpha.
// White at alpha 128 over opaque black gives sa about 0.502, oa 1 and a grey of about 128. The
// early return for alpha 0 keeps oa above zero, so the division holds.
Rgba BlendOver(Rgba dst, Rgba src) {
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t d) {
        return detail::ClampByte((s * sa + d * da * (1.0f - sa)) / oa);
    };
    return Rgba(ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b),
                detail::ClampByte(oa * 255.0f));
}

// Parts of src that fall outside are skipped, so x and y may be negative: at x = -2 the copy
// starts with source column 2.
void Bitmap::BlendFrom(const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= Height()) continue;
        for (int sx = 0; sx < src.Width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= Width()) continue;
            const Rgba s = src.PixelAt(sx, sy);
            if (s.a == 0) continue;
            SetPixel(dx, dy, BlendOver(PixelAt(dx, dy), s));
        }
    }
}

bool Bitmap::SavePng(const std::string& path) const {
    return surface_ && IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

BitmapRenderer MakeBitmapRenderer(Bitmap& target) {
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target.SdlSurface()) : nullptr;
    return BitmapRenderer(renderer, [](SDL_Renderer* r) {
        if (r != nullptr) SDL_DestroyRenderer(r);
    });
}

}  // namespace platform
