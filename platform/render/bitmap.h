#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/rgba.h"

namespace platform {

// A picture drawn or decoded on the CPU, in SDL_PIXELFORMAT_RGBA32: what every painter returns,
// ready to be registered as a texture or read back by tests. It owns its pixels and moves; its
// SDL surface never leaves the platform, so no other part frees or keeps one by hand.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    // A fully transparent picture; an empty one when the size is not positive or SDL fails.
    static Bitmap Create(int width, int height);
    // A PNG or JPEG from its bytes; empty when they do not decode.
    static Bitmap Decode(std::string_view bytes);
    // A picture file, read through the bounded reader; empty when missing, too large or damaged.
    static Bitmap Load(const std::filesystem::path& path);
    // `text` in white, anti-aliased into its alpha (empty when the font cannot draw it).
    static Bitmap RenderText(TTF_Font* font, const std::string& text);

    explicit operator bool() const { return surface_ != nullptr; }

    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }

    // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
    Rgba PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Rgba color);
    void Fill(Rgba color);

    // Copies src onto this picture at (x, y), blending with straight alpha ("over").
    void BlendFrom(const Bitmap& src, int x, int y);

    bool SavePng(const std::string& path) const;

    // The surface itself, for the platform's renderer and capture; the bitmap keeps it.
    SDL_Surface* SdlSurface() const { return surface_.get(); }

private:
    // The renderer's capture hands over the surface it converted the frame into.
    friend class Renderer;

    // Takes ownership of a surface SDL made; another format is converted to RGBA32.
    static Bitmap Adopt(SDL_Surface* owned);

    struct Deleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Deleter> surface_;
};

// Source-over blend of one straight-alpha pixel onto another.
Rgba BlendOver(Rgba dst, Rgba src);

// An SDL software renderer drawing into a bitmap, for painting with SDL's and SDL2_gfx's shapes;
// null when SDL has none. The bitmap must outlive it.
using BitmapRenderer = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;
BitmapRenderer MakeBitmapRenderer(Bitmap& target);

}  // namespace platform
