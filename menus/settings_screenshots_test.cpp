// Headless pictures of the settings screen and the statistics panel: chosen spots hold the
// colours of the switches, the chosen segment, the buttons and the frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/gameplay_settings.h"
#include "engine/stats_manager.h"
#include "menus/settings_panel_controller_ui.h"
#include "menus/statistics_panel.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "table/screenshot_test_support.h"
#include "table/table_test_support.h"

namespace menus {
namespace {

using table::testing::Rgb;

class SettingsScreenshotTest : public table::testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        renderer = platform::Renderer::CreateHeadless(1920, 1080);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        PanelTest::TearDown();
        renderer.reset();
    }
    // The colour drawn at the centre of `c` plus `offset` (screen pixels, y up).
    Rgb At(platform::Component* c, glm::vec2 offset = glm::vec2(0.0f)) {
        const table::testing::Frame frame = table::testing::DrawFrame(*renderer);
        return table::testing::ColourAt(frame, c->gameObject(), offset);
    }
    static void ExpectGreen(Rgb c) {
        EXPECT_GT(c.g, c.r + 40);
        EXPECT_GT(c.g, c.b + 20);
    }
    static void ExpectBlue(Rgb c) { EXPECT_GT(c.b, c.r + 60); }
    static void ExpectRed(Rgb c) { EXPECT_GT(c.r, c.g + 60); }
    static void ExpectGold(Rgb c) {
        EXPECT_GT(c.r, 180);
        EXPECT_GT(c.g, 140);
        EXPECT_LT(c.b, 140);
    }
    static void ExpectGrey(Rgb c) {
        EXPECT_LT(std::abs(c.r - c.g), 30);
        EXPECT_GT(c.b, 90);
        EXPECT_LT(c.b, 150);
    }

    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(SettingsScreenshotTest, SettingsScreenShowsSwitchesChoicesAndButtons) {
    SettingsPanelControllerUI* view = SettingsPanelControllerUI::Create(canvasRoot);
    view->isRegularGame = [] { return true; };
    view->gameObject()->SetActive(true);
    view->ApplySettigs(engine::GameplaySettings::SceneDefaults());
    Frames(2);
    // Played cards is on: the lit track shows left of the knob, which sits at the right.
    ExpectGreen(At(view->playedCardsToggle.Get(), glm::vec2(160.0f, 0.0f)));
    // Blind nil is off: a grey track at the switch's right end.
    ExpectGrey(At(view->blindNilToggle.Get(), glm::vec2(234.0f, 0.0f)));
    // The chosen match score (500) is lit, the others are not.
    ExpectBlue(At(view->tupleMatchToggles[1].toggle.Get(), glm::vec2(-30.0f, -15.0f)));
    const Rgb other = At(view->tupleMatchToggles[2].toggle.Get(), glm::vec2(-30.0f, -15.0f));
    EXPECT_LT(other.b - other.r, 60);
    ExpectRed(At(view->closeButton.Get(), glm::vec2(-25.0f, 0.0f)));
    ExpectBlue(At(view->statisticsButton.Get(), glm::vec2(-200.0f, 0.0f)));
    // The dialog's gold rim at its left edge.
    ExpectGold(At(view->container->rectTransform(), glm::vec2(-897.0f, 0.0f)));
}

TEST_F(SettingsScreenshotTest, StatisticsPanelShowsTheFiguresAndItsButtons) {
    engine::StatsManager::PlayerLogHistory().WinGames = 1;
    engine::StatsManager::PlayerLogHistory().LoseGames = 15;
    StatisticsPanel* panel = StatisticsPanel::Create(canvasRoot);
    panel->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(panel->winningRatioText->text(), "6.2%");
    EXPECT_EQ(panel->gamesPlayedText->text(), "16");
    ExpectRed(At(panel->resetButton.Get(), glm::vec2(0.0f, 38.0f)));
    ExpectBlue(At(panel->closeButton.Get(), glm::vec2(-150.0f, 0.0f)));
    // The figures sit on the dark blue rows of the dialog.
    ExpectBlue(At(panel->gamesWonText.Get(), glm::vec2(-100.0f, 0.0f)));
}

}  // namespace
}  // namespace menus
