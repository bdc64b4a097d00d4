// Pictures of the table as the game draws it: headless screenshots after a chosen number of
// frames of an autoplayed game, checked region by region (cards, backs, felt, plates, bubbles)
// rather than pixel by pixel, so the art may change without breaking them. The colour tests
// compare hues and brightness loosely: a dialog's shade over the table darkens everything alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

struct Box {
    int x, y, w, h;
};

class Picture {
public:
    explicit Picture(const fs::path& path) : bitmap_(platform::Bitmap::Load(path)) {}
    bool valid() const { return static_cast<bool>(bitmap_); }
    int width() const { return bitmap_.Width(); }
    int height() const { return bitmap_.Height(); }

    // The share of the box's pixels for which `test(r, g, b)` holds.
    template <class Test>
    double Share(Box box, Test test) const {
        int hits = 0, count = 0;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                if (x < 0 || y < 0 || x >= width() || y >= height()) continue;
                const platform::Rgba p = bitmap_.PixelAt(x, y);
                ++count;
                if (test(int{p.r}, int{p.g}, int{p.b})) ++hits;
            }
        }
        return count == 0 ? 0.0 : static_cast<double>(hits) / count;
    }

private:
    platform::Bitmap bitmap_;
};

// A card's paper: light and without hue.
bool Paper(int r, int g, int b) {
    return r > 130 && std::abs(r - g) < 14 && std::abs(g - b) < 14;
}
// The ink of an index or a pip: near black, or the red of hearts and diamonds.
bool Ink(int r, int g, int b) {
    return (r < 90 && g < 90 && b < 90) || (r > 110 && r > 2 * g && r > 2 * b);
}
// The default card back: a red field under a pale red lattice.
bool BackRed(int r, int g, int b) {
    return r > 60 && r > g + 15 && r > b + 12;
}
// The green cloth of the default table.
bool Felt(int r, int g, int b) {
    return g > 55 && g > r * 3 / 2 && g > b + 15;
}
bool Blue(int r, int g, int b) {
    return b > 50 && b > r + 30 && b > g + 10;
}
bool Red(int r, int g, int b) {
    return r > 50 && r > g + 30 && r > b + 30;
}

class TableScreenshots : public ::testing::Test {
protected:
    // One autoplayed tutorial hand first, so the pictures show a normal game with both plates.
    static void SetUpTestSuite() {
        base_ = new TempFolder();
        const RunResult tutorial = RunHeadless(3, base_->path() / "data",
                                               base_->path() / "tutorial.log", {"--games", "1"});
        ASSERT_EQ(tutorial.exitCode, 0) << tutorial.err;
        // The rate request belongs to the second launch, after the first intro; these pictures
        // are of later launches, with the table free of it.
        ASSERT_TRUE(SetPrefs(base_->path() / "data", {{"launch_count", 2}}));
    }
    static void TearDownTestSuite() {
        delete base_;
        base_ = nullptr;
    }

    // The frames the team intro takes before the deal (about five seconds of play).
    static int IntroFrames() { return 240; }

