/*
 * Tests the debug panels on a test canvas: the triple tap that opens the configuration panel, the
 * values it shows, and the admin panel's coins, speed and score. The timing test passes tap times
 * in directly, while the others go through button presses or the panels' own methods. Several of
 * the values involved are static, so tests put back what they change.
 */
#include "table/features/debug_info_show_button.h"

#include <gtest/gtest.h>

#include "engine/player_log_history.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/stats_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/features/admin_panel.h"
#include "table/features/debug_config_info_panel.h"
#include "table/features/power_hand_storage.h"
#include "table/features/save_nil_storage.h"
#include "table/scores_button_controller.h"
#include "table/table_test_support.h"
#include "table/team_base_stats_panel_handler.h"

namespace table {
namespace {

// Gives each test a closed configuration panel and a tap button wired to open it.
class DebugPanelsTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // No power hand button is given, so the rows that need one show False.
        panel_ = DebugConfigInfoPanel::Create(canvasRoot, nullptr);
        platform::Engine::BuildScope scope;  // wired before it wakes, as in the scene
        platform::GameObject* go = platform::GameObject::Create("Tap", canvasRoot, true);
        tap_ = go->AddComponent<platform::Button>();
        opener_ = go->AddComponent<DebugInfoShowButton>();
        opener_->button = tap_;
        opener_->debugInfoPanel = panel_->gameObject();
    }
    void TearDown() override {
        // The time scale is global, and the speed test leaves it at 0, which would reach the tests
        // that follow.
        platform::Time::SetTimeScale(1.0f);
        PanelTest::TearDown();
    }
    bool Open() const { return panel_->gameObject()->activeSelf(); }

    DebugConfigInfoPanel* panel_ = nullptr;
    platform::Button* tap_ = nullptr;
    DebugInfoShowButton* opener_ = nullptr;
};

TEST_F(DebugPanelsTest, ThirdQuickTapOpensThePanel) {
    struct Case {
        float taps[3];
        bool opens;
    };
    // The second case fails on its last gap alone: 0.4 to 1.0 is 0.6 seconds, over the 0.5
    // threshold.
    const Case cases[] = {{{0.0f, 0.4f, 0.8f}, true}, {{0.0f, 0.4f, 1.0f}, false}};
    float base = 100.0f;
    for (const Case& c : cases) {
        panel_->gameObject()->SetActive(false);
        // Leaves the count at 1, so the first tap of the case must restart the count. If it
        // carried on instead, the second tap would already be the third.
        opener_->HandleClickAt(base - 10.0f);  // an old tap, long ago
        for (float t : c.taps)
            opener_->HandleClickAt(base + t);
        EXPECT_EQ(Open(), c.opens);
        // Moves the next case far enough on that its taps cannot join up with these.
        base += 100.0f;
    }
    // Once open the count starts again: two more quick taps do not count as a third.
    panel_->gameObject()->SetActive(false);
    for (float t : {0.0f, 0.1f, 0.2f})
        opener_->HandleClickAt(base + t);
    ASSERT_TRUE(Open());
    EXPECT_EQ(opener_->clickCount, 0);
    panel_->Close();
    // The step from 0.2 to 0.3 is within the threshold, so the count goes on from 0 to 1 and 2.
    // Without the reset at opening it would reach 4 and the panel would open again.
    opener_->HandleClickAt(base + 0.3f);
    opener_->HandleClickAt(base + 0.4f);
    EXPECT_FALSE(Open());
}

TEST_F(DebugPanelsTest, TapsOnTheButtonInOneFrameOpenAndShowTheLiveValues) {
    // Set before the taps, because the panel reads these values as it opens.
    SaveNilStorage::IsEnabled = true;
    PowerHandStorage::TimerInterval = 45;
    // The clock does not move between these presses, so each gap is 0 and the taps count as quick.
    for (int i = 0; i < 3; ++i)
        tap_->Press();
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel_->saveNilEnabled->text(), "True");
    EXPECT_EQ(panel_->powerHandInterval->text(), "45");
    EXPECT_EQ(panel_->changeBid->text(), "False");
    EXPECT_EQ(panel_->highRewardPropertyDebugView->textField->text(), "False");
    EXPECT_EQ(panel_->powerHandIsActiveDebugView->isActiveText->text(), "False");
    // Changing the values while the panel is open shows that the Update button reads them afresh.
    // It also puts the statics back for later tests.
    SaveNilStorage::IsEnabled = false;
    PowerHandStorage::RestoreDefaults();
    panel_->updateButton->Press();
    EXPECT_EQ(panel_->saveNilEnabled->text(), "False");
    panel_->closeButton->Press();
    EXPECT_FALSE(Open());
}

TEST_F(DebugPanelsTest, AdminAddsThreeCoinsPerUnitAndSetsTheSpeed) {
    Admin* admin = Admin::Create(canvasRoot, nullptr);
    admin->gameObject()->SetActive(true);
    engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
    // The counter need not start at zero, so the checks are relative to this value.
    const int before = stats.Coin();
    admin->AddCoin(5);
    EXPECT_EQ(stats.Coin(), before + 15);
    // The text is written by the panel's Update, which needs a frame to run.
    Frames(1);
    EXPECT_EQ(admin->text->text(), "Rounds: " + std::to_string(stats.RoundsPlayed) +
                                       "\nWin: " + std::to_string(stats.WinGame()) +
                                       "\nCoin: " + std::to_string(before + 15));
    admin->Speed(2);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 2.0f);
    admin->Speed(0);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
}

TEST_F(DebugPanelsTest, AdminAddRoundRaisesUsLatestTotalAndShowsIt) {
    auto* spades =
        platform::GameObject::Create("Spades", nullptr, false)->AddComponent<engine::Spades>();
    // Two scored hands with different totals show that only the latest one is raised.
    engine::Team::Stats earlier;
    earlier.TotalScore = 40;
    engine::Team::Stats latest;
    latest.TotalScore = 120;
    spades->GetData() = GameWith({earlier, latest}, {engine::Team::Stats{}, engine::Team::Stats{}});
    ScoresButtonController* scores =
        WithHooks([&] { return ScoresButtonController::Create(canvasRoot); });
    Admin* admin = Admin::Create(canvasRoot, scores);
    admin->spades = spades;

    // A hand has already been scored, so no new one is added: the history keeps two entries and
    // 120 becomes 170.
    admin->AddRound(50);
    const auto& us = spades->GetData().TeamsRoundsStatsHistory.at(engine::Team::SideType::Us);
    ASSERT_EQ(us.size(), 2u);
    EXPECT_EQ(us[0].TotalScore, 40);
    EXPECT_EQ(us[1].TotalScore, 170);
    EXPECT_EQ(
        spades->GetData().TeamsRoundsStatsHistory.at(engine::Team::SideType::Them)[1].TotalScore,
        0);
    // The row must show the new total without a further call, so AddRound itself has to refresh
    // the scores.
    TeamBaseStatsPanelHandler* usRow = scores->statsUIDictionary.front().second.Get();
    ASSERT_NE(usRow, nullptr);
    EXPECT_EQ(usRow->TotalScore()->text(), "170");
}

}  // namespace
}  // namespace table
