/*
 * Draws small scenes and reads pixels back to check what the renderer puts on screen. A test
 * builds its own RenderScene, places images or text in it, calls Draw and then samples the frame.
 * Scene positions and probes have their origin at the bottom left with y going up, while Bitmap
 * rows count from the top, so code that reads a Bitmap directly flips the row. Table-driven tests
 * make a new scene for each case, so nothing carries over between cases.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/render_test_support.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using testing_support::RenderScene;

constexpr int kW = 200;
constexpr int kH = 100;

// A picture whose top half is red and bottom half blue.
Bitmap RedOverBlue(int w, int h) {
    // Row 0 is the top of a Bitmap, so red fills the rows before h / 2. An odd height gives blue
    // the extra row: 5 rows make 2 red and 3 blue.
    Bitmap picture = Bitmap::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.SetPixel(x, y, y < h / 2 ? Rgba(255, 0, 0) : Rgba(0, 0, 255));
    return picture;
}

// Compares the channels one by one, with a tolerance for rounding in blending and filtering. Alpha
// is not checked.
void ExpectColor(SDL_Color got, int r, int g, int b, const std::string& what, int tolerance = 3) {
    EXPECT_NEAR(got.r, r, tolerance) << what;
    EXPECT_NEAR(got.g, g, tolerance) << what;
    EXPECT_NEAR(got.b, b, tolerance) << what;
}

TEST(RendererTest, TintsOrderAndGroupAlpha) {
    RenderScene scene(kW, kH);
    scene.ImageAt("Red", {30, 50}, {40, 40}, Color32(255, 0, 0));
    // Overlap: the later sibling is drawn on top.
    scene.ImageAt("Under", {90, 50}, {30, 30}, Color32(255, 0, 0));
    // Under spans x 75 to 105 and Over 85 to 115, so the probe at x 80 meets only Under while x 95
    // lies in both.
    scene.ImageAt("Over", {100, 50}, {30, 30}, Color32(0, 0, 255));
    // A group at half alpha over the black background halves the colour.
    GameObject* faded = scene.Rect("Faded", {150, 70}, {20, 20});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Opaque white that fills its parent's rect, so the grey expected at (150, 70), 255 * 0.5 =
    // 127.5, can come only from the group.
    scene.ImageAt("White", {0, 0}, {20, 20}, kWhite, faded);
    // A sprite keeps its orientation (top row on top) and is tinted.
    TextureRegistry::RegisterBitmap("test/split", RedOverBlue(8, 8));
    Image* sprite = scene.ImageAt("Sprite", {150, 25}, {20, 20}, kWhite);
    sprite->SetSprite(MakeSprite("test/split"));
    Image* tinted = scene.ImageAt("Tinted", {185, 25}, {20, 20}, Color32(0, 255, 0));
    tinted->SetSprite(MakeSprite("test/split"));
    scene.renderer->Draw();

    ExpectColor(scene.PixelAt(30, 50), 255, 0, 0, "tint");
    ExpectColor(scene.PixelAt(80, 50), 255, 0, 0, "lower sibling where uncovered");
    ExpectColor(scene.PixelAt(95, 50), 0, 0, 255, "later sibling on top");
    ExpectColor(scene.PixelAt(150, 70), 128, 128, 128, "group alpha", 2);
    ExpectColor(scene.PixelAt(150, 31), 255, 0, 0, "sprite top");
    ExpectColor(scene.PixelAt(150, 19), 0, 0, 255, "sprite bottom");
    ExpectColor(scene.PixelAt(185, 31), 0, 0, 0, "red times green");
    ExpectColor(scene.PixelAt(5, 5), 0, 0, 0, "background");
}

// The card is 40 x 40 and reaches 20 pixels from its centre. A turn about y scales its width by
// the cosine: at 60 degrees it reaches 20 * 0.5 = 10, so a probe 8 out is covered and one 13 out
// is not. At 45 about z its corners reach 28 along the axes, which covers (0, 26), while (17, 17)
// lies 24 out towards an edge that is only 20 away.
TEST(RendererTest, QuadsAreProjectedWithTheirFullRotation) {
    struct Case {
        const char* what;
        glm::vec3 euler;
        glm::ivec2 probe;  // offset from the quad's centre
        bool covered;
    } cases[] = {
        {"unturned", {0, 0, 0}, {0, 0}, true},
        {"flipped about y still draws", {0, 180, 0}, {0, 0}, true},
        {"flipped about y, near its edge", {0, 180, 0}, {18, 0}, true},
        {"edge-on about y covers nothing", {0, 90, 0}, {0, 0}, false},
        {"edge-on about x covers nothing", {90, 0, 0}, {0, 0}, false},
        {"turned 60 about y narrows to half", {0, 60, 0}, {8, 0}, true},
        {"turned 60 about y narrows to half, outside", {0, 60, 0}, {13, 0}, false},
        {"tilted 45 about z leaves the corner", {0, 0, 45}, {17, 17}, false},
        {"tilted 45 about z reaches along the diagonal", {0, 0, 45}, {0, 26}, true},
    };
    for (const Case& c : cases) {
        RenderScene scene(kW, kH);
        Image* image = scene.ImageAt("Card", {100, 50}, {40, 40}, kWhite);
        image->transform()->SetLocalEulerAngles(c.euler);
        scene.renderer->Draw();
        SDL_Color p = scene.PixelAt(100 + c.probe.x, 50 + c.probe.y);
        EXPECT_EQ(p.r > 200, c.covered) << c.what << " (r=" << int(p.r) << ")";
    }
}

// A half from the left fills x offsets -20 to 0; a quarter from the bottom fills y offsets -20 to
// -10, so -15 is lit and -5 is not. Origin 2 starts the radial fill at the top: a clockwise
// quarter takes the upper right, and three quarters leave only the upper left dark.
TEST(RendererTest, FilledImagesShowTheirShare) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        glm::ivec2 inside, outside;  // offsets from the centre of a 40 x 40 image
    } cases[] = {
        {"half from the left", Image::FillMethod::Horizontal, 0, 0.5f, {-10, 0}, {10, 0}},
        {"half from the right", Image::FillMethod::Horizontal, 1, 0.5f, {10, 0}, {-10, 0}},
        {"a quarter from the bottom", Image::FillMethod::Vertical, 0, 0.25f, {0, -15}, {0, -5}},
        {"a quarter clockwise from the top",
         Image::FillMethod::Radial360,
         2,
         0.25f,
         {10, 10},
         {-10, 10}},
        {"three quarters clockwise from the top",
         Image::FillMethod::Radial360,
         2,
         0.75f,
         {-10, -10},
         {-10, 10}},
    };
    for (const Case& c : cases) {
        RenderScene scene(kW, kH);
        Image* image = scene.ImageAt("Timer", {100, 50}, {40, 40}, kWhite);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        scene.renderer->Draw();
        EXPECT_GT(scene.PixelAt(100 + c.inside.x, 50 + c.inside.y).r, 200) << c.what;
        EXPECT_LT(scene.PixelAt(100 + c.outside.x, 50 + c.outside.y).r, 50) << c.what;
    }
}

// The view spans x 70 to 130 and y 30 to 70, its list x 50 to 150 and y 0 to 100. The probes at
// (100, 80) and (60, 35) are inside the list but outside the view, so they are black only if the
// list is clipped.
TEST(RendererTest, ScrollContentIsClippedToItsViewport) {
    RenderScene scene(kW, kH);
    scene.ImageAt("Panel", {100, 50}, {60, 40}, Color32(0, 0, 255));
    GameObject* view = scene.Rect("View", {100, 50}, {60, 40});
    view->AddComponent<ScrollRect>();
    // A list taller and wider than the view, with a turned row wider than it too.
    Image* list = scene.ImageAt("List", {0, 0}, {100, 100}, Color32(255, 0, 0), view);
    Image* turned =
        scene.ImageAt("Turned", {0, 0}, {100, 10}, Color32(0, 255, 0), list->gameObject());
    // The row's centre line climbs 0.176 per pixel (tan 10), to y 54.9 at x 128 and y 56 at x 134.
    // Both edge probes therefore lie on the row, on either side of the view's edge at 130, and
    // differ only through clipping along the view's axes.
    turned->transform()->SetLocalEulerAngles({0, 0, 10});
    scene.renderer->Draw();
    ExpectColor(scene.PixelAt(75, 35), 255, 0, 0, "inside the view");
    ExpectColor(scene.PixelAt(100, 50), 0, 255, 0, "turned row inside the view");
    ExpectColor(scene.PixelAt(128, 55), 0, 255, 0, "turned row at the view's edge");
    ExpectColor(scene.PixelAt(100, 80), 0, 0, 0, "above the view");
    ExpectColor(scene.PixelAt(60, 35), 0, 0, 0, "left of the view");
    ExpectColor(scene.PixelAt(134, 56), 0, 0, 0, "turned row past the view's edge");
}

// Bounds of the lit pixels inside a box: min x, max x, count.
struct Ink {
    // The bounds start reversed so that the first lit pixel replaces both; if nothing is lit
    // inside the box, minX stays huge and maxX stays -1.
    int minX = 1 << 30;
    int maxX = -1;
    int count = 0;
    int outside = 0;
    int red = 0;
};

// Scans the whole frame, not just the box, so that stray drawing shows up in outside. The box's y
// is its lower edge here, and its far edges are exclusive.
Ink InkOf(RenderScene& scene, SDL_Rect inside) {
    const Bitmap frame = scene.renderer->CaptureFrame();
    Ink ink;
    for (int row = 0; row < frame.Height(); ++row) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba p = frame.PixelAt(x, row);
            // Faint antialiased fringes do not count as lit: a grey of 29 sums to 87 and is
            // skipped, one of 30 sums to 90 and counts.
            if (p.r + p.g + p.b < 90) continue;
            int y = frame.Height() - 1 - row;
            bool in = x >= inside.x && x < inside.x + inside.w && y >= inside.y &&
                      y < inside.y + inside.h;
            if (!in) {
                ++ink.outside;
                continue;
            }
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            if (p.r > 180 && p.g < 80 && p.b < 80) ++ink.red;
        }
    }
    return ink;
}

TEST(RendererTest, TextDrawsInsideItsRectWithRichTextRuns) {
    // The label's rect in pixels: centre (100, 50) less half of 160 x 40 gives the lower left
    // corner (20, 30).
    const SDL_Rect box{20, 30, 160, 40};
    auto draw = [&](const std::string& content, bool rich, TextAnchor anchor) {
        auto scene = std::make_unique<RenderScene>(kW, kH);
        GameObject* o = scene->Rect("Label", {100, 50}, {160, 40});
        Text* text = o->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetRichText(rich);
        text->SetAlignment(anchor);
        text->SetText(content);
        scene->renderer->Draw();
        return InkOf(*scene, box);
    };
    Ink plain = draw("Spades", true, TextAnchor::MiddleLeft);
    EXPECT_GT(plain.count, 40);
    EXPECT_EQ(plain.outside, 0);
    EXPECT_LT(plain.minX, box.x + 6) << "left aligned";
    EXPECT_EQ(plain.red, 0) << "white by default";

    Ink right = draw("Spades", true, TextAnchor::MiddleRight);
    EXPECT_GT(right.maxX, box.x + box.w - 6) << "right aligned";
    // Checking the left edge too shows that the word moved as a whole.
    EXPECT_GT(right.minX, plain.minX + 40);

    Ink coloured = draw("<color=#FF0000>Spa</color>des", true, TextAnchor::MiddleLeft);
    EXPECT_GT(coloured.red, 10) << "the colour run";
    // Both texts show the same six letters, so the right edges agree only if the tags vanish and
    // the change of colour adds no gap.
    EXPECT_EQ(coloured.maxX, plain.maxX) << "tags take no room";

    // A person's text shows its tags as typed.
    Ink literal = draw("<b>Spades</b>", false, TextAnchor::MiddleLeft);
    // The same string as above: with rich text off, its seven tag characters are drawn and widen
    // the line; with it on, they only switch the font.
    Ink bold = draw("<b>Spades</b>", true, TextAnchor::MiddleLeft);
    EXPECT_GT(literal.maxX, bold.maxX + 20);
    EXPECT_GT(bold.maxX, plain.maxX) << "bold is wider";
}

TEST(RendererTest, LongTextWrapsInsideItsWidth) {
    RenderScene scene(kW, kH);
    GameObject* o = scene.Rect("Label", {100, 50}, {90, 90});
    Text* text = o->AddComponent<Text>();
    text->SetFontSize(16);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("one two three four five");
    scene.renderer->Draw();
    // A 90 x 90 rect centred on (100, 50) starts at (55, 5). No ink outside means the wrapped
    // lines fit in height as well as width.
    Ink ink = InkOf(scene, SDL_Rect{55, 5, 90, 90});
    EXPECT_GT(ink.count, 50);
    EXPECT_EQ(ink.outside, 0);
}

// What TextLines tells of each line is where the drawn letters are: every lit pixel is in the
// ink of one line, and each line's ink holds letters, inside its line box.
TEST(RendererTest, TextLinesTellWhereEachLineIsDrawn) {
    // The anchors push the text to opposite corners, so reported positions that ignored the
    // alignment would miss the letters in at least one case.
    for (const TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::LowerRight}) {
        RenderScene scene(kW, kH);
        GameObject* o = scene.Rect("Label", {100, 50}, {90, 90});
        Text* text = o->AddComponent<Text>();
        text->SetFontSize(16);
        text->SetAlignment(anchor);
        text->SetText("one two three four");
        scene.renderer->Draw();
        const std::vector<Renderer::TextLine> lines = scene.renderer->TextLines(*text);
        ASSERT_EQ(lines.size(), 2u) << "wrapped to its width";
        int inLines = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The label's own space is centred on it; the screen's pixels start bottom-left.
            const Rect& ink = lines[i].ink;
            // Adds the label's centre to get pixels, then rounds outwards and widens so that
            // partly covered edge pixels are included: ink from 55.5 to 85.5 becomes pixels 54 to
            // 85.
            const SDL_Rect onScreen{static_cast<int>(std::floor(ink.xMin() + 100.0f)) - 1,
                                    static_cast<int>(std::floor(ink.yMin() + 50.0f)) - 1,
                                    static_cast<int>(std::ceil(ink.width)) + 2,
                                    static_cast<int>(std::ceil(ink.height)) + 2};
            const int letters = InkOf(scene, onScreen).count;
            EXPECT_GT(letters, 20) << "line " << i;
            inLines += letters;
            EXPECT_GE(ink.yMin(), lines[i].box.yMin()) << "line " << i;
            // The letters' own bounds, not the line's: none of these words reaches the line's
            // far edge (no letter hangs below the baseline).
            EXPECT_LT(ink.yMax(), lines[i].box.yMax()) << "line " << i;
            if (i > 0) {
                // Lines run down the screen while y goes up, so a line's top must not lie above
                // the bottom of the line before it; half a pixel allows for rounding.
                EXPECT_LE(lines[i].box.yMax(), lines[i - 1].box.yMin() + 0.5f);
            }
        }
        // A lit pixel missed by the lines' boxes would make the sum too small, and one inside two
        // boxes would be counted twice and make it too large.
        EXPECT_EQ(inLines, InkOf(scene, SDL_Rect{0, 0, kW, kH}).count);
    }
}

// The second Draw follows the first with nothing changed and must skip painting; the third follows
// a new colour and must paint.
TEST(RendererTest, StillFramesAreNotRepaintedAndChangesAre) {
    RenderScene scene(kW, kH);
    Image* image = scene.ImageAt("Box", {100, 50}, {40, 40}, kWhite);
    scene.renderer->Draw();
    EXPECT_TRUE(scene.renderer->lastFramePainted());
    scene.renderer->Draw();
    EXPECT_FALSE(scene.renderer->lastFramePainted());
    image->SetColor(Color32(255, 0, 0));
    scene.renderer->Draw();
    EXPECT_TRUE(scene.renderer->lastFramePainted());
    ExpectColor(scene.PixelAt(100, 50), 255, 0, 0, "the change shows");
    // Something that disappears must be painted over, as a skipped frame would leave its red on
    // screen.
    image->gameObject()->SetActive(false);
    scene.renderer->Draw();
    ExpectColor(scene.PixelAt(100, 50), 0, 0, 0, "hidden");
}

// A still screen is not even rebuilt, so every kind of change must wake it up again.
TEST(RendererTest, EveryChangeAfterAStillPeriodIsPainted) {
    struct Case {
        const char* what;
        void (*change)(Image& box, GameObject& spare);
        glm::ivec2 probe;
        int red;  // expected red at the probe
    } cases[] = {
        {"moved",
         [](Image& box, GameObject&) {
             box.rectTransform()->SetAnchoredPosition({150, 50});
         },
         {150, 50},
         255},
        {"recoloured",
         [](Image& box, GameObject&) { box.SetColor(Color32(0, 0, 255)); },
         {100, 50},
         0},
        {"faded by a group",
         [](Image& box, GameObject&) {
             // The group is added only after the still frames, so a new component on an object
             // already drawn has to be noticed.
             box.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
         },
         {100, 50},
         128},
        {"destroyed",
         [](Image& box, GameObject&) { Object::Destroy(box.gameObject()); },
         {100, 50},
         0},
        {"disabled", [](Image& box, GameObject&) { box.SetEnabled(false); }, {100, 50}, 0},
        {"another shown", [](Image&, GameObject& spare) { spare.SetActive(true); }, {30, 50}, 255},
    };
    for (const Case& c : cases) {
        RenderScene scene(kW, kH);
        Image* box = scene.ImageAt("Box", {100, 50}, {40, 40}, Color32(255, 0, 0));
        Image* spare = scene.ImageAt("Spare", {30, 50}, {20, 20}, Color32(255, 0, 0));
        spare->gameObject()->SetActive(false);
        // Unchanged frames bring the renderer to rest, and the check after them confirms it;
        // otherwise a painted frame after the change would prove nothing.
        for (int i = 0; i < 5; ++i)
            scene.renderer->Draw();
        EXPECT_FALSE(scene.renderer->lastFramePainted()) << c.what;
        c.change(*box, *spare->gameObject());
        scene.renderer->Draw();
        EXPECT_TRUE(scene.renderer->lastFramePainted()) << c.what;
        EXPECT_NEAR(scene.PixelAt(c.probe.x, c.probe.y).r, c.red, 2) << c.what;
    }
}

// Quarter turns at their own size are blitted texel for texel; a shade blends in one pass.
TEST(RendererTest, QuarterTurnsKeepTheirOrientationAndShadesBlend) {
    RenderScene scene(kW, kH);
    TextureRegistry::RegisterBitmap("test/split", RedOverBlue(40, 40));
    Image* left = scene.ImageAt("Left", {40, 50}, {40, 40}, kWhite);
    left->SetSprite(MakeSprite("test/split"));
    left->transform()->SetLocalEulerAngles({0, 0, 90});  // top turns to the left
    Image* upside = scene.ImageAt("Upside", {100, 50}, {40, 40}, kWhite);
    upside->SetSprite(MakeSprite("test/split"));
    upside->transform()->SetLocalEulerAngles({0, 0, 180});
    scene.ImageAt("White", {160, 50}, {30, 30}, kWhite);
    // Added last and as large as the frame, so it covers everything and halves it: 255 becomes
    // about 128, and black stays black.
    scene.ImageAt("Shade", {100, 50}, {kW, kH}, Color(0.0f, 0.0f, 0.0f, 0.5f));
    scene.renderer->Draw();
    ExpectColor(scene.PixelAt(30, 50), 128, 0, 0, "turned left: red on the left", 3);
    ExpectColor(scene.PixelAt(50, 50), 0, 0, 128, "turned left: blue on the right", 3);
    ExpectColor(scene.PixelAt(100, 40), 128, 0, 0, "upside down: red below", 3);
    ExpectColor(scene.PixelAt(100, 60), 0, 0, 128, "upside down: blue above", 3);
    ExpectColor(scene.PixelAt(160, 50), 128, 128, 128, "white under the shade", 2);
    ExpectColor(scene.PixelAt(5, 5), 0, 0, 0, "black under the shade");
}

TEST(RendererTest, ProvidersPaintByNameAndRepaintWhenInvalidated) {
    RenderScene scene(kW, kH);
    int painted = 0;
    std::string lastKey;
    Uint8 red = 255;
    // Registered for the part of the name before the slash and handed the rest, so "card/SA"
    // arrives as "SA". Capturing by reference lets the test count calls and choose the next
    // picture's colour.
    TextureRegistry::RegisterProvider("card", [&](const std::string& key) {
        ++painted;
        lastKey = key;
        Bitmap picture = Bitmap::Create(4, 4);
        picture.Fill(Rgba(red, 0, 0));
        return picture;
    });
    Image* card = scene.ImageAt("Card", {50, 50}, {20, 20}, kWhite);
    card->SetSprite(MakeSprite("card/SA"));
    Image* missing = scene.ImageAt("Missing", {150, 50}, {20, 20}, kWhite);
    missing->SetSprite(MakeSprite("nothing/here"));
    scene.renderer->Draw();
    // Keeps the second Draw from being skipped as a still frame, so that the count below really
    // tests whether the picture was kept.
    scene.renderer->Invalidate();
    scene.renderer->Draw();
    EXPECT_EQ(painted, 1) << "painted once, then kept";
    EXPECT_EQ(lastKey, "SA");
    ExpectColor(scene.PixelAt(50, 50), 255, 0, 0, "provider's picture");
    ExpectColor(scene.PixelAt(150, 50), 0, 0, 0, "a missing picture draws nothing");

    // The new value matters only once the provider runs again. Invalidating the key must both
    // discard the kept picture and wake the still renderer, which is not told separately.
    red = 128;
    TextureRegistry::Invalidate("card");
    scene.renderer->Draw();
    EXPECT_EQ(painted, 2);
    ExpectColor(scene.PixelAt(50, 50), 128, 0, 0, "repainted");
}

TEST(RendererTest, ScreenshotIsAReadablePng) {
    RenderScene scene(kW, kH);
    scene.ImageAt("Box", {100, 50}, {40, 40}, Color32(0, 255, 0));
    scene.renderer->Draw();
    // The process id keeps test processes running side by side from sharing a file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("r2_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(scene.renderer->SaveScreenshot(path.string()));
    const Bitmap loaded = Bitmap::Load(path);
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded.Width(), kW);
    EXPECT_EQ(loaded.Height(), kH);
    // Rows count from the top, so y 50 is row 100 - 1 - 50 = 49. PNG is lossless, which allows
    // exact comparisons.
    const Rgba p = loaded.PixelAt(100, kH - 1 - 50);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.r, 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(scene.renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace platform
