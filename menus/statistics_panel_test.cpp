/*
 * Checks the ratio's text on its own, then drives a real panel through its reset button. The
 * fixture replaces the ad with a function that stores the completion callback, so a test decides
 * when the ad counts as watched and can look at the panel before and after. The save is replaced
 * by a counter.
 */
#include "menus/statistics_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/stats_manager.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/table_test_support.h"

namespace menus {
namespace {

// 3 of 16 is exactly 18.75 percent, a tie that goes up to the even 18.8, while 1 of 16 goes down
// to 6.2. Both ratios are exact in binary, so the ties are real ones.
TEST(StatisticsRatio, PercentToOneDecimalWithHalvesToEven) {
    struct Case {
        int won, games;
        const char* text;
    };
    const Case cases[] = {{0, 0, "0%"},    {2, 3, "66.7%"},  {1, 2, "50%"},  {1, 3, "33.3%"},
                          {1, 16, "6.2%"}, {3, 16, "18.8%"}, {5, 5, "100%"}, {0, 7, "0%"}};
    for (const Case& c : cases) {
        // The same guard for no games that the panel's Refresh uses.
        const float ratio = c.games == 0 ? 0.0f : static_cast<float>(c.won) / c.games;
        EXPECT_EQ(StatisticsPanel::FormatWinningRatio(ratio), c.text) << c.won << "/" << c.games;
    }
}

class StatisticsPanelTest : public table::testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        foundation::GameEventsLogger::ClearLogged();
        // The record is static and outlives a test, so its three figures are set anew here, before
        // the panel is activated and reads them.
        engine::PlayerLogHistory& h = engine::StatsManager::PlayerLogHistory();
        h.WinGames = 2;
        h.LoseGames = 1;
        h.RoundsPlayed = 17;
        panel = StatisticsPanel::Create(canvasRoot);
        panel->runRewarded = [this](int source, std::function<void()> done) {
            sources.push_back(source);
            // Holding the callback back stands for an ad that is still playing.
            pending = std::move(done);
        };
        panel->saveGame = [this] { ++saves; };
        panel->gameObject()->SetActive(true);
        Frames(1);
    }
    // Top to bottom in the order of the rows, so one comparison covers the whole panel.
    std::vector<std::string> Texts() const {
        return {panel->roundsPlayedText->text(), panel->gamesPlayedText->text(),
                panel->gamesWonText->text(), panel->gamesLoseText->text(),
                panel->winningRatioText->text()};
    }

    StatisticsPanel* panel = nullptr;
    std::vector<int> sources;
    std::function<void()> pending;
    int saves = 0;
};

TEST_F(StatisticsPanelTest, ShowsTheRecordAndResetsOnlyAfterTheAdWasWatched) {
    using Texts_ = std::vector<std::string>;
    EXPECT_EQ(Texts(), (Texts_{"17", "3", "2", "1", "66.7%"}));

    ASSERT_TRUE(platform::EventSystem::Tap(panel->resetButton->gameObject()));
    EXPECT_EQ(sources, std::vector<int>{StatisticsPanel::kResetAdSourceId});
    // Asked for, not yet watched: nothing changes.
    EXPECT_EQ(Texts(), (Texts_{"17", "3", "2", "1", "66.7%"}));
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().WinGames, 2);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(StatisticsPanel::kResetEvent), 0);
    EXPECT_EQ(saves, 0);

    ASSERT_TRUE(pending);
    // Plays the part of the finished ad: labels, record, save and event all change within this
    // call.
    pending();
    // Paid for with an ad: written with the game at once.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Texts(), (Texts_{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().WinGames, 0);
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().RoundsPlayed, 0);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(StatisticsPanel::kResetEvent), 1);

    // Opened again: the ratio of no games.
    panel->gameObject()->SetActive(false);
    // Reactivating runs OnEnable, which replaces the bare "0" left by ClearAll with the formatted
    // ratio.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->winningRatioText->text(), "0%");
}

TEST_F(StatisticsPanelTest, NoAdToShowLeavesEverythingAsItWas) {
    // An empty runner makes ClearAllByAds return at once, so the tap itself succeeds but has no
    // effect.
    panel->runRewarded = nullptr;
    ASSERT_TRUE(platform::EventSystem::Tap(panel->resetButton->gameObject()));
    EXPECT_EQ(panel->gamesPlayedText->text(), "3");
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().WinGames, 2);
}

}  // namespace
}  // namespace menus
