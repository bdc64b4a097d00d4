/*
 * Turns a font name, bold and italic flags and a pixel size into an open SDL_ttf font and keeps
 * the result under those four values. Get looks in the map first; on a miss ResolveFile picks a
 * file and the synthetic styles it still lacks, then Get opens and configures it. The cache keeps
 * ownership of the pointers it hands out, so they are valid only while it lives.
 */
#include "platform/render/font_cache.h"

#include <algorithm>
#include <filesystem>

#include "platform/log.h"

namespace platform {

namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a failed lookup return false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FontCache::FontCache() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("[FontCache] SDL_ttf failed: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit; left to the member's own destructor, TTF_CloseFont
    // would run after the library has shut down.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

std::string FontCache::ResolveFile(const std::string& name, bool bold, bool italic,
                                   int& syntheticStyle) {
    syntheticStyle = TTF_STYLE_NORMAL;
    if (EndsWith(name, ".ttf") && FileExists(name)) {
        if (bold) syntheticStyle |= TTF_STYLE_BOLD;
        if (italic) syntheticStyle |= TTF_STYLE_ITALIC;
        return name;
    }
    std::string family = name.empty() || name == "Sans" ? "DejaVuSans" : name;
    std::string base = std::string(kDejaVuDir) + family;
    if (!FileExists(base + ".ttf")) {
        // insert().second is true for a name's first appearance only, so further sizes and styles
        // of an unknown name do not repeat the warning.
        if (reported_.insert(name).second) {
            Log::Warning("[FontCache] no font \"" + name + "\"; using DejaVu Sans");
        }
        base = std::string(kDejaVuDir) + "DejaVuSans";
    }
    // Sans faces are "Oblique", serif faces "Italic".
    const char* slanted[] = {"Oblique", "Italic"};
    if (bold && italic) {
        for (const char* s : slanted) {
            std::string path = base + "-Bold" + s + ".ttf";
            if (FileExists(path)) return path;
        }
    }
    if (bold) {
        std::string path = base + "-Bold.ttf";
        if (FileExists(path)) {
            if (italic) syntheticStyle |= TTF_STYLE_ITALIC;
            return path;
        }
    }
    if (italic) {
        for (const char* s : slanted) {
            std::string path = base + "-" + s + ".ttf";
            if (FileExists(path)) {
                // Bold can still be set here only when no bold file was found, so the weight is
                // synthesised over the real slanted face.
                if (bold) syntheticStyle |= TTF_STYLE_BOLD;
                return path;
            }
        }
    }
    if (bold) syntheticStyle |= TTF_STYLE_BOLD;
    if (italic) syntheticStyle |= TTF_STYLE_ITALIC;
    return base + ".ttf";
}

TTF_Font* FontCache::Get(const std::string& name, bool bold, bool italic, int pixelSize) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The size is clamped before the key is built, so requests for 512 and 900 share one entry.
    Key key{name, bold, italic, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    int style = TTF_STYLE_NORMAL;
    std::string path = ResolveFile(name, bold, italic, style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        if (reported_.insert(path).second) {
            Log::Error("[FontCache] cannot open " + path + ": " + TTF_GetError());
        }
    } else {
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failure is kept too, so it is not retried every frame.
    fonts_[key].reset(font);
    return font;
}

}  // namespace platform
