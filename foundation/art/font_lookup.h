#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace foundation::art {

// The faces the art uses; all come from the DejaVu family.
enum class FontFace { Sans, SansBold, SerifBold, SansCondensedBold, SerifCondensedBold };

// Finds font files and keeps the opened fonts. The directories given first win, so a font placed
// in the game's assets replaces the system one; the DejaVu folders of the system come last.
class FontLookup {
public:
    explicit FontLookup(std::vector<std::filesystem::path> searchDirs = DefaultSearchDirs());
    ~FontLookup();
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    static std::vector<std::filesystem::path> DefaultSearchDirs();
    static const char* FileName(FontFace face);

    // A path given explicitly (for instance from the assets) for one face.
    void SetPath(FontFace face, std::filesystem::path path);

    // The file of the face, or an empty path when none is found.
    std::filesystem::path Find(FontFace face) const;

    // The face opened at a pixel size (TTF point size at 72 dpi); cached, owned by the lookup.
    // Null when the file is missing or cannot be opened.
    TTF_Font* Get(FontFace face, int pixelSize);

private:
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    std::vector<std::filesystem::path> dirs_;
    std::map<FontFace, std::filesystem::path> overrides_;
    std::map<std::pair<FontFace, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    bool ttfReady_ = false;
};

}  // namespace foundation::art
