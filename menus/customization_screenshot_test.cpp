// A headless picture of the customization screen as a player sees it: chosen spots hold the
// colours of the frame, the badges and the tabs that should be there.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "menus/customization_test_support.h"
#include "platform/render/renderer.h"
#include "scenes/table_art.h"
#include "table/screenshot_test_support.h"

namespace menus {
namespace {

using table::testing::Rgb;

class CustomizationScreenshotTest : public testing::CustomizationTest {
protected:
    void SetUp() override {
        CustomizationTest::SetUp();
        scenes::RegisterTableArt();
        ModificationArt::Register();
        renderer = platform::Renderer::CreateHeadless(1920, 1080);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        CustomizationTest::TearDown();
    }
    // Draws one frame and keeps it.
    void Capture() {
        frame = table::testing::DrawFrame(*renderer);
        ASSERT_TRUE(frame);
        if (const char* out = std::getenv("SPADES_SCREENSHOT_DIR"))
            frame.SavePng(std::string(out) + "/customization.png");
    }
    // The colour at the centre of `object` plus `offset` (screen pixels, y up).
    Rgb At(platform::GameObject* object, glm::vec2 offset = glm::vec2(0.0f)) {
        return table::testing::ColourAt(frame, object, offset);
    }
    static void ExpectGold(Rgb c) {
        EXPECT_GT(c.r, 180);
        EXPECT_GT(c.g, 130);
        EXPECT_LT(c.b, 150);
    }

    std::unique_ptr<platform::Renderer> renderer;
    table::testing::Frame frame;
};

TEST_F(CustomizationScreenshotTest, TableGridShowsSelectionNewAndLockedCells) {
    Coins(5);  // table 1 is new, table 2 and up are locked
    Build();
    screen.panel->Show();
    Frames(2);
    Capture();
    ModificationPanelControllerUI* grid = screen.panel->tablePanel.Get();
    platform::GameObject* first = grid->GetItemById(0)->gameObject();
    platform::GameObject* fresh = grid->GetItemById(1)->gameObject();
    platform::GameObject* locked = grid->GetItemById(2)->gameObject();
    // The gold frame at the left edge of the selected cell.
    ExpectGold(At(first, {-162.0f, 0.0f}));
    // The selected cell's preview is the green felt.
    const Rgb felt = At(first, {0.0f, -40.0f});
    EXPECT_GT(felt.g, felt.r + 30);
    // The red "NEW" badge on the newly unlocked cell.
    const Rgb badge = At(fresh, {-99.0f, 69.0f});
    EXPECT_GT(badge.r, 180);
    EXPECT_LT(badge.g, 110);
    // The gold padlock on the locked cell.
    ExpectGold(At(locked, {22.0f, 22.0f}));
    // The table tab is lit blue, the card tab is not.
    const Rgb tableTab = At(screen.panel->backgroundToggle->gameObject(), {150.0f, -40.0f});
    const Rgb cardTab = At(screen.panel->cardFrontToggle->gameObject(), {150.0f, -40.0f});
    EXPECT_GT(tableTab.b, tableTab.r + 60);
    EXPECT_LT(cardTab.b, tableTab.b - 40);
    // The red close button.
    const Rgb close = At(screen.closeButton->gameObject(), {-30.0f, 0.0f});
    EXPECT_GT(close.r, close.g + 60);
}

}  // namespace
}  // namespace menus
