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
#include "table/table_test_support.h"

namespace menus {
namespace {

struct Rgb {
    int r, g, b;
};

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
        glm::vec2 center;
        EXPECT_TRUE(platform::EventSystem::ScreenCenter(c->gameObject(), center));
        renderer->Invalidate();
        platform::Engine::Instance().SetRenderHook([this] { renderer->Draw(); });
        platform::Engine::Instance().RunFrame(1.0 / 60.0);
        platform::Engine::Instance().SetRenderHook(nullptr);
        auto frame = renderer->CaptureFrame();
        EXPECT_NE(frame, nullptr);
        if (frame == nullptr) return {0, 0, 0};
        const int x = static_cast<int>(center.x + offset.x);
        const int y = frame->h - 1 - static_cast<int>(center.y + offset.y);
        const auto* px = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
        return {px[0], px[1], px[2]};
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
