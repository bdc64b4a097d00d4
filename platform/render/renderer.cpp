/*
 * Turns the canvas graphics into a list of textured or plain polygons and paints it through SDL,
 * to a window or to an in-memory surface (target_) when headless. Draw skips work twice: it builds
 * nothing when no revision has moved, and paints nothing when the built frame hashes like the last
 * one. BuildFrame fills vertices_, commands_ and clips_, which Paint then walks in order.
 * Textures, text layouts and resized pictures are cached between frames, and frame_ stamps their
 * last use. Headless drawing mixes SDL calls with direct writes to target_, so SDL's queue is
 * flushed before each direct write.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>

#include <glm/glm.hpp>

#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/render/soft_raster.h"
#include "platform/render/texture_registry.h"
#include "platform/scene_revision.h"
#include "platform/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// The renderer initialised last. A destructor clears it only if it still points to that renderer,
// so an older one going away does not unset a newer one.
Renderer* g_active = nullptr;

// Text textures and layouts not drawn for this many frames are freed.
constexpr long long kEvictAfterFrames = 300;
// The sweep runs on every 120th built frame. A text last used in frame 50 survives the sweep at
// 240 and goes at 360, when the cutoff is 60.
constexpr long long kEvictEveryFrames = 120;

// Clamps first, so values beyond 0..1 saturate instead of wrapping in the byte. 0.5 gives 127.5,
// which rounds to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Decides whether a picture may be copied without blending. A false answer for an opaque picture
// costs only speed, while a false "opaque" would paint its transparent pixels solid, so doubtful
// formats and a failed lock answer false.
bool IsOpaque(SDL_Surface* surface) {
    if (surface->format->Amask == 0 && !SDL_HasColorKey(surface)) return true;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;  // be safe: blend
    if (SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Deleter for the pixel copies that KeepPixels stores in a texture entry.
void FreeSurface(SDL_Surface* surface) {
    SDL_FreeSurface(surface);
}

// Names already warned about, shared by all renderers in the process. SpriteTexture removes a name
// once its picture loads, so a later loss is reported again.
std::set<std::string>& ReportedMissing() {
    static std::set<std::string> names;
    return names;
}

// Signed area of the parallelogram spanned by a and b; near zero when they are parallel or either
// has no length.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Renderer* Renderer::Active() {
    return g_active;
}

// Opens the window and its renderer, then hands both to a Renderer. Until Init has stored them
// nothing else owns them, so the failure path before that destroys the window by hand. Returns
// null, with the reason logged, when SDL offers no display, window or renderer.
std::unique_ptr<Renderer> Renderer::CreateWindowed(int width, int height,
                                                   const std::string& title) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("[Renderer] no display: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one. "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
        std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        Log::Error(std::string("[Renderer] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Below this the table cannot be laid out for play; the desktop stops a resize there.
    SDL_SetWindowMinimumSize(window, Screen::kMinimumWidth, Screen::kMinimumHeight);
    // Prefers the graphics card with vsync and falls back to SDL's software renderer. That
    // fallback still draws to a window, so target_ stays null and the headless shortcuts stay off.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("[Renderer] no renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Typing is switched on only while an input field has the focus.
    SDL_StopTextInput();
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init(window, renderer, nullptr)) return nullptr;
    float ddpi = 0.0f;
    int display = SDL_GetWindowDisplayIndex(window);
    // A display that cannot be found or reports no density is passed on as 0.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0.0f;
    Screen::SetDpi(ddpi);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("[Renderer] window ") + std::to_string(r->outputSize_.x) + "x" +
                  std::to_string(r->outputSize_.y) + " with the " + info.name + " renderer" +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : ""));
    }
    return r;
}

// Draws into a surface in memory, with no window or display needed. The surface has to outlive the
// SDL renderer that draws into it, and the destructor frees them in that order.
std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                         32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        Log::Error(std::string("[Renderer] cannot make the frame surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        Log::Error(std::string("[Renderer] no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Init(nullptr, renderer, target)) return nullptr;
    // A fixed density keeps headless results independent of the machine's display.
    Screen::SetDpi(Screen::kDefaultDpi);
    return r;
}

// Takes ownership of all three handles; the destructor releases whichever are set. A null `target`
// means windowed, and the rest of the class uses target_ to tell the two modes apart.
bool Renderer::Init(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target) {
    window_ = window;
    renderer_ = renderer;
    target_ = target;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    g_active = this;
    // Widgets that place things by a text (a field's caret) ask the renderer that sets it.
    Text::SetMeasure([this](const Text& text) { return TextExtent(text); });
    OnResize();
    return true;
}

// Textures go first because destroying the SDL renderer would free them too and leave the entries
// dangling. The renderer goes before the window or surface it draws to. The measure callback holds
// `this`, so it is withdrawn as well, unless a newer renderer has installed its own.
Renderer::~Renderer() {
    for (auto& [name, entry] : sprites_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : texts_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : sized_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
    if (g_active == this) {
        g_active = nullptr;
        Text::SetMeasure(nullptr);
    }
}

// Reads the output size in pixels, which can differ from the window size on high-density displays;
// that size is only the fallback. The result is at least 1 by 1 and is passed to Screen and
// Canvas, so layout and drawing agree. The dirty flag forces a repaint even if the frame hashes
// the same.
void Renderer::OnResize() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (target_ != nullptr) {
            w = target_->w;
            h = target_->h;
        } else if (window_ != nullptr) {
            SDL_GetWindowSize(window_, &w, &h);
        }
    }
    outputSize_ = glm::ivec2(std::max(w, 1), std::max(h, 1));
    Screen::SetSize(outputSize_.x, outputSize_.y);
    Canvas::SetScreenSize(glm::vec2(outputSize_));
    dirty_ = true;
}

// With an output 720 pixels high, a world y of 20 becomes 700. Only x and y are used, so depth has
// no effect.
glm::vec2 Renderer::ToScreen(glm::vec4 world) const {
    // The model is y-up with the origin at the bottom-left; SDL is y-down from the top-left.
    return glm::vec2(world.x, static_cast<float>(outputSize_.y) - world.y);
}

// Builds and shows one frame, or leaves the last one standing. Exceptions end here and are logged,
// so one failing frame does not stop the caller's loop.
void Renderer::Draw() {
    try {
        // Both counters are read before building. A change made while the frame is being built
        // then leaves the stored value behind the current one, and the next Draw builds again.
        const std::uint64_t scene = SceneRevision::Current();
        const std::uint64_t textures = TextureRegistry::Generation();
        // Nothing that can show has moved: the frame on screen stands, unbuilt. (A running
        // tween may drive something that bypasses the setters, so it always rebuilds.)
        if (!dirty_ && scene == builtScene_ && textures == builtTextures_ &&
            outputSize_ == builtSize_ && TweenManager::Instance().ActiveCount() == 0) {
            lastFramePainted_ = false;
            return;
        }
        ++frame_;  // counts built frames: what a still screen shows is never evicted
        if (frame_ % kEvictEveryFrames == 0) EvictUnused();
        BuildFrame();
        // Recorded only once BuildFrame has returned. If it throws, the old values stay and the
        // next Draw tries again.
        builtScene_ = scene;
        builtTextures_ = textures;
        builtSize_ = outputSize_;
        std::uint64_t hash = FrameHash();
        // A revision can move without any visible effect, for example when a setter touches
        // something hidden. The hash catches this and saves the painting, but a dirty frame is
        // painted regardless.
        if (!dirty_ && hash == lastHash_) {
            lastFramePainted_ = false;
            return;
        }
        Paint();
        SDL_RenderPresent(renderer_);
        lastHash_ = hash;
        dirty_ = false;
        lastFramePainted_ = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Renderer] frame failed: ") + e.what());
    } catch (...) {
        Log::Error("[Renderer] frame failed");
    }
}

// Rebuilds the command list from nothing, in draw order, so later graphics cover earlier ones.
// currentClip_ is set before each Add call because AddQuad and AddRadialFill copy it into their
// commands. Graphics of other types than these three produce no commands.
void Renderer::BuildFrame() {
    vertices_.clear();
    commands_.clear();
    clips_.clear();
    for (Graphic* g : Canvas::GraphicsInDrawOrder()) {
        if (g->IsBeingDestroyed()) continue;
        currentClip_ = ClipFor(*g);
        if (currentClip_ == -2) continue;
        if (auto* image = dynamic_cast<Image*>(g)) {
            AddImage(*image);
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            AddRawImage(*raw);
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            AddText(*text);
        }
    }
}

// Returns an index into clips_, -1 when no viewport clips the graphic, or -2 when nothing of it
// can show. The box starts as the whole output and shrinks with each viewport, so nested scroll
// views show only what they have in common.
int Renderer::ClipFor(const Graphic& graphic) {
    GameObject* self = graphic.gameObject();
    bool clipped = false;
    SDL_Rect box{0, 0, outputSize_.x, outputSize_.y};
    // The same viewports that keep a tap from reaching what they hide, in output pixels.
    for (RectTransform* view : ScrollRect::ClippingViewports(self)) {
        // Starts inverted, so the first corner replaces both bounds. A rotated viewport is clipped
        // by its upright bounding box, since SDL clips only to upright rectangles.
        glm::vec2 lo(1e30f);
        glm::vec2 hi(-1e30f);
        for (const glm::vec3& corner : view->GetWorldCorners()) {
            glm::vec2 p = ToScreen(glm::vec4(corner, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        SDL_Rect viewBox{static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)),
                         0, 0};
        // Rounds both edges and subtracts, rather than rounding the width. Edges at 10.4 and 20.6
        // give x 10 and width 11, reaching pixel edge 21; the width 10.2 rounded by itself would
        // stop at 20, leaving a gap to a neighbour that starts there.
        viewBox.w = static_cast<int>(std::lround(hi.x)) - viewBox.x;
        viewBox.h = static_cast<int>(std::lround(hi.y)) - viewBox.y;
        SDL_Rect both;
        if (SDL_IntersectRect(&box, &viewBox, &both) == SDL_FALSE) return -2;
        box = both;
        clipped = true;
    }
    if (!clipped) return -1;
    clips_.push_back(box);
    return static_cast<int>(clips_.size()) - 1;
}

// Returns the cached texture for a picture name, remade when the registry's revision for that name
// changes. The result is never null, but its `texture` is when the picture is missing or cannot be
// uploaded. That failure is cached too, so it is not retried until the revision moves.
const Renderer::TextureEntry* Renderer::SpriteTexture(const std::string& name) {
    std::uint64_t revision = TextureRegistry::Revision(name);
    auto it = sprites_.find(name);
    if (it != sprites_.end() && it->second.revision == revision) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TextureEntry& entry = sprites_[name];
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry = TextureEntry{};
    entry.revision = revision;
    entry.lastUsed = frame_;
    // A new serial marks new content. It changes the frame hash, so the picture is repainted even
    // if nothing moved, and it keeps SizedTexture from finding copies made of the old picture.
    entry.serial = nextSerial_++;
    BitmapPtr picture = TextureRegistry::Resolve(name);
    if (picture == nullptr) {
        if (ReportedMissing().insert(name).second) {
            Log::Warning("[Renderer] no picture named \"" + name + "\"");
        }
        return &entry;
    }
    SDL_Surface* surface = picture->SdlSurface();
    entry.texture = MakeTexture(surface);
    if (entry.texture == nullptr) {
        Log::Error("[Renderer] cannot make a texture of \"" + name + "\": " + SDL_GetError());
        return &entry;
    }
    ReportedMissing().erase(name);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.opaque = IsOpaque(surface);
    KeepPixels(entry, surface);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return &entry;
}

// Caches one texture for each pair of font and text. The font's address serves as part of the key
// because FontCache keeps its fonts open and holds a separate one for each size and style. Text
// that cannot be drawn leaves an entry without a texture, which AddText skips.
const Renderer::TextureEntry* Renderer::TextTexture(TTF_Font* font, const std::string& text) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
    key += '\x1f';
    key += text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TextureEntry& entry = texts_[key];
    entry.lastUsed = frame_;
    entry.serial = nextSerial_++;
    // White, so one texture serves every colour through the vertex tint.
    const Bitmap picture = Bitmap::RenderText(font, text);
    if (!picture) return &entry;
    SDL_Surface* surface = picture.SdlSurface();
    entry.texture = MakeTexture(surface);
    entry.width = surface->w;
    entry.height = surface->h;
    if (entry.texture != nullptr) KeepPixels(entry, surface);
    if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entry;
}

// Uploads a surface, which stays the caller's. When the headless route fails at any step, SDL's
// own conversion is the last resort, and the result is null only if that fails too.
SDL_Texture* Renderer::MakeTexture(SDL_Surface* surface) {
    if (target_ == nullptr) return SDL_CreateTextureFromSurface(renderer_, surface);
    // Headless: in the frame's own format, so SDL blits copy and blend without converting
    // every pixel.
    SDL_Surface* same = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (same == nullptr) return SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, same->w, same->h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, same->pixels, same->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    // Frees only a converted copy, never the caller's surface.
    if (same != surface) SDL_FreeSurface(same);
    return texture != nullptr ? texture : SDL_CreateTextureFromSurface(renderer_, surface);
}

// Keeps CPU-side pixels for the software rasteriser, so only headless rendering pays for them.
// They are premultiplied so that filtering at a transparent edge does not pull in the hidden
// colour of clear pixels. If the copy fails, PaintCommand falls back to SDL's drawing.
void Renderer::KeepPixels(TextureEntry& entry, SDL_Surface* surface) {
    if (target_ == nullptr) return;
    SDL_Surface* copy = PremultipliedCopy(surface);
    if (copy != nullptr) entry.pixels.reset(copy, &FreeSurface);
}

// Appends one rectangle, given in local units, as four screen vertices. Their order, top-left,
// top-right, bottom-right, bottom-left of the untransformed rectangle, is what PaintCommand and
// SizedTexture count on. uv0 belongs to the top-left and uv1 to the bottom-right.
void Renderer::AddQuad(const glm::mat4& toWorld, float x0, float y0, float x1, float y1,
                       glm::vec2 uv0, glm::vec2 uv1, const TextureEntry* texture, SDL_Color color,
                       bool snap) {
    if (color.a == 0) return;
    glm::vec2 p[4] = {
        ToScreen(toWorld * glm::vec4(x0, y1, 0.0f, 1.0f)),  // top-left
        ToScreen(toWorld * glm::vec4(x1, y1, 0.0f, 1.0f)),  // top-right
        ToScreen(toWorld * glm::vec4(x1, y0, 0.0f, 1.0f)),  // bottom-right
        ToScreen(toWorld * glm::vec4(x0, y0, 0.0f, 1.0f)),  // bottom-left
    };
    for (const glm::vec2& q : p) {
        // One infinite or NaN coordinate drops the whole quad, before it can reach the rounding to
        // integers during painting.
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    }
    // Seen edge-on (turned 90 degrees about x or y): nothing to draw.
    float area = Cross(p[1] - p[0], p[3] - p[0]);
    if (std::abs(area) < 0.01f) return;
    // Moves all four corners by the same amount, so the size is kept. A top-left at (10.3, 20.6)
    // shifts the quad by (-0.3, +0.4). Text needs this because glyphs drawn between pixels would
    // be blurred by filtering.
    if (snap) {
        glm::vec2 shift = glm::round(p[0]) - p[0];
        for (glm::vec2& q : p)
            q += shift;
    }
    glm::vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    Command command;
    command.clip = currentClip_;
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = 4;
    command.color = color;
    if (texture != nullptr) {
        command.texture = texture->texture;
        command.pixels = texture->pixels.get();
        command.opaque = texture->opaque;
        command.serial = texture->serial;
    }
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            SDL_Vertex{SDL_FPoint{p[i].x, p[i].y}, color, SDL_FPoint{uv[i].x, uv[i].y}});
    commands_.push_back(command);
}

// Turns an image into a quad, a cropped quad for a linear fill, or a fan for a partial radial
// fill. An image without a sprite is drawn as a plain rectangle in its colour.
void Renderer::AddImage(const Image& image) {
    RectTransform* rt = image.rectTransform();
    if (rt == nullptr) return;
    SDL_Color color = ToSdl(image.EffectiveColor());
    if (color.a == 0) return;
    const TextureEntry* texture = nullptr;
    if (image.sprite() != nullptr) {
        texture = SpriteTexture(image.sprite()->name);
        if (texture->texture == nullptr) return;  // a missing picture draws nothing
    }
    glm::mat4 toWorld = rt->localToWorldMatrix();
    Rect r = image.DrawRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    float x0 = r.xMin();
    float y0 = r.yMin();
    float x1 = r.xMax();
    float y1 = r.yMax();
    glm::vec2 uv0(0.0f, 0.0f);
    glm::vec2 uv1(1.0f, 1.0f);
    // A linear fill cuts the rectangle and the texture range by the same share, so the picture is
    // cropped rather than squeezed. For a rectangle 200 wide filled to 0.25 from the right, x0
    // moves to x1 - 50 and uv0.x to 0.75.
    if (image.type() == Image::Type::Filled) {
        float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        switch (image.fillMethod()) {
            case Image::FillMethod::Horizontal:
                if (image.fillOrigin() == 1) {  // from the right
                    x0 = x1 - r.width * fill;
                    uv0.x = 1.0f - fill;
                } else {
                    x1 = x0 + r.width * fill;
                    uv1.x = fill;
                }
                break;
            case Image::FillMethod::Vertical:
                if (image.fillOrigin() == 1) {  // from the top
                    y0 = y1 - r.height * fill;
                    uv1.y = fill;
                } else {
                    // Texture v runs downwards, so keeping the bottom quarter means v from 0.75 to
                    // 1 while y1 drops to a quarter of the height.
                    y1 = y0 + r.height * fill;
                    uv0.y = 1.0f - fill;
                }
                break;
            case Image::FillMethod::Radial360:
                // A full circle is the whole rectangle, so it leaves the switch and takes the
                // cheaper quad.
                if (fill < 1.0f) {
                    AddRadialFill(image, toWorld, texture, color);
                    return;
                }
                break;
        }
    }
    AddQuad(toWorld, x0, y0, x1, y1, uv0, uv1, texture, color);
}

// Builds a fan: the centre first, then points along the rectangle's rim from the start angle to
// the end of the sweep. The caller has already dealt with empty and full fills and invisible
// colours.
void Renderer::AddRadialFill(const Image& image, const glm::mat4& toWorld,
                             const TextureEntry* texture, SDL_Color color) {
    Rect r = image.DrawRect();
    glm::vec2 c = r.center();
    glm::vec2 half = r.size() * 0.5f;
    constexpr float kPi = 3.14159265358979f;
    // Origins: 0 bottom, 1 right, 2 top, 3 left (angles in the y-up plane).
    const float origins[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    float start = origins[std::clamp(image.fillOrigin(), 0, 3)];
    float direction = image.fillClockwise() ? -1.0f : 1.0f;
    float sweep = 2.0f * kPi * image.fillAmount();
    // Angles travelled from the start, in the fill direction. Corners inside the sweep have to be
    // points of the fan, or the straight edge between two rim points would cut them off. On a
    // square filled clockwise from the top to 0.25, the steps are 0, pi/4 (the top-right corner)
    // and pi/2.
    std::vector<float> steps{0.0f};
    for (int i = 0; i < 4; ++i) {  // the rect's corners inside the sweep
        glm::vec2 corner(i == 0 || i == 3 ? half.x : -half.x, i < 2 ? half.y : -half.y);
        float angle = std::atan2(corner.y, corner.x);
        // The difference lies between -2 pi and 2 pi whichever way it is turned. Adding 4 pi makes
        // it positive before fmod, which would otherwise keep a negative sign.
        float along = std::fmod((angle - start) * direction + 4.0f * kPi, 2.0f * kPi);
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    auto vertexAt = [&](glm::vec2 local) {
        glm::vec2 uv((local.x - r.x) / r.width, 1.0f - (local.y - r.y) / r.height);
        glm::vec2 s = ToScreen(toWorld * glm::vec4(local, 0.0f, 1.0f));
        return SDL_Vertex{SDL_FPoint{s.x, s.y}, color, SDL_FPoint{uv.x, uv.y}};
    };
    Command command;
    command.clip = currentClip_;
    command.firstVertex = static_cast<int>(vertices_.size());
    if (texture != nullptr) {
        command.texture = texture->texture;
        command.pixels = texture->pixels.get();
        command.opaque = texture->opaque;
        command.serial = texture->serial;
    }
    command.color = color;
    vertices_.push_back(vertexAt(c));
    for (float along : steps) {
        float angle = start + direction * along;
        glm::vec2 dir(std::cos(angle), std::sin(angle));
        // Distance along the ray to the vertical and to the horizontal sides; the nearer one is
        // the rim. With half sizes 50 and 20 at 45 degrees these are about 70.7 and 28.3, so the
        // point is (20, 20) from the centre. A ray parallel to a side gets a huge distance instead
        // of a division by nearly zero.
        float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        vertices_.push_back(vertexAt(c + dir * std::min(tx, ty)));
    }
    command.vertexCount = static_cast<int>(vertices_.size()) - command.firstVertex;
    commands_.push_back(command);
}

// Like AddImage, but without fills, and with a texture range chosen by the image.
void Renderer::AddRawImage(const RawImage& image) {
    RectTransform* rt = image.rectTransform();
    if (rt == nullptr) return;
    SDL_Color color = ToSdl(image.EffectiveColor());
    if (color.a == 0) return;
    const TextureEntry* texture = nullptr;
    if (image.texture() != nullptr) {
        texture = SpriteTexture(image.texture()->name);
        if (texture->texture == nullptr) return;
    }
    Rect r = rt->rect();
    // A uvRect covering the upper half, y from 0.5 to 1, becomes v from 0 to 0.5.
    Rect uv = image.uvRect();
    // uvRect is y-up like the model; SDL's v runs down from the top row.
    AddQuad(rt->localToWorldMatrix(), r.xMin(), r.yMin(), r.xMax(), r.yMax(),
            glm::vec2(uv.xMin(), 1.0f - uv.yMax()), glm::vec2(uv.xMax(), 1.0f - uv.yMin()), texture,
            color);
}

// Returns the label's layout in screen pixels, made again only when something that shapes it
// changes, and sets `scale` to pixels per local unit. Returns null, with nothing to draw, for
// empty text, a missing transform or a scale that is tiny or not finite. TextExtent, TextLines and
// AddText all go through here, so measuring and drawing agree.
const TextLayout* Renderer::LayoutFor(const Text& text, float& scale) {
    RectTransform* rt = text.rectTransform();
    if (rt == nullptr || text.text().empty()) return nullptr;
    const glm::mat4 toWorld = rt->localToWorldMatrix();
    // Pixels per unit of the label's own space: glyphs are rasterised at their size on screen.
    scale = std::max(glm::length(glm::vec2(toWorld[0])), glm::length(glm::vec2(toWorld[1])));
    // Written as a negated comparison so that NaN is rejected too.
    if (!(scale > 1e-4f) || !std::isfinite(scale)) return nullptr;
    const Rect r = rt->rect();
    const glm::vec2 align = AnchorFractionFromTopLeft(text.alignment());

    TextLayoutRequest request;
    request.fontName = text.font();
    // A 20-unit font at scale 1.5 is rasterised at 30 pixels. The clamp keeps the size in the
    // range FontCache::Get accepts.
    request.pixelSize = std::clamp(static_cast<int>(std::lround(text.fontSize() * scale)), 1,
                                   FontCache::kMaxPixelSize);
    request.runScale = scale;
    request.bold = text.fontStyle() == Text::FontStyle::Bold ||
                   text.fontStyle() == Text::FontStyle::BoldAndItalic;
    request.italic = text.fontStyle() == Text::FontStyle::Italic ||
                     text.fontStyle() == Text::FontStyle::BoldAndItalic;
    request.boxWidth = std::max(0.0f, std::round(r.width * scale));
    request.wrap = text.horizontalOverflow() == Text::HorizontalWrapMode::Wrap;
    request.alignX = align.x;

    // The key has to hold every input that affects the layout; one left out would leave a stale
    // layout on screen. It also covers a new label created at the address of a destroyed one,
    // since layouts_ is indexed by address and the key is compared before reuse. Vertical
    // alignment is absent because callers apply it afterwards.
    std::string key = text.text();
    key += '\x1f';
    key += text.richText() ? 'r' : 'l';
    key += request.fontName + '\x1f' + std::to_string(request.pixelSize) + ' ' +
           std::to_string(request.runScale) + ' ' + std::to_string(request.bold) +
           std::to_string(request.italic) + ' ' + std::to_string(request.boxWidth) + ' ' +
           std::to_string(request.alignX) + (request.wrap ? 'w' : 'o');
    TextEntry& entry = layouts_[&text];
    if (entry.key != key || entry.layout.segments.empty()) {
        entry.key = std::move(key);
        entry.layout = LayoutText(text.runs(), request, fonts_);
        // The line bounds cached by TextLines belong to the old layout and have to go with it.
        entry.ink.reset();
    }
    entry.lastUsed = frame_;
    return &entry.layout;
}

// Bounds of the laid-out text in the label's local units, y up; an empty Rect when there is none.
// Horizontally it spans from the leftmost segment to the rightmost end, vertically the whole
// block.
Rect Renderer::TextExtent(const Text& text) {
    float scale = 1.0f;
    const TextLayout* layout = LayoutFor(text, scale);
    if (layout == nullptr || layout->segments.empty()) return {};
    const Rect r = text.rectTransform()->rect();
    const glm::vec2 align = AnchorFractionFromTopLeft(text.alignment());
    // Places the block by giving align.y of the spare height to the space above it. A rect 100
    // units high at scale 2 with a 40-pixel block and align.y 0.5 leaves 80 pixels, or 40 units,
    // above. A block taller than the rect makes this negative and sticks out at the top.
    const float top = (r.height * scale - layout->height) * align.y;
    float left = layout->segments.front().x;
    float right = left;
    for (const TextLayout::Segment& seg : layout->segments) {
        left = std::min(left, seg.x);
        right = std::max(right, seg.x + seg.width);
    }
    return {r.xMin() + left / scale, r.yMax() - (top + layout->height) / scale,
            (right - left) / scale, layout->height / scale};
}

// Gives each line's box and the vertical reach of its visible letters, in local units. The bounds
// are gathered once per layout in pixels from the block's top and cached in the entry; the placing
// is redone on each call because the rect may change without a new layout.
std::vector<Renderer::TextLine> Renderer::TextLines(const Text& text) {
    float scale = 1.0f;
    const TextLayout* layout = LayoutFor(text, scale);
    if (layout == nullptr || layout->segments.empty()) return {};
    // LayoutFor has just created or refreshed this entry, so the lookup finds it.
    TextEntry& entry = layouts_[&text];
    if (!entry.ink) {
        entry.ink.emplace(static_cast<std::size_t>(layout->lineCount));
        const auto grow = [](std::optional<LineSpan>& span, const LineSpan& more) {
            if (!span) {
                span = more;
                return;
            }
            span->left = std::min(span->left, more.left);
            span->right = std::max(span->right, more.right);
            span->top = std::min(span->top, more.top);
            span->bottom = std::max(span->bottom, more.bottom);
        };
        for (const TextLayout::Segment& seg : layout->segments) {
            LineInk& line = (*entry.ink)[static_cast<std::size_t>(seg.line)];
            grow(line.box, {seg.x, seg.x + seg.width, seg.y, seg.y + seg.height});
            // The letters' own bounds, as the font sets them above and below the baseline.
            const float baseline = seg.y + static_cast<float>(TTF_FontAscent(seg.font));
            const char* at = seg.text.data();
            // Stops at the first invalid UTF-8 byte. The unchecked decoder in the loop does no
            // validation of its own, so it must stay within this prefix.
            const char* end = utf8::find_invalid(at, at + seg.text.size());
            while (at != end) {
                const std::uint32_t cp = utf8::unchecked::next(at);
                int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
                if (TTF_GlyphMetrics32(seg.font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
                    maxY <= minY)
                    continue;  // a space, or a letter the font lacks
                // Glyph metrics count upwards from the baseline while layout y runs down. With the
                // baseline at 25, a letter reaching from -3 to 12 covers 13 to 28. Only the height
                // comes from the letters; left and right are the segment's own.
                grow(line.ink, {seg.x, seg.x + seg.width, baseline - static_cast<float>(maxY),
                                baseline - static_cast<float>(minY)});
            }
        }
    }
    // Placed as AddText places the block in the label's rect.
    const Rect r = text.rectTransform()->rect();
    const glm::vec2 align = AnchorFractionFromTopLeft(text.alignment());
    const float top = (r.height * scale - layout->height) * align.y;
    const auto place = [&](const LineSpan& span) {
        return Rect{r.xMin() + span.left / scale, r.yMax() - (top + span.bottom) / scale,
                    (span.right - span.left) / scale, (span.bottom - span.top) / scale};
    };
    std::vector<TextLine> out;
    out.reserve(entry.ink->size());
    // Lines without any segment are left out, so positions in the result need not match line
    // numbers. A line of spaces alone has a box but an empty ink rect.
    for (const LineInk& line : *entry.ink)
        if (line.box) out.push_back({place(*line.box), line.ink ? place(*line.ink) : Rect{}});
    return out;
}

// Adds one quad for each segment of the layout. Fully transparent text returns before any layout
// or texture is made.
void Renderer::AddText(const Text& text) {
    Color base = text.EffectiveColor();
    if (base.a <= 0.0f) return;
    float scale = 1.0f;
    const TextLayout* layout = LayoutFor(text, scale);
    if (layout == nullptr) return;
    RectTransform* rt = text.rectTransform();
    const glm::mat4 toWorld = rt->localToWorldMatrix();
    const Rect r = rt->rect();
    const glm::vec2 align = AnchorFractionFromTopLeft(text.alignment());
    // Upright, unscaled-by-rotation labels land on whole pixels.
    bool upright = std::abs(toWorld[0][1]) < 1e-5f && std::abs(toWorld[1][0]) < 1e-5f &&
                   toWorld[0][0] > 0.0f && toWorld[1][1] > 0.0f;
    float top = (r.height * scale - layout->height) * align.y;
    for (const TextLayout::Segment& seg : layout->segments) {
        const TextureEntry* texture = TextTexture(seg.font, seg.text);
        if (texture->texture == nullptr) continue;
        Color c = base;
        if (seg.color) {
            c = *seg.color;
            // A colour from rich text replaces the label's, but the label's alpha still applies,
            // so fading the label fades coloured words too: 0.5 on a 0.5 label gives 0.25.
            c.a *= base.a;
        }
        float x0 = r.xMin() + seg.x / scale;
        float y1 = r.yMax() - (top + seg.y) / scale;
        // Texture sizes are in screen pixels, so dividing by the scale gives local units, and the
        // label's matrix brings them back to their pixel size.
        float x1 = x0 + texture->width / scale;
        float y0 = y1 - texture->height / scale;
        AddQuad(toWorld, x0, y0, x1, y1, glm::vec2(0.0f), glm::vec2(1.0f), texture, ToSdl(c),
                upright);
    }
}

// Replays commands_ over black, which also lets CaptureFrame repeat the last frame without
// building it. The clip is changed only when the index differs, and is cleared at the end so that
// it does not leak into the next use of the renderer.
void Renderer::Paint() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    int clip = -1;
    for (const Command& command : commands_) {
        if (command.clip != clip) {
            clip = command.clip;
            SDL_RenderSetClipRect(renderer_, clip >= 0 ? &clips_[clip] : nullptr);
        }
        PaintCommand(command);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Picks the cheapest way to draw a command: a rectangle fill, a 1:1 copy of a resized picture, a
// scaled copy, or general polygons for turned shapes and radial fills.
void Renderer::PaintCommand(const Command& command) {
    const SDL_Vertex* v = vertices_.data() + command.firstVertex;
    SDL_Color color = command.color;
    // Copying without blending is allowed only when neither the tint nor the picture has any
    // transparency.
    bool blend = color.a < 255 || (command.texture != nullptr && !command.opaque);
    SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (command.vertexCount == 4) {
        // An unturned quad goes through the (much faster) blitter.
        const float e = 1e-3f;
        // A half turn or a mirrored quad passes as well, as does a four-point radial fan that
        // happens to form an upright rectangle. The first vertex need not be the top-left, which
        // is why the box below is built with min and abs. A quarter turn fails and is drawn as a
        // polygon.
        bool aligned = std::abs(v[0].position.y - v[1].position.y) < e &&
                       std::abs(v[2].position.y - v[3].position.y) < e &&
                       std::abs(v[0].position.x - v[3].position.x) < e &&
                       std::abs(v[1].position.x - v[2].position.x) < e;
        if (aligned) {
            SDL_FRect dst{std::min(v[0].position.x, v[1].position.x),
                          std::min(v[0].position.y, v[3].position.y),
                          std::abs(v[1].position.x - v[0].position.x),
                          std::abs(v[3].position.y - v[0].position.y)};
            if (command.texture == nullptr && target_ != nullptr) {
                // SDL blends a fill on this surface format pixel by pixel through its generic
                // path; a dialog's full-screen shade alone cost milliseconds.
                SDL_RenderFlush(renderer_);
                FillRectBlend(target_, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, color,
                              command.clip >= 0 ? &clips_[command.clip] : nullptr);
                return;
            }
            if (command.texture == nullptr) {
                SDL_SetRenderDrawBlendMode(renderer_, mode);
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(renderer_, &dst);
                return;
            }
            if (target_ != nullptr && command.pixels != nullptr) {
                // Null means the picture is small, cropped, mirrored, already the right size or
                // could not be resized; the scaled copy further down then handles it.
                if (SDL_Texture* sized = SizedTexture(command, dst)) {
                    // Drawn at its size on screen once; from then on a plain 1:1 blit.
                    SDL_Rect at{
                        static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                        static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
                    SDL_SetTextureColorMod(sized, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(sized, color.a);
                    SDL_SetTextureBlendMode(sized, mode);
                    SDL_RenderCopy(renderer_, sized, nullptr, &at);
                    return;
                }
            }
            int tw = 0;
            int th = 0;
            SDL_QueryTexture(command.texture, nullptr, nullptr, &tw, &th);
            float u0 = v[0].tex_coord.x;
            float u1 = v[1].tex_coord.x;
            float v0 = v[0].tex_coord.y;
            float v1 = v[3].tex_coord.y;
            int flip = SDL_FLIP_NONE;
            // Mirror when position and texture run in opposite directions along an axis. A quad
            // turned by 180 degrees has both of its axes reversed on screen, so it gets both
            // flips.
            if ((v[1].position.x < v[0].position.x) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
            if ((v[3].position.y < v[0].position.y) != (v1 < v0)) flip |= SDL_FLIP_VERTICAL;
            // Converts texture fractions to whole texels: u from 0.75 to 1 on a 64-pixel picture
            // gives x 48 and width 16. A slice that rounds to nothing is not drawn.
            SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                         static_cast<int>(std::lround(std::min(v0, v1) * th)),
                         static_cast<int>(std::lround(std::abs(u1 - u0) * tw)),
                         static_cast<int>(std::lround(std::abs(v1 - v0) * th))};
            if (src.w <= 0 || src.h <= 0) return;
            SDL_SetTextureColorMod(command.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(command.texture, color.a);
            SDL_SetTextureBlendMode(command.texture, mode);
            SDL_RenderCopyExF(renderer_, command.texture, &src, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            return;
        }
    }
    // The rasteriser writes to the surface itself and knows nothing of SDL's clip, so the clip box
    // is passed along. A texture whose pixel copy failed goes on to SDL's geometry instead.
    if (target_ != nullptr && (command.texture == nullptr || command.pixels != nullptr)) {
        SDL_RenderFlush(renderer_);  // keep the order with what SDL has queued
        FillConvexPolygon(target_, v, command.vertexCount, command.pixels,
                          command.clip >= 0 ? &clips_[command.clip] : nullptr);
        return;
    }
    // Splits the shape into triangles that share vertex 0. Five vertices give (0,1,2), (0,2,3) and
    // (0,3,4). For a radial fill vertex 0 is the centre, so the fan follows the sweep.
    indices_.clear();
    for (int i = 1; i + 1 < command.vertexCount; ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    // Colour and alpha modulation stay set on a texture between draws, so a tint left by the
    // rectangle path has to be reset or it would be applied on top of the vertex colours.
    if (command.texture != nullptr) {
        // The vertices carry the tint.
        SDL_SetTextureColorMod(command.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(command.texture, 255);
        SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, command.texture, v, command.vertexCount, indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Returns the command's picture resampled to its size on screen, or null when it does not qualify
// or cannot be made. It needs command.pixels, so the caller checks that first. The threshold
// equals 128 by 128 pixels: 200 by 100 qualifies, 120 by 120 does not.
SDL_Texture* Renderer::SizedTexture(const Command& command, const SDL_FRect& dst) {
    const SDL_Vertex* v = vertices_.data() + command.firstVertex;
    const int w = static_cast<int>(std::lround(dst.w));
    const int h = static_cast<int>(std::lround(dst.h));
    // Only whole, unmirrored pictures drawn at another size; small ones blit fast enough.
    const bool whole = v[0].tex_coord.x == 0.0f && v[0].tex_coord.y == 0.0f &&
                       v[2].tex_coord.x == 1.0f && v[2].tex_coord.y == 1.0f &&
                       v[1].position.x > v[0].position.x && v[3].position.y > v[0].position.y;
    if (!whole || w <= 0 || h <= 0 || w * h < 16384 ||
        (w == command.pixels->w && h == command.pixels->h)) {
        return nullptr;
    }
    // The serial stands for the picture's content, so a changed picture gets a new key and its old
    // copies age out in EvictUnused.
    std::string key =
        std::to_string(command.serial) + ' ' + std::to_string(w) + 'x' + std::to_string(h);
    auto it = sized_.find(key);
    if (it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // Stored before the work starts. If a step fails, the entry stays without a texture and later
    // lookups return null at once instead of trying again.
    TextureEntry& entry = sized_[key];
    entry.lastUsed = frame_;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (canvas == nullptr) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = v[i];
        // White keeps the picture's own colours, so one resized copy serves every tint; the caller
        // sets tint and alpha when copying it.
        quad[i].color = SDL_Color{255, 255, 255, 255};
        quad[i].position.x = (i == 1 || i == 2) ? static_cast<float>(w) : 0.0f;
        quad[i].position.y = i >= 2 ? static_cast<float>(h) : 0.0f;
    }
    FillConvexPolygon(canvas, quad, 4, command.pixels);
    // Filtered premultiplied; SDL blends straight alpha.
    for (int y = 0; y < h; ++y) {
        auto* p = static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch;
        for (int x = 0; x < w; ++x, p += 4) {
            // Divides colour by alpha, rounding to nearest: a value of 64 at alpha 128 becomes
            // (16320 + 64) / 128 = 128. Opaque pixels need no change, and at alpha 0 there is
            // nothing to divide by.
            if (p[3] == 255 || p[3] == 0) continue;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<Uint8>(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
        }
    }
    entry.texture = MakeTexture(canvas);
    SDL_FreeSurface(canvas);
    if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

// Reduces what the frame would show to one number for Draw to compare. Each byte is xored in and
// then multiplied, so the order of commands counts. Pictures are represented by their serial, not
// their pixels, so anything that changes a texture's content must give it a new serial.
std::uint64_t Renderer::FrameHash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    mix(&outputSize_, sizeof(outputSize_));
    for (const Command& c : commands_) {
        mix(&c.serial, sizeof(c.serial));
        mix(&c.vertexCount, sizeof(c.vertexCount));
        // Mixes in the box rather than its index, so moving a viewport changes the hash even when
        // the index stays the same.
        if (c.clip >= 0) mix(&clips_[c.clip], sizeof(SDL_Rect));
        for (int i = 0; i < c.vertexCount; ++i) {
            const SDL_Vertex& v = vertices_[c.firstVertex + i];
            mix(&v.position, sizeof(v.position));
            mix(&v.color, sizeof(v.color));
            mix(&v.tex_coord, sizeof(v.tex_coord));
        }
    }
    return h;
}

// Drops text textures, resized pictures and layouts whose last use lies before the cutoff. Draw
// calls it before BuildFrame, so whatever the new frame needs is looked up or made again
// afterwards. sprites_ is not swept: those entries stay until their picture changes or the
// renderer ends.
void Renderer::EvictUnused() {
    long long cutoff = frame_ - kEvictAfterFrames;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed < cutoff) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (it->second.lastUsed < cutoff) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (it->second.lastUsed < cutoff) {
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the current frame as a picture of its own. Headless, the conversion copies the surface,
// so later drawing does not alter the result.
Bitmap Renderer::CaptureFrame() {
    if (target_ != nullptr)
        return Bitmap::Adopt(SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0));
    // What a window showed is gone once presented: paint the last frame again and read it.
    Paint();
    // The repainting overwrote the window's back buffer without presenting it, so the next Draw
    // must paint in full.
    dirty_ = true;
    Bitmap frame = Bitmap::Create(outputSize_.x, outputSize_.y);
    SDL_Surface* surface = frame.SdlSurface();
    if (surface != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   surface->pixels, surface->pitch) != 0) {
        Log::Error(std::string("[Renderer] cannot read the frame: ") + SDL_GetError());
        return Bitmap();
    }
    return frame;
}

// Captures the frame and writes it as a PNG, returning false with a logged reason if either step
// fails.
bool Renderer::SaveScreenshot(const std::string& path) {
    auto frame = CaptureFrame();
    if (!frame) {
        Log::Error("[Renderer] no frame to save to " + path);
        return false;
    }
    if (!frame.SavePng(path)) {
        Log::Error("[Renderer] cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
