#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/art/rgba.h"

namespace foundation::art {

// Owns one SDL_Surface in SDL_PIXELFORMAT_RGBA32: what every painter returns, ready to be
// uploaded as a texture or read back by tests.
class Surface {
public:
    Surface() = default;
    // Takes ownership; a surface of another format is converted to RGBA32.
    explicit Surface(SDL_Surface* owned);

    // A fully transparent surface; an empty surface when the size is not positive or SDL fails.
    static Surface Create(int width, int height);

    SDL_Surface* Get() const { return surface_.get(); }
    // Gives up ownership, for code that hands the surface to SDL.
    SDL_Surface* Release() { return surface_.release(); }
    explicit operator bool() const { return surface_ != nullptr; }

    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }

    // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
    Rgba PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Rgba color);
    void Fill(Rgba color);

    // Copies src onto this surface at (x, y), blending with straight alpha ("over").
    void BlendFrom(const Surface& src, int x, int y);

    bool SavePng(const std::string& path) const;

private:
    struct Deleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Deleter> surface_;
};

// Source-over blend of one straight-alpha pixel onto another.
Rgba BlendOver(Rgba dst, Rgba src);

}  // namespace foundation::art
