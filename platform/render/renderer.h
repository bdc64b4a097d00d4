#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/rect.h"
#include "platform/render/bitmap.h"
#include "platform/render/font_cache.h"
#include "platform/render/text_layout.h"

namespace platform {

class Graphic;
class Image;
class RawImage;
class Text;

// Draws the widget tree: every active root canvas by sorting order, inside each its active
// graphics in hierarchy order (later siblings on top). Quads keep their full 3D transform,
// projected orthographically along z: a card turned about y narrows, one turned 90 degrees is
// an edge and draws nothing, one turned about z tilts. Colours are the graphic's tint times the
// alpha of the canvas groups above it. World space is screen pixels with y up (see
// platform/ui/canvas.h); SDL's y-down screen is reached in one place, ToScreen.
//
// Content inside a scroll view is clipped to its viewport's box on screen.
//
// Images: Simple and Filled (horizontal, vertical, radial) as set; Sliced and Tiled draw as
// Simple (sprites carry no borders). An image without a sprite is a plain tinted quad; one
// whose picture cannot be found draws nothing (logged once). Texts wrap at word boundaries to
// their rect's width and are rasterised at their size on screen.
//
// A frame is painted only when it differs from the last one painted (or the window was
// exposed or resized), so a still table costs almost nothing: while nothing that can show has
// changed (SceneRevision, the pictures, the output size) and no tween runs, the frame is not
// even rebuilt. Headless, it draws on an RGBA
// surface with SDL's software renderer, and fills turned quads with its own rasteriser
// (soft_raster.h), SDL's being too slow for a table of fanned cards.
//
// Typical use (app/main.cpp):
//   auto renderer = Renderer::CreateWindowed(1280, 720);   // or CreateHeadless(w, h)
//   Engine::Instance().SetRenderHook([&] { renderer->Draw(); });
//   ... at exit: renderer->SaveScreenshot(path);
class Renderer {
public:
    // A resizable window titled `title` with an accelerated renderer (vsync where offered),
    // else a software one. nullptr (logged) when SDL has no display.
    static std::unique_ptr<Renderer> CreateWindowed(int width, int height,
                                                    const std::string& title = "Spades");
    // SDL's software renderer on an RGBA surface of this size; needs no display.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame (the Engine's render hook). Never throws.
    void Draw();
    // The next Draw repaints and presents even if nothing changed.
    void Invalidate() { dirty_ = true; }

    // Writes the last frame drawn as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // A copy of the last frame drawn, or an empty bitmap.
    Bitmap CaptureFrame();

    // The window's drawable size changed: follows it (Screen, canvases) and repaints.
    void OnResize();

    // Pixel size of what is drawn.
    glm::ivec2 OutputSize() const { return outputSize_; }
    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // Whether the last Draw repainted (false: the frame equalled the one before).
    bool lastFramePainted() const { return lastFramePainted_; }
    // Draw calls of the last frame.
    int lastFrameDrawCount() const { return static_cast<int>(commands_.size()); }

    // The renderer created last and still alive (for screen capture by the game), or nullptr.
    static Renderer* Active();

    // Where a label's glyphs land, in the label's own space (as drawn: wrapped to its width,
    // aligned in its rect); a text wider or taller than its rect reaches past it. Empty for an
    // empty text or a label that is not on screen.
    Rect TextExtent(const Text& text);
    // One line of a label as drawn, in the label's own space: the font's line box (the room of
    // its ascent and descent) and the ink of its letters (tallest letter to lowest descender).
    struct TextLine {
        Rect box;
        Rect ink;
    };
    // The lines a label is set in, top line first; empty as TextExtent is. A line of spaces
    // has no ink (an empty rect).
    std::vector<TextLine> TextLines(const Text& text);

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;       // nullptr: no picture under that name
        std::shared_ptr<SDL_Surface> pixels;  // headless: premultiplied copy for turned quads
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t serial = 0;  // tells textures apart even when SDL reuses an address
        std::uint64_t revision = 0;
        long long lastUsed = 0;
    };
    // One textured (or plain) polygon: 4 corners for a quad, more for a radial fill.
    struct Command {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;
        bool opaque = false;  // texture with no transparent pixel
        std::uint64_t serial = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int clip = -1;  // index into clips_, -1: none
        SDL_Color color{255, 255, 255, 255};
    };
    // A line's extent in the layout's pixels, from the top-left corner of its block.
    struct LineSpan {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    struct LineInk {
        std::optional<LineSpan> box;  // absent: nothing is set in the line
        std::optional<LineSpan> ink;
    };
    struct TextEntry {
        std::string key;
        TextLayout layout;
        std::optional<std::vector<LineInk>> ink;  // measured when first asked for
        long long lastUsed = 0;
    };

    Renderer() = default;
    bool Init(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target);

    void BuildFrame();
    // The screen box a graphic is clipped to (the viewports of the scroll views it is in), as
    // an index into clips_; -1 when it is not clipped, -2 when nothing of it can show.
    int ClipFor(const Graphic& graphic);
    void AddImage(const Image& image);
    void AddRawImage(const RawImage& image);
    void AddText(const Text& text);
    // The label's layout as drawn (cached per label); null when it draws nothing. `scale` is
    // set to the screen pixels per unit of the label's space.
    const TextLayout* LayoutFor(const Text& text, float& scale);
    // A quad over the rect (x0, y0)-(x1, y1) of the graphic's own space (y up) with texture
    // coordinates (SDL's, v down) for its top-left and bottom-right corners.
    // `snap` moves an unturned quad onto whole pixels (text stays crisp).
    void AddQuad(const glm::mat4& toWorld, float x0, float y0, float x1, float y1, glm::vec2 uv0,
                 glm::vec2 uv1, const TextureEntry* texture, SDL_Color color, bool snap = false);
    void AddRadialFill(const Image& image, const glm::mat4& toWorld, const TextureEntry* texture,
                       SDL_Color color);
    void Paint();
    void PaintCommand(const Command& command);
    std::uint64_t FrameHash() const;
    void EvictUnused();

    const TextureEntry* SpriteTexture(const std::string& name);
    const TextureEntry* TextTexture(TTF_Font* font, const std::string& text);
    // Headless: the command's picture resampled to the size of `dst`, for a 1:1 blit; nullptr
    // when the command is not worth it (small, mirrored, a part of the picture, or unscaled).
    SDL_Texture* SizedTexture(const Command& command, const SDL_FRect& dst);
    // A texture of the surface (headless: in the frame's format), or nullptr.
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    // Headless: keeps an RGBA32 copy of what a texture was made from.
    void KeepPixels(TextureEntry& entry, SDL_Surface* surface);
    glm::vec2 ToScreen(glm::vec4 world) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only
    glm::ivec2 outputSize_{0, 0};
    FontCache fonts_;

    std::unordered_map<std::string, TextureEntry> sprites_;
    std::unordered_map<std::string, TextureEntry> texts_;  // by font and text
    std::unordered_map<const Text*, TextEntry> layouts_;
    // Headless: large pictures resampled to the size they are drawn at, by serial and size.
    std::unordered_map<std::string, TextureEntry> sized_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<SDL_Rect> clips_;
    int currentClip_ = -1;  // the clip of the graphic being added
    std::vector<int> indices_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t lastHash_ = 0;
    // What the last built frame was built from; 0: not built yet.
    std::uint64_t builtScene_ = 0;
    std::uint64_t builtTextures_ = 0;
    glm::ivec2 builtSize_{0, 0};
    long long frame_ = 0;
    bool dirty_ = true;
    bool lastFramePainted_ = false;
};

}  // namespace platform
