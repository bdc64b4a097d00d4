// The end-of-game dialog: coins credited once at opening and shown at the end of the intro,
// the target texts, the counting totals, a visible dialog and a hide that always ends.
#include <gtest/gtest.h>

#include "engine/stats_manager.h"
#include "foundation/ui_coin_effect_initializer.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/table_test_support.h"
#include "table/team_base_stats_panel_handler.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {
namespace {

using engine::Team;

// Keeps LastScore plus HandScore equal to TotalScore: Total(520) holds 460 from before and 60 from
// this hand.
Team::Stats Total(int total) {
    Team::Stats s;
    s.TotalScore = total;
    s.HandScore = 60;
    s.LastScore = total - 60;
    return s;
}

// Reads the shared player history, whose count carries over between openings, so the tests compare
// with a value taken beforehand and not with a fixed number.
int Coins() {
    return engine::StatsManager::PlayerLogHistory().Coin();
}

class WinLosePanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        hooks->matchScore = [this] { return matchScore; };
        data = GameWith({Total(400), Total(520)}, {Total(290), Total(310)});
        hooks->gameData = [this] { return &data; };
        panel = WithHooks([&] { return WinLosePanelControllerUI::Create(canvasRoot); });
    }
    // As the hub opens it at a game end.
    void Open(bool win) {
        if (win)
            panel->SetWinText();
        else
            panel->SetLoseText();
        panel->SubscribeOnPlayAgainButton([this] {
            ++playAgain;
            panel->Hide();
        });
        panel->SetInfo(&data);
        panel->gameObject()->SetActive(true);
        panel->Show();
    }
    platform::Text* TotalLabel(int i) { return panel->statsUIDictionary[i].second->TotalScore(); }

    int matchScore = 500;
    engine::SpadesData data;
    WinLosePanelControllerUI* panel = nullptr;
    int playAgain = 0;
};

