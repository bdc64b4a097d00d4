// Headless pictures of the dialogs as a player sees them: chosen regions hold the colours of
// the buttons, markers and frames that should be there, on top of everything else.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "table/bid_button.h"
#include "table/change_player_name_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/end_hand_stats_expanded_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/panel_kit.h"
#include "table/scores_panel_controller_ui.h"
#include "table/screenshot_test_support.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/table_test_support.h"
#include "table/team_round_stats_controller_ui.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {
namespace {

using testing::Rgb;

// Fixture that puts a dialog on the shared canvas and checks what is drawn. A test creates its
// panel, fills it, switches it on and calls Show, lets time run with Seconds, then samples pixels
// through At and compares texts directly. The hooks set in SetUp supply the match score, North's
// bid and the game data, so the expected texts below depend on those values.
class PanelScreenshotTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The size equals the table canvas's 1920 x 1080 reference, which lets offsets from the
        // dialogs' layout serve as pixel offsets.
        renderer = platform::Renderer::CreateHeadless(1920, 1080);
        // A fatal failure here makes gtest skip the test body, so At never dereferences a null
        // renderer.
        ASSERT_NE(renderer, nullptr);
        hooks->matchScore = [] { return 500; };
        hooks->northBid = [] { return std::optional<int>(2); };
        // Two hands per team with matching running totals: 100 + 51 = 151 for the first team and
        // -60 + 20 = -40 for the second.
        data = GameWith({Hand(40, 100), Hand(51, 151)}, {Hand(-60, -60), Hand(20, -40)});
        // The hook hands out the fixture's own member, so later calls see any change a test makes
        // to it.
        hooks->gameData = [this] { return &data; };
    }
    void TearDown() override {
        PanelTest::TearDown();
        renderer.reset();
    }
    static engine::Team::Stats Hand(int handScore, int total) {
        engine::Team::Stats s;
        s.Bids = 4;
        s.Tricks = 5;
        s.HandScore = handScore;
        s.TotalScore = total;
        // The total before this hand: Hand(51, 151) gives 100, the total of the hand before it.
        s.LastScore = total - handScore;
        return s;
    }
    // The colour drawn at the centre of `c` plus `offset` (screen pixels, y up).
    Rgb At(platform::Component* c, glm::vec2 offset = glm::vec2(0.0f)) {
        // Every call draws a fresh frame, so a reading reflects the panel's state at that moment.
        const testing::Frame frame = testing::DrawFrame(*renderer);
        return testing::ColourAt(frame, c->gameObject(), offset);
    }
    // Margins rather than exact values leave room for shading: PanelKit::kGreen (46, 150, 72)
    // leads red by 104 and blue by 78.
    static void ExpectGreen(Rgb c) {
        EXPECT_GT(c.g, c.r + 40);
        EXPECT_GT(c.g, c.b + 20);
    }
    // PanelKit::kBlue (40, 104, 184) leads red by 144, while the dialog body kBody (18, 38, 66)
    // leads by 48 and fails.
    static void ExpectBlue(Rgb c) { EXPECT_GT(c.b, c.r + 60); }
    static void ExpectGold(Rgb c) {
        EXPECT_GT(c.r, 180);
        EXPECT_GT(c.g, 140);
        EXPECT_LT(c.b, 140);
    }

    std::unique_ptr<platform::Renderer> renderer;
    engine::SpadesData data;
};

TEST_F(PanelScreenshotTest, BidPanelShowsItsSelectionAndPlay) {
    SetBidPanelControllerUI* panel =
        WithHooks([&] { return SetBidPanelControllerUI::Create(canvasRoot); });
    panel->gameObject()->SetActive(true);
    panel->SubscribeOnBid([](int) {});
    panel->Show();
    Seconds(0.5);
    ExpectGreen(At(panel->playButton.Get(), glm::vec2(-150.0f, 0.0f)));
    ExpectBlue(At(panel->bidButtons[3].Get(), glm::vec2(-55.0f, 0.0f)));
    // The gold marker shows around the selected size only.
    ExpectGold(At(panel->bidButtons[1].Get(), glm::vec2(-75.0f, 0.0f)));
    // The same offset as on the selected button; red below 100 rules out the gold marker, which
    // needs more than 180.
    const Rgb unselected = At(panel->bidButtons[2].Get(), glm::vec2(-75.0f, 0.0f));
    EXPECT_LT(unselected.r, 100);
    // North's 2 from the hook plus the selected 1.
    EXPECT_EQ(panel->teamText->text(), "Team total: 3");
}

