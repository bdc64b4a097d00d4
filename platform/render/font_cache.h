#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace platform {

// Opens the fonts texts ask for and keeps them. A font name is a DejaVu family ("" or
// "DejaVuSans" by default, "DejaVuSerif", "DejaVuSansCondensed"...) or a path to a .ttf file;
// bold and italic use the family's own bold and oblique files where they exist and SDL_ttf's
// synthetic styles otherwise. An unknown name falls back to DejaVu Sans.
class FontCache {
public:
    static constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
    static constexpr int kMaxPixelSize = 512;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at a pixel size (1..kMaxPixelSize), or nullptr when no font file can be opened.
    TTF_Font* Get(const std::string& name, bool bold, bool italic, int pixelSize);

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Key = std::tuple<std::string, bool, bool, int>;

    // The file for a face and which styles SDL_ttf must add to it.
    std::string ResolveFile(const std::string& name, bool bold, bool italic, int& syntheticStyle);

    std::map<Key, std::unique_ptr<TTF_Font, Closer>> fonts_;
    std::set<std::string> reported_;
    bool ttfReady_ = false;
};

}  // namespace platform
