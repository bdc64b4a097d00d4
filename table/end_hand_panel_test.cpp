// The end-of-hand dialog: row formatting and colours, the intro's timeline, the views and the
// once-only continue.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/end_hand_stats_expanded_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/panel_kit.h"
#include "table/shine_effect.h"
#include "table/table_test_support.h"
#include "table/team_round_stats_controller_ui.h"
#include "table/team_round_stats_short_controller_ui.h"
#include "table/team_stats_panel_handler.h"

namespace table {
namespace {

using engine::Team;

// These are the score colours the rows must use, written as literals so that a changed colour in
// the rows makes the colour test fail.
const platform::Color kPositive = platform::Color32(11, 159, 8);
const platform::Color kNegative = platform::Color32(255, 0, 0);
const platform::Color kNormal = platform::Color32(255, 255, 255);

// Builds one scored round. LastScore is derived as total minus hand, so Hand(40, 140) has 100
// carried in, while the bid, trick and bag fields stay fixed and do not add up to the hand score.
// Tests overwrite single fields where they matter.
Team::Stats Hand(int handScore, int totalScore, int totalBags = 0) {
    Team::Stats s;
    s.Bids = 4;
    s.Tricks = 5;
    s.Bags = 1;
    s.BidScore = 40;
    s.NilScore = 0;
    s.BagPenalty = 0;
    s.TotalBags = totalBags;
    s.HandScore = handScore;
    s.LastScore = totalScore - handScore;
    s.TotalScore = totalScore;
    return s;
}

class EndHandPanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Both hooks are set before the panel is built. matchScore supplies the 500 expected in
        // the target text, and showBanner only counts its calls.
        hooks->matchScore = [] { return 500; };
        hooks->showBanner = [this] { ++banners; };
        panel = WithHooks([&] { return EndHandPanelControllerUI::Create(canvasRoot); });
    }
    // The index follows the order in which the view's Create adds its rows: 0 is Us, 1 is Them.
    // There is no bounds check, and the result is null once the row is gone.
    TeamRoundStatsShortControllerUI* ShortRow(int i) {
        return panel->shrinkStatsPanel->statsUIDictionary[i].second.Get();
    }
    TeamRoundStatsControllerUI* FullRow(int i) {
        return panel->expandedStatsPanel->statsUIDictionary[i].second.Get();
    }
    // As the hub opens it after a hand.
    void Open(const engine::SpadesData& data) {
        // The rows and hand number are filled while the dialog may still be inactive, and the
        // listener is in place before Show starts the intro. The listener counts and then hides
        // the panel, so a second run of it would show up in `continues`.
        panel->SetPlayersInfo(&data);
        panel->gameObject()->SetActive(true);
        panel->SubscribeOnContinue([this] {
            ++continues;
            panel->Hide();
        });
        panel->Show();
    }
    // Reading x is enough because the rows are scaled by the same factor on all axes.
    static float ScaleOf(platform::Component* c) { return c->transform()->localScale().x; }

    EndHandPanelControllerUI* panel = nullptr;
    int banners = 0;
    int continues = 0;
};

TEST_F(EndHandPanelTest, ScoresAreSignedAndColouredByRowKind) {
    struct Case {
        int value;
        const char* shortText;
        const char* fullText;
        platform::Color color;
    };
    // Zero has neither sign nor colour. A positive score gets a plus on the short row only, while
    // the minus belongs to the number itself and so appears on both rows.
    const Case cases[] = {
        {0, "0", "0", kNormal}, {40, "+40", "40", kPositive}, {-60, "-60", "-60", kNegative}};
    for (const Case& c : cases) {
        ShortRow(0)->SetHandScore(c.value);
        FullRow(0)->SetHandScore(c.value);
        EXPECT_EQ(ShortRow(0)->handScore->text(), c.shortText);
        EXPECT_EQ(FullRow(0)->handScore->text(), c.fullText);
        EXPECT_EQ(ShortRow(0)->handScore->color(), c.color) << c.value;
        EXPECT_EQ(FullRow(0)->handScore->color(), c.color) << c.value;
    }
    // Counts and bids are never coloured.
    FullRow(0)->SetBids(-1);
    // A negative bid is the telling input: -1 would turn red if SetBids went through the score
    // colouring.
    EXPECT_EQ(FullRow(0)->bids->color(), PanelKit::kText);
}

TEST_F(EndHandPanelTest, CarriedBagsReadOutOfTenOnlyOnTheCompactRow) {
    // The compact row is assembled by hand because neither view of the dialog uses this handler.
    // Only its totalBags label is set.
    platform::GameObject* object = platform::GameObject::Create("Compact", canvasRoot, true);
    auto* compact = object->AddComponent<TeamStatsPanelHandler>();
    compact->totalBags =
        platform::GameObject::Create("Bags", object, true)->AddComponent<platform::Text>();
    compact->SetTotalBags(3);
    FullRow(0)->SetTotalBags(3);
    EXPECT_EQ(compact->totalBags->text(), "3/10");
    EXPECT_EQ(FullRow(0)->totalBags->text(), "3");
    // Clearing goes back to "0/10", not to the bare zero that the other rows show.
    compact->ClearAll();
    EXPECT_EQ(compact->totalBags->text(), "0/10");
}