TEST_F(PanelScreenshotTest, EndHandDialogShortAndExpanded) {
    EndHandPanelControllerUI* panel =
        WithHooks([&] { return EndHandPanelControllerUI::Create(canvasRoot); });
    panel->SetPlayersInfo(&data);
    panel->gameObject()->SetActive(true);
    panel->Show();
    Seconds(3.2);
    ExpectGreen(At(panel->shrinkStatsPanel->continueButton.Get(), glm::vec2(-140.0f, 0.0f)));
    ExpectBlue(At(panel->shrinkStatsPanel->expandButton.Get(), glm::vec2(-140.0f, 0.0f)));
    // The dialog's gold rim at its left edge.
    ExpectGold(At(panel->panelObj.Get(), glm::vec2(-697.0f, 0.0f)));
    EXPECT_EQ(panel->shrinkStatsPanel->targetScore->text(), "Reach 500 to Win!");
    panel->OnExpandButton();
    Seconds(0.1);
    // The cell only serves as a reference point; the colour is read 150 pixels to its left.
    platform::Text* bidsCell = panel->expandedStatsPanel->statsUIDictionary[0].second->bids.Get();
    ExpectBlue(At(bidsCell, glm::vec2(-150.0f, 0.0f)));  // the US band
    ExpectGreen(At(panel->expandedStatsPanel->continueButton.Get(), glm::vec2(-140.0f, 0.0f)));
}

TEST_F(PanelScreenshotTest, WinDialogShowsTotalsCoinsAndPlayAgain) {
    WinLosePanelControllerUI* panel =
        WithHooks([&] { return WinLosePanelControllerUI::Create(canvasRoot); });
    panel->SetWinText();
    panel->SetInfo(&data);
    panel->gameObject()->SetActive(true);
    panel->Show();
    Seconds(3.2);
    ExpectGreen(At(panel->playAgainButton.Get(), glm::vec2(-180.0f, 0.0f)));
    ExpectBlue(At(panel->statsUIDictionary[0].second.Get(), glm::vec2(0.0f, 60.0f)));
    // The total after the last hand, not the 51 scored in it.
    EXPECT_EQ(panel->statsUIDictionary[0].second->TotalScore()->text(), "151");
    EXPECT_EQ(panel->earnText->text(), "3");
    EXPECT_EQ(panel->targetScore->text(), "Reach 500 to Win\n or\n -200 to Lose!");
}

TEST_F(PanelScreenshotTest, ScoreSheetAndRenameDialog) {
    ScoresPanelControllerUI* sheet = ScoresPanelControllerUI::Create(canvasRoot);
    sheet->gameObject()->SetActive(true);
    sheet->UpdateStats(&data);
    sheet->Show();
    Seconds(0.5);
    ExpectBlue(At(sheet->prevButton.Get(), glm::vec2(-40.0f, 0.0f)));
    // The sheet opens on the latest of the two rounds, so there is a previous one to go to but no
    // next.
    EXPECT_FALSE(sheet->nextButton->gameObject()->activeSelf());
    EXPECT_EQ(sheet->roundsCounter->text(), "2/2");
    // Both dialogs share one canvas, so the sheet is switched off before the next one is sampled.
    sheet->gameObject()->SetActive(false);

    ChangePlayerNameControllerUI* dialog = ChangePlayerNameControllerUI::Create(canvasRoot);
    ASSERT_TRUE(dialog->OpenRequest(engine::PlayerPosition::West, "Oliver"));
    dialog->gameObject()->SetActive(true);
    dialog->Show();
    Seconds(0.5);
    ExpectGreen(At(dialog->changeButton.Get(), glm::vec2(-130.0f, 0.0f)));
    // Red and blue both above 220 mean a near-white field; the green, blue and gold used by the
    // dialogs fail this.
    const Rgb field = At(dialog->inputField.Get(), glm::vec2(-250.0f, 0.0f));
    EXPECT_GT(field.r, 220);
    EXPECT_GT(field.b, 220);
    EXPECT_EQ(dialog->labelText->text(), "Change WEST Player Name");
}

}  // namespace
}  // namespace table
