/*
 * Runs the font lookup against real DejaVu files and a scratch folder under the system's temp
 * directory. Both tests need DejaVu installed where the default search looks; the second copies
 * one of those files, so its folder holds a font that SDL_ttf can open. Separate FontLookup
 * objects keep the default, assets, override and nowhere cases apart.
 */
#include "foundation/art/font_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace foundation::art {
namespace {

TEST(FontLookup, FindsTheDejaVuFacesAndOpensThem) {
    FontLookup fonts;
    for (FontFace face : {FontFace::Sans, FontFace::SansBold, FontFace::SerifBold}) {
        const auto path = fonts.Find(face);
        ASSERT_FALSE(path.empty()) << FontLookup::FileName(face);
        EXPECT_EQ(path.filename(), FontLookup::FileName(face));
        EXPECT_NE(fonts.Get(face, 24), nullptr);
        // Cached: the same font object for the same size.
        EXPECT_EQ(fonts.Get(face, 24), fonts.Get(face, 24));
    }
    // The face was found above, so null here comes from the size alone.
    EXPECT_EQ(fonts.Get(FontFace::Sans, 0), nullptr);
}

TEST(FontLookup, AnAssetsFolderOrPathWinsAndAMissingPathFallsBack) {
    const auto dir = std::filesystem::temp_directory_path() / "spades_font_lookup_test";
    std::filesystem::create_directories(dir);
    FontLookup system;
    const auto real = system.Find(FontFace::Sans);
    ASSERT_FALSE(real.empty());
    std::filesystem::copy_file(real, dir / "DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing);

    FontLookup fromAssets({dir, "/usr/share/fonts/truetype/dejavu"});
    EXPECT_EQ(fromAssets.Find(FontFace::Sans), dir / "DejaVuSans.ttf");
    EXPECT_NE(fromAssets.Get(FontFace::Sans, 20), nullptr);

    FontLookup overridden;
    overridden.SetPath(FontFace::SerifBold, dir / "DejaVuSans.ttf");
    EXPECT_EQ(overridden.Find(FontFace::SerifBold), dir / "DejaVuSans.ttf");
    // A second SetPath replaces the first. As this file does not exist, Find goes on to the
    // directories.
    overridden.SetPath(FontFace::SerifBold, dir / "missing.ttf");
    EXPECT_EQ(overridden.Find(FontFace::SerifBold).filename(), "DejaVuSerif-Bold.ttf");

    FontLookup nowhere({dir / "none"});
    EXPECT_TRUE(nowhere.Find(FontFace::Sans).empty());
    EXPECT_EQ(nowhere.Get(FontFace::Sans, 20), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace foundation::art
