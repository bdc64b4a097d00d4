/*
 * Reads, writes and blends pixels of an SDL surface held in one fixed byte layout. The constructor
 * settles the format, which lets PixelAt and SetPixel address four bytes per pixel directly. Fill
 * and BlendFrom go through those two, and an empty surface has size zero, so their loops do
 * nothing on it.
 */
#include "foundation/art/surface.h"

#include <SDL_image.h>

#include <cstring>

namespace foundation::art {

Surface::Surface(SDL_Surface* owned) {
    if (owned == nullptr) return;
    if (owned->format->format == SDL_PIXELFORMAT_RGBA32) {
        surface_.reset(owned);
        return;
    }
    // Conversion makes a new surface, so the old one is freed here whether or not it worked. On
    // failure this object stays empty.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(owned, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(owned);
    surface_.reset(converted);
}

Surface Surface::Create(int width, int height) {
    if (width <= 0 || height <= 0) return Surface();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return Surface();
    // Pitch times height also covers padding at the end of rows.
    std::memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->h);
    return Surface(s);
}

Rgba Surface::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Rgba(0, 0, 0, 0);
    // Rows are pitch bytes apart, which may be more than width * 4.
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Rgba(p[0], p[1], p[2], p[3]);
}

void Surface::SetPixel(int x, int y, Rgba c) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Surface::Fill(Rgba c) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            SetPixel(x, y, c);
}

Rgba BlendOver(Rgba dst, Rgba src) {
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    // Never zero here, because a transparent src returned above. White at alpha 128 over opaque
    // black gives oa = 1 and channels of about 128.
    const float oa = sa + da * (1.0f - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t d) {
        return detail::ClampByte((s * sa + d * da * (1.0f - sa)) / oa);
    };
    return Rgba(ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b),
                detail::ClampByte(oa * 255.0f));
}

void Surface::BlendFrom(const Surface& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        const int dy = y + sy;
        // Clipping per pixel allows negative positions and a src larger than this surface.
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

bool Surface::SavePng(const std::string& path) const {
    // IMG_SavePNG returns 0 on success.
    return surface_ && IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

}  // namespace foundation::art
