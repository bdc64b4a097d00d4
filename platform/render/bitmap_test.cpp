/*
 * Checks that pictures survive a trip through PNG files with colour and alpha intact, and that
 * undecodable input yields an empty Bitmap. Both tests write a small swatch to a temporary folder
 * and read it back, by path and from bytes.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

// Pixels of straight colours and of every alpha the art uses, in a picture wider than tall.
Bitmap Swatch() {
    // Covers alphas 255, 128, 1 and 254, and leaves (1, 1) unset so a fully transparent pixel is
    // covered too. The strong blue at alpha 1 would lose its colour if it were ever stored
    // premultiplied.
    Bitmap picture = Bitmap::Create(3, 2);
    picture.SetPixel(0, 0, Rgba(255, 0, 0));
    picture.SetPixel(1, 0, Rgba(0, 200, 30, 128));
    picture.SetPixel(2, 0, Rgba(10, 20, 250, 1));
    picture.SetPixel(0, 1, Rgba(250, 250, 245));
    picture.SetPixel(2, 1, Rgba(90, 60, 30, 254));
    return picture;
}

// The size assertions leave this helper early, so a mismatch does not bring a failure for each
// pixel as well. `what` tells apart the calls within one test.
void ExpectSamePixels(const Bitmap& a, const Bitmap& b, const std::string& what) {
    ASSERT_EQ(a.Width(), b.Width()) << what;
    ASSERT_EQ(a.Height(), b.Height()) << what;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            EXPECT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << what << " at " << x << "," << y;
}

TEST(BitmapTest, SavedPicturesLoadBackPixelForPixel) {
    TestingTempFolder folder("bitmap");
    const std::string png = (folder.path() / "swatch.png").string();
    const Bitmap swatch = Swatch();
    ASSERT_TRUE(swatch.SavePng(png));
    ExpectSamePixels(Bitmap::Load(png), swatch, "loaded");
    ExpectSamePixels(Bitmap::Decode(Files::ReadText(png).value_or("")), swatch, "decoded");

    // A picture without alpha (as a JPEG or an RGB PNG comes) is read as opaque RGBA.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    auto* bytes = static_cast<Uint8*>(rgb->pixels);
    const Uint8 colours[] = {12, 34, 56, 200, 100, 0};
    // Both pixels lie in a single row, so the six bytes are contiguous and the pitch does not
    // matter.
    std::copy(std::begin(colours), std::end(colours), bytes);
    const std::string rgbPng = (folder.path() / "rgb.png").string();
    ASSERT_EQ(IMG_SavePNG(rgb, rgbPng.c_str()), 0);
    SDL_FreeSurface(rgb);
    Bitmap opaque = Bitmap::Create(2, 1);
    opaque.SetPixel(0, 0, Rgba(12, 34, 56));
    opaque.SetPixel(1, 0, Rgba(200, 100, 0));
    ExpectSamePixels(Bitmap::Load(rgbPng), opaque, "rgb");
}

TEST(BitmapTest, DamagedMissingOrOddFilesGiveAnEmptyPicture) {
    TestingTempFolder folder("bitmap");
    const std::string png = (folder.path() / "swatch.png").string();
    ASSERT_TRUE(Swatch().SavePng(png));
    const std::string bytes = Files::ReadText(png).value_or("");
    // Without this check an unreadable file would make the cut-short case below pass on empty
    // input.
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(Bitmap::Decode(bytes.substr(0, bytes.size() / 2))) << "cut short";
    EXPECT_FALSE(Bitmap::Decode("not a picture at all"));
    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Load(folder.path() / "missing.png"));
    EXPECT_FALSE(Bitmap::Load(folder.path())) << "a folder";
}

}  // namespace
}  // namespace platform