TEST_F(EndHandPanelTest, FillsHandNumberViewsAndTarget) {
    Team::Stats us = Hand(40, 140, 3);
    // The short row has a single column for nil score and bag penalty, so -100 and -50 must come
    // out as their sum, -150, while the full row lists them apart.
    us.NilScore = -100;
    us.BagPenalty = -50;
    // With two rounds per team the views must take the second of each: Us shows +40 with a total
    // of 140, Them -60 with a total of -40. The hand number is 2.
    engine::SpadesData data = GameWith({Hand(100, 100), us}, {Hand(20, 20), Hand(-60, -40)});
    panel->SetPlayersInfo(&data);
    EXPECT_EQ(panel->currentRoundText->text(), "2");
    EXPECT_EQ(ShortRow(0)->bonusPenalties->text(), "-150");
    EXPECT_EQ(ShortRow(0)->handScore->text(), "+40");
    EXPECT_EQ(ShortRow(0)->totalScore->text(), "140");
    EXPECT_EQ(ShortRow(1)->handScore->text(), "-60");
    EXPECT_EQ(FullRow(0)->nilScore->text(), "-100");
    EXPECT_EQ(FullRow(0)->bagPenalty->text(), "-50");
    EXPECT_EQ(FullRow(0)->totalBags->text(), "3");
    EXPECT_EQ(FullRow(0)->lastScore->text(), "100");
    EXPECT_EQ(FullRow(1)->totalScore->text(), "-40");
    EXPECT_EQ(panel->shrinkStatsPanel->targetScore->text(), "Reach 500 to Win!");
    EXPECT_EQ(panel->expandedStatsPanel->targetScore->text(), "Reach 500 to Win!");

    // No data leaves everything as it was.
    panel->SetPlayersInfo(nullptr);
    EXPECT_EQ(panel->currentRoundText->text(), "2");
}

// The steps add up to 0.5 + 0.5 + 0.167 + 1.0 + 0.25 = about 2.42 s. The 0.125 s shrink runs
// within the 0.25 s fade-out and adds nothing. The score panel then scales for 0.4 s, which ends
// the intro at about 2.82 s.
TEST_F(EndHandPanelTest, IntroPlaysBannerThenScalesInThePanel) {
    engine::SpadesData data = GameWith({Hand(40, 40)}, {Hand(20, 20)});
    Open(data);
    platform::CanvasGroup* banner = panel->roundTextCanvasGroup.Get();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_EQ(panel->panelObj->alpha(), 0.0f);
    // The score panel is only transparent at this point, so it must also let raycasts through, or
    // its unseen buttons could be tapped during the banner.
    EXPECT_FALSE(panel->panelObj->blocksRaycasts());
    EXPECT_EQ(panel->currentRoundText->text(), "1");

    // Banner fades in (0.5 s), then the background (0.5 s) ends with the hand-end sound.
    Seconds(0.45);
    EXPECT_EQ(
        foundation::SoundManager::PlayedCount(foundation::SoundManager::SoundEvent::RoundEnded), 0);
    // The clock is now at 1.05 s, just past the end of the background fade at 1.0 s. The sound
    // must have played once by then, and not at 0.45 s.
    Seconds(0.6);
    EXPECT_EQ(panel->bgObject->alpha(), 1.0f);
    EXPECT_EQ(
        foundation::SoundManager::PlayedCount(foundation::SoundManager::SoundEvent::RoundEnded), 1);
    // Pop, a second on screen, then away: the stats come at about 2.42 s.
    Seconds(0.95);  // 2.0 s
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_GT(ScaleOf(banner), 0.9f);
    EXPECT_EQ(panel->panelObj->alpha(), 0.0f);
    Seconds(0.45);  // 2.45 s
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // Alpha jumps to 1 as soon as the banner goes. The entrance itself is done by scale, which is
    // why the size is checked only later.
    EXPECT_EQ(panel->panelObj->alpha(), 1.0f);
    EXPECT_TRUE(panel->panelObj->blocksRaycasts());
    EXPECT_TRUE(panel->shrinkStatsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->expandedStatsPanel->gameObject()->activeSelf());
    // 2.9 s is past the end of the scaling at about 2.82 s, so the size must be final and
    // IsIntroRunning false.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(ScaleOf(panel->panelObj.Get()), 1.0f);
    EXPECT_FALSE(panel->IsIntroRunning());
}

