/*
 * Finds font files and opens them through SDL_ttf, keeping one opened font per face and pixel
 * size. `Get` checks the cache first, then asks `Find` for a path, which tries an override from
 * `SetPath` before the search folders. The lookup owns the fonts, so the pointers it hands out end
 * with it.
 */
#include "foundation/art/font_lookup.h"

#include <SDL.h>

#include <system_error>

#include "platform/resources.h"

namespace foundation::art {

FontLookup::FontLookup(std::vector<std::filesystem::path> searchDirs)
    : dirs_(std::move(searchDirs)) {
    // TTF_Init counts its callers, so each lookup pairs its own init with a quit.
    ttfReady_ = TTF_Init() == 0;
    // A failure is logged, not thrown; `Get` then returns null for every request.
    if (!ttfReady_) SDL_Log("art: TTF_Init failed: %s", TTF_GetError());
}

FontLookup::~FontLookup() {
    // The fonts must be closed before `TTF_Quit`. Left to the member's own destructor, they would
    // be closed after it.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

std::vector<std::filesystem::path> FontLookup::DefaultSearchDirs() {
    std::vector<std::filesystem::path> dirs;
    // Order is priority: the first folder holding the file wins. "assets/fonts" depends on the
    // working directory.
    dirs.emplace_back(platform::Resources::Root() / "fonts");
    dirs.emplace_back("assets/fonts");
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    return dirs;
}

const char* FontLookup::FileName(FontFace face) {
    switch (face) {
        case FontFace::Sans:
            return "DejaVuSans.ttf";
        case FontFace::SansBold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::SerifBold:
            return "DejaVuSerif-Bold.ttf";
        case FontFace::SansCondensedBold:
            return "DejaVuSansCondensed-Bold.ttf";
        case FontFace::SerifCondensedBold:
            return "DejaVuSerifCondensed-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

// Pointers obtained earlier for this face become invalid. The path is not checked here; if it is
// no regular file, `Find` goes on to the folders.
void FontLookup::SetPath(FontFace face, std::filesystem::path path) {
    overrides_[face] = std::move(path);
    // Drop fonts opened from the old file.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // `erase` returns the following entry, as the erased iterator can no longer be advanced.
        it = it->first.first == face ? fonts_.erase(it) : std::next(it);
    }
}

std::filesystem::path FontLookup::Find(FontFace face) const {
    // With an error code the file checks do not throw, so an unreadable folder simply counts as a
    // miss.
    std::error_code ec;
    if (auto it = overrides_.find(face); it != overrides_.end()) {
        if (std::filesystem::is_regular_file(it->second, ec)) return it->second;
    }
    for (const auto& dir : dirs_) {
        const auto candidate = dir / FileName(face);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // A condensed face is a nicety; fall back to its regular width.
    if (face == FontFace::SansCondensedBold) return Find(FontFace::SansBold);
    // The recursion goes one level deep, since the regular faces have no fallback; it also honours
    // their overrides.
    if (face == FontFace::SerifCondensedBold) return Find(FontFace::SerifBold);
    return {};
}

TTF_Font* FontLookup::Get(FontFace face, int pixelSize) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const auto path = Find(face);
    if (path.empty()) {
        // Misses are not cached, so the next request searches again.
        SDL_Log("art: font %s not found", FileName(face));
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
    if (font == nullptr) {
        SDL_Log("art: cannot open %s: %s", path.string().c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

}  // namespace foundation::art