TEST_F(WinLosePanelTest, CreditsTheGamesCoinsOnceWhenItOpens) {
    struct Case {
        bool win;
        int coins;
    };
    for (const Case c : {Case{true, 3}, Case{false, 1}}) {
        const int before = Coins();
        Open(c.win);
        // Credited at once: leaving early never loses them.
        EXPECT_EQ(Coins(), before + c.coins);
        // The label still reads 0 although the coins are already credited: the credit must not
        // wait for the animation.
        EXPECT_EQ(panel->earnText->text(), "0");
        // The count and the flight come when the stats have appeared.
        Seconds(3.0);
        EXPECT_EQ(panel->earnText->text(), std::to_string(c.coins));
        EXPECT_EQ(Coins(), before + c.coins);
        // A scene-wired launch after that credits nothing more.
        panel->HanndleLaunchCoin();
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(panel->winItems[0]->activeSelf(), c.win);
        EXPECT_EQ(panel->loseItems[0]->activeSelf(), !c.win);
        // The tap reaches the handler from Open, which calls Hide; the wait after it gives the
        // hide time to finish before the next case reuses the same panel.
        ASSERT_TRUE(platform::EventSystem::Tap(panel->playAgainButton->gameObject()));
        Seconds(0.5);
        panel->UnsubscribeFromPlayAgainButton();
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(WinLosePanelTest, CoinsStayCreditedWhenTheTableGoesMidIntro) {
    const int before = Coins();
    Open(true);
    Seconds(0.5);
    // Half a second is before the coin count is shown. The panel pointer dangles from here on, so
    // only the history is read afterwards.
    platform::Object::DestroyImmediate(panel->gameObject());
    Seconds(3.0);
    EXPECT_EQ(Coins(), before + 3);
}

// Play again pressed while the score panel scales in: the dialog is gone before the intro would
// show the coins (a quarter of the way in) or just after (three quarters in), and the credited
// coins fly all the same.
TEST_F(WinLosePanelTest, TheCreditedCoinsFlyWhenTheDialogGoesDuringItsIntro) {
    panel->hidingFinished.AddListener([this] { panel->gameObject()->SetActive(false); });
    for (const float share : {0.25f, 0.75f}) {
        SCOPED_TRACE(share);
        Open(true);
        Seconds(EndHandPanelControllerUI::kBannerFadeSeconds +
                EndHandPanelControllerUI::kBackgroundFadeSeconds +
                EndHandPanelControllerUI::kBannerPopSeconds +
                EndHandPanelControllerUI::kBannerHoldSeconds +
                EndHandPanelControllerUI::kBannerFadeOutSeconds +
                share * EndHandPanelControllerUI::kPanelScaleSeconds);
        platform::ScopedLogCapture log;
        panel->playAgainButton->Press();
        Seconds(3.0);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->coinEffectInitializer->itemsGroup().size(),
                  static_cast<std::size_t>(WinLosePanelControllerUI::kWinCoins));
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
        panel->UnsubscribeFromPlayAgainButton();
    }
}

TEST_F(WinLosePanelTest, TheDialogItselfShows) {
    Open(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 1.0f);
    EXPECT_TRUE(panel->cg()->blocksRaycasts());
    // Together with the first half second this makes the three seconds the other tests allow for
    // the intro.
    Seconds(2.5);
    // After the intro the play-again button is reachable by a tap.
    EXPECT_TRUE(platform::EventSystem::Tap(panel->playAgainButton->gameObject()));
    EXPECT_EQ(playAgain, 1);
}

TEST_F(WinLosePanelTest, PlayAgainAnswersOnceAndEveryHideEnds) {
    int hidden = 0;
    panel->hidingFinished.AddListener([&hidden] { ++hidden; });
    Open(false);
    Seconds(3.0);
    // Two presses with no time between them: the second must not reach the handler again, so both
    // counters stay at 1.
    panel->playAgainButton->Press();
    panel->playAgainButton->Press();
    Seconds(0.5);
    EXPECT_EQ(playAgain, 1);
    EXPECT_EQ(hidden, 1);
    // Hiding a dialog that is not showing still reports its end.
    panel->Hide();
    // No time passes after this Hide, so the end must be reported within the call itself.
    EXPECT_EQ(hidden, 2);
}

TEST_F(WinLosePanelTest, TargetTextFromTheMatchScore) {
    struct Case {
        int matchScore;
        const char* authored;
        const char* expected;
    };
    // An empty authored text falls back to the built-in wording. {0} takes the match score and {1}
    // the losing limit; {2} has no value and stays as written.
    const Case cases[] = {
        {250, "", "Reach 250 to Win\n or\n -200 to Lose!"},
        {500, "", "Reach 500 to Win\n or\n -200 to Lose!"},
        {500, "Goal {0}, floor {1}", "Goal 500, floor -200"},
        {750, "{0} / {1} / {2}", "750 / -200 / {2}"},
    };
    for (const Case& c : cases) {
        matchScore = c.matchScore;
        // The authored text has to be set first, because SetInfo uses it as the pattern and
        // overwrites it with the result.
        panel->targetScore->SetText(c.authored);
        // Even without game data the target text must be filled in, since its score comes from the
        // hook.
        panel->SetInfo(nullptr);
        EXPECT_EQ(panel->targetScore->text(), c.expected);
    }
}

TEST_F(WinLosePanelTest, FinalTotalsCountUpInHalfASecond) {
    panel->SetInfo(&data);
    EXPECT_EQ(TotalLabel(0)->text(), "0");
    EXPECT_EQ(TotalLabel(1)->text(), "0");
    Seconds(0.25);
    // Halfway through, the value need only lie strictly between 0 and 520, which leaves the pace
    // of the count open.
    const int us = std::stoi(TotalLabel(0)->text());
    EXPECT_GT(us, 0);
    EXPECT_LT(us, 520);
    // Brings the time to 0.52 seconds, just past the half second the count may take.
    Seconds(0.27);
    EXPECT_EQ(TotalLabel(0)->text(), "520");
    EXPECT_EQ(TotalLabel(1)->text(), "310");
}

TEST_F(WinLosePanelTest, InnerPanelShowsTheHandsPlayed) {
    Open(true);
    EndHandPanelControllerUI* inner = panel->endHandPanelControllerUI.Get();
    EXPECT_EQ(inner->currentRoundText->text(), "2");
    EXPECT_TRUE(inner->shrinkStatsPanel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace table