    // The picture `frames` frames after the team intro of the next game, in a window of
    // `window`.
    Picture Shot(int afterIntro, const std::string& window = "1280x720") {
        const int frames = afterIntro + IntroFrames();
        const fs::path data = folder_.path() / ("data" + std::to_string(frames) + window);
        fs::copy(base_->path() / "data", data, fs::copy_options::recursive);
        const fs::path png =
            folder_.path() / ("table_" + std::to_string(frames) + "_" + window + ".png");
        const RunResult run = RunHeadless(
            3, data, folder_.path() / "session.log",
            {"--frames", std::to_string(frames), "--window", window, "--screenshot", png.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (const char* keep = std::getenv("SPADES_KEEP_SCREENSHOTS")) {
            std::error_code ignored;
            fs::copy_file(png, fs::path(keep) / png.filename(),
                          fs::copy_options::overwrite_existing, ignored);
        }
        return Picture(png);
    }

    static TempFolder* base_;
    TempFolder folder_;
};

TempFolder* TableScreenshots::base_ = nullptr;

// Landscape, 1280 x 720: the tablet table. South's seat sits above the bottom banner.
constexpr Box kSouthHand{340, 550, 600, 90};
constexpr Box kWestHand{35, 240, 70, 280};
constexpr Box kEastHand{1175, 240, 70, 280};
constexpr Box kNorthHand{480, 128, 320, 60};
constexpr Box kCentreFelt{560, 525, 160, 30};

TEST_F(TableScreenshots, TheDealIsInFlight) {
    const Picture shot = Shot(30);
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // Backs travel over the table while the hands are still empty.
    EXPECT_GT(shot.Share({0, 0, 1280, 720}, BackRed), 0.01);
    EXPECT_LT(shot.Share(kSouthHand, Paper), 0.05);
    EXPECT_LT(shot.Share(kWestHand, BackRed), 0.05);
    EXPECT_GT(shot.Share(kCentreFelt, Felt), 0.95);
}

TEST_F(TableScreenshots, TheDealtHandsLieFannedFaceUpAndFaceDown) {
    // While South bids, its bid dialog covers the middle of the table.
    const Picture asking = Shot(150);
    ASSERT_TRUE(asking.valid());
    // Once South has bid: its bubble is up over its name plate, and every hand shows.
    const Picture shot = Shot(250);
    ASSERT_TRUE(shot.valid());
    constexpr Box kSouthBubble{120, 505, 80, 14};
    EXPECT_LT(asking.Share(kSouthBubble, Paper), 0.05);
    EXPECT_GT(shot.Share(kSouthBubble, Paper), 0.6);
    // South's cards show their faces: paper with indices and pips on it.
    EXPECT_GT(shot.Share(kSouthHand, Paper), 0.5);
    EXPECT_GT(shot.Share(kSouthHand, Ink), 0.02);
    // The computer seats' cards show their backs.
    for (const Box& hand : {kWestHand, kEastHand, kNorthHand}) {
        EXPECT_GT(shot.Share(hand, BackRed), 0.3);
        EXPECT_LT(shot.Share(hand, Felt), 0.2);
    }
    EXPECT_GT(shot.Share({560, 380, 160, 30}, Felt), 0.95);
}

TEST_F(TableScreenshots, BothTeamPlatesSitInTheHeader) {
    const Picture shot = Shot(440);
    ASSERT_TRUE(shot.valid());
    EXPECT_GT(shot.Share({530, 50, 40, 20}, Blue), 0.8);
    EXPECT_GT(shot.Share({750, 50, 40, 20}, Red), 0.8);
}

// Portrait, 720 x 1280: the phone table.
constexpr Box kSouthPlayPoint{330, 745, 60, 40};

TEST_F(TableScreenshots, ATrickLiesInTheMiddleAndIsSweptToItsWinner) {
    // South bids through the bid panel first, as a person would (hint, then Play).
    const int bid = 90;
    const Picture trick = Shot(480 + bid, "720x1280");
    ASSERT_TRUE(trick.valid());
    EXPECT_EQ(trick.width(), 720);
    EXPECT_GT(trick.Share(kSouthPlayPoint, Paper), 0.6);

    // On its way to the winner's plate the trick leaves the middle...
    const Picture sweep = Shot(540 + bid, "720x1280");
    ASSERT_TRUE(sweep.valid());
    EXPECT_LT(sweep.Share(kSouthPlayPoint, Paper), 0.3);

    // ...and then it is gone from the table.
    const Picture after = Shot(600 + bid, "720x1280");
    ASSERT_TRUE(after.valid());
    EXPECT_GT(after.Share(kSouthPlayPoint, Felt), 0.95);
}

}  // namespace
}  // namespace tests