TEST_F(EndHandPanelTest, ShortRowsGrowBackOneAfterTheOther) {
    panel->gameObject()->SetActive(true);
    // Calling RoundAppear directly skips the banner, so the times below count from this call. The
    // first row grows from 0.6 s to 1.3 s and, after a gap of 0.1 s, the second from 1.4 s to 2.1
    // s. Each check sits just before or after one of these edges.
    panel->RoundAppear();
    TeamRoundStatsShortControllerUI* first = ShortRow(0);
    TeamRoundStatsShortControllerUI* second = ShortRow(1);
    // Both rows must be at zero at once, before any time passes. Otherwise they would stand at
    // full size until their turn came.
    EXPECT_EQ(ScaleOf(first), 0.0f);
    EXPECT_EQ(ScaleOf(second), 0.0f);
    Seconds(0.58);
    EXPECT_EQ(ScaleOf(first), 0.0f);
    Seconds(0.1);  // 0.68 s
    EXPECT_GT(ScaleOf(first), 0.0f);
    // The gleam belongs to the end of the growth, so a row that is still growing has not played
    // it.
    EXPECT_EQ(first->Shine()->playCount(), 0);
    Seconds(0.65);  // 1.33 s
    EXPECT_FLOAT_EQ(ScaleOf(first), 1.0f);
    EXPECT_EQ(first->Shine()->playCount(), 1);
    EXPECT_EQ(ScaleOf(second), 0.0f);
    Seconds(0.12);  // 1.45 s
    EXPECT_GT(ScaleOf(second), 0.0f);
    EXPECT_EQ(second->Shine()->playCount(), 0);
    Seconds(0.7);  // 2.15 s
    EXPECT_FLOAT_EQ(ScaleOf(second), 1.0f);
    EXPECT_EQ(second->Shine()->playCount(), 1);
}

TEST_F(EndHandPanelTest, LeavingTheShortViewFinishesTheRows) {
    panel->gameObject()->SetActive(true);
    panel->RoundAppear();
    // At 0.3 s neither row has begun to grow, so everything checked below comes from finishing the
    // sequence early.
    Seconds(0.3);
    panel->OnExpandButton();
    EXPECT_FLOAT_EQ(ScaleOf(ShortRow(0)), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(ShortRow(1)), 1.0f);
    // Finishing early also runs the completion callbacks: the second row has played its gleam once
    // although its turn never came.
    EXPECT_EQ(ShortRow(1)->Shine()->playCount(), 1);
}

TEST_F(EndHandPanelTest, ExpandShowsFullRowsAndTheBanner) {
    engine::SpadesData data = GameWith({Hand(40, 40)}, {Hand(20, 20)});
    Open(data);
    // Three seconds take the clock past the intro, after which the score panel accepts taps.
    Seconds(3.0);
    ASSERT_TRUE(platform::EventSystem::Tap(panel->shrinkStatsPanel->expandButton->gameObject()));
    EXPECT_FALSE(panel->shrinkStatsPanel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->expandedStatsPanel->gameObject()->activeSelf());
    // Opening the details asks for the banner ad too, but must not count as a continue.
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(continues, 0);
}

TEST_F(EndHandPanelTest, ContinueFromEitherViewAnswersOnce) {
    engine::SpadesData data = GameWith({Hand(40, 40)}, {Hand(20, 20)});
    // The same panel is opened twice, so the second pass also checks that it can be shown and
    // subscribed to again after a full close.
    for (bool expanded : {false, true}) {
        continues = 0;
        banners = 0;
        Open(data);
        Seconds(3.0);
        // The view is switched directly rather than through the expand button, whose press asks
        // for a banner of its own and would make the count below 2.
        if (expanded) panel->SetExpandedView();
        platform::Button* button = expanded ? panel->expandedStatsPanel->continueButton.Get()
                                            : panel->shrinkStatsPanel->continueButton.Get();
        ASSERT_TRUE(platform::EventSystem::Tap(button->gameObject()));
        // After the tap come two more presses, one straight away and one three frames later while
        // the panel is hiding. Neither may reach the listener or ask for another banner.
        button->Press();
        Frames(3);
        button->Press();
        EXPECT_EQ(continues, 1);
        EXPECT_EQ(banners, 1);
        // The hub switches it off when the hide ends and drops its listener.
        int hidden = 0;
        panel->hidingFinished.AddListener([&hidden] { ++hidden; });
        Seconds(0.5);
        EXPECT_EQ(hidden, 1);
        // The listener holds a reference to `hidden`, which dies with this pass of the loop, so it
        // has to be removed here.
        panel->hidingFinished.RemoveAllListeners();
        // The listener is dropped before the next Open adds its own, so that each pass has just
        // one.
        panel->UnsubscribeFromContinue();
        panel->gameObject()->SetActive(false);
        // Switched off, the rows are cleared and the hand-end label is off.
        EXPECT_EQ(ShortRow(0)->totalScore->text(), "0");
        EXPECT_FALSE(panel->roundEndText->activeSelf());
    }
}

}  // namespace
}  // namespace table
