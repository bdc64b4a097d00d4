// The score sheet's paging and counter, the score button's tutorial gating and clearing, and
// the drop-down panel's remembered state.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/drop_down_scores_panel.h"
#include "table/scores_button_controller.h"
#include "table/scores_panel_controller_ui.h"
#include "table/table_test_support.h"
#include "table/team_base_stats_panel_handler.h"
#include "table/team_round_stats_controller_ui.h"

namespace table {
namespace {

using engine::Team;

// Each figure comes from the index, so a wrong page shows up as a wrong number: Hand(3) bids 3,
// scores 30, totals 300 and holds 3 bags. A negative index gives the other side figures that
// cannot be mistaken for ours, as Hand(-3) totals -300.
Team::Stats Hand(int index) {
    Team::Stats s;
    s.Bids = index;
    s.HandScore = 10 * index;
    s.TotalScore = 100 * index;
    s.TotalBags = index;
    return s;
}

// Hands are numbered from 1, so entry i - 1 of each history belongs to hand i. CurrendRoundIndex
// is set one past the scored hands: with n = 2 the score button is expected to read "3".
engine::SpadesData Hands(int n) {
    std::vector<Team::Stats> us, them;
    for (int i = 1; i <= n; ++i) {
        us.push_back(Hand(i));
        them.push_back(Hand(-i));
    }
    engine::SpadesData data;
    data.TeamsRoundsStatsHistory[Team::SideType::Us] = us;
    data.TeamsRoundsStatsHistory[Team::SideType::Them] = them;
    data.CurrendRoundIndex = n + 1;
    return data;
}

// Create hands back the sheet inactive, so the fixture activates and shows it itself. Each test
// then starts with a visible sheet that has not been given a record yet.
class ScoresPanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        sheet = ScoresPanelControllerUI::Create(canvasRoot);
        sheet->gameObject()->SetActive(true);
        sheet->Show();
        // Lets frames pass after Show, so that the tests do not tap a panel that has just been
        // told to appear.
        Frames(30);
    }
    // Checks a page by what the player would see. Since a hand's bid equals its number, usBid
    // tells which hand is in the rows, independently of the counter text. Entry 0 of the
    // dictionary is read as our side, entry 1 as the other.
    void ExpectPage(const char* counter, bool prev, bool next, int usBid) {
        EXPECT_EQ(sheet->roundsCounter->text(), counter);
        EXPECT_EQ(sheet->prevButton->gameObject()->activeSelf(), prev) << counter;
        EXPECT_EQ(sheet->nextButton->gameObject()->activeSelf(), next) << counter;
        EXPECT_EQ(sheet->statsUIDictionary[0].second->bids->text(), std::to_string(usBid));
    }

    ScoresPanelControllerUI* sheet = nullptr;
};

// The sheet opens on the latest hand and pages backwards from there. Real taps are mixed with
// direct calls so that both the button wiring and the methods are covered, and the extra call at
// each end must leave the page unchanged.
TEST_F(ScoresPanelTest, PagesThroughTheScoredHands) {
    // The sheet keeps the pointer it is given, so this record has to stay alive as long as the
    // test pages through it.
    engine::SpadesData data = Hands(3);
    sheet->UpdateStats(&data);
    ExpectPage("3/3", true, false, 3);
    ASSERT_TRUE(platform::EventSystem::Tap(sheet->prevButton->gameObject()));
    ExpectPage("2/3", true, true, 2);
    sheet->MoveBack();
    ExpectPage("1/3", false, true, 1);
    sheet->MoveBack();  // clamped
    ExpectPage("1/3", false, true, 1);
    ASSERT_TRUE(platform::EventSystem::Tap(sheet->nextButton->gameObject()));
    sheet->MoveForward();
    sheet->MoveForward();  // clamped
    ExpectPage("3/3", true, false, 3);
    // The other side was filled with Hand(-3) for this page, hence 100 * -3. A mix-up of the two
    // sides would show 300 here.
    EXPECT_EQ(sheet->statsUIDictionary[1].second->totalScore->text(), "-300");
}

TEST_F(ScoresPanelTest, OneHandShowsNoArrows) {
    engine::SpadesData data = Hands(1);
    sheet->UpdateStats(&data);
    ExpectPage("1/1", false, false, 1);
}

// A null record stands for a game without scored hands. The sheet must drop the two hands it was
// showing, hide both arrows and fall back to zeros, with "0/00" as the exact counter text.
TEST_F(ScoresPanelTest, ANewGameEmptiesTheSheet) {
    engine::SpadesData data = Hands(2);
    sheet->UpdateStats(&data);
    sheet->UpdateStats(nullptr);
    ExpectPage("0/00", false, false, 0);
    EXPECT_EQ(sheet->statsUIDictionary[1].second->totalScore->text(), "0");
    // Paging an empty sheet stays put.
    sheet->MoveForward();
    ExpectPage("0/00", false, false, 0);
}

class ScoresButtonTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The hook reads the member through `this` at each call, so a test can flip `finished`
        // after the button has been created.
        hooks->isTutorialDealFinished = [this] { return finished; };
        button = WithHooks([&] { return ScoresButtonController::Create(canvasRoot); });
    }
    // Collects what must appear and vanish together. The captions are found by name, and the
    // search is told to include inactive objects, because during the tutorial those are the very
    // ones to be checked.
    std::vector<platform::GameObject*> Gated() {
        std::vector<platform::GameObject*> objects = {button->matchScore->gameObject(),
                                                      button->round->gameObject(),
                                                      button->newGameButton->gameObject()};
        for (auto& [side, h] : button->statsUIDictionary) {
            objects.push_back(h->TotalScore()->gameObject());
            objects.push_back(h->TotalBags()->gameObject());
        }
        // A caption without its value would show during the tutorial too.
        for (const char* caption : {"RoundCaption", "MatchCaption", "BagsCaption"})
            for (platform::Text* t :
                 button->gameObject()->GetComponentsInChildren<platform::Text>(true))
                if (t->gameObject()->name() == caption) objects.push_back(t->gameObject());
        return objects;
    }

    bool finished = false;
    ScoresButtonController* button = nullptr;
};

TEST_F(ScoresButtonTest, ShowsNothingDuringTheTutorial) {
    engine::SpadesData data = Hands(1);
    button->UpdateStats(&data);
    for (platform::GameObject* o : Gated())
        EXPECT_FALSE(o->activeSelf()) << o->name();
    finished = true;
    // The record is overwritten in place, but the flag and the new figures are expected on the
    // button after the next UpdateStats. Hands(2) gives round 2 + 1 = 3, totals of 200 and -200,
    // and 2 bags shown out of ten.
    data = Hands(2);
    button->UpdateStats(&data);
    for (platform::GameObject* o : Gated())
        EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_EQ(button->round->text(), "3");
    EXPECT_EQ(button->statsUIDictionary[0].second->TotalScore()->text(), "200");
    EXPECT_EQ(button->statsUIDictionary[0].second->TotalBags()->text(), "2/10");
    EXPECT_EQ(button->statsUIDictionary[1].second->TotalScore()->text(), "-200");
}

// A null record resets the round to "1" and the totals and bags to zero. The match score of 750
// must survive, since it is set separately through SetMatchScore and is not part of the record.
TEST_F(ScoresButtonTest, ANewGameClearsTotalsAndHand) {
    finished = true;
    engine::SpadesData data = Hands(4);
    button->UpdateStats(&data);
    button->SetMatchScore(750);
    button->UpdateStats(nullptr);
    EXPECT_EQ(button->round->text(), "1");
    EXPECT_EQ(button->matchScore->text(), "750");
    for (auto& [side, h] : button->statsUIDictionary) {
        EXPECT_EQ(h->TotalScore()->text(), "0");
        EXPECT_EQ(h->TotalBags()->text(), "0/10");
    }
}

class DropDownScoresPanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        hooks->isTutorialDealFinished = [this] { return finished; };
    }
    bool finished = true;
};

TEST_F(DropDownScoresPanelTest, ReopensWhenLeftOpenAfterTheTutorial) {
    struct Case {
        int stored;  // -1: never stored
        bool finished;
        bool opens;
    };
    // A stored 1 reopens the panel once the tutorial is over. A stored 0 and a missing key both
    // leave it closed, and an unfinished tutorial overrules a stored 1.
    const Case cases[] = {{1, true, true}, {0, true, false}, {-1, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        // Removes what the previous case left behind. Without this the -1 case would find the 0
        // stored by the case before it.
        platform::PlayerPrefs::DeleteKey(DropDownScoresPanel::kStateKey);
        if (c.stored >= 0) platform::PlayerPrefs::SetInt(DropDownScoresPanel::kStateKey, c.stored);
        finished = c.finished;
        DropDownScoresPanel* panel =
            WithHooks([&] { return DropDownScoresPanel::Create(canvasRoot, glm::vec2(400.0f)); });
        EXPECT_EQ(panel->IsActive(), c.opens) << c.stored << " " << c.finished;
        platform::Object::DestroyImmediate(panel->gameObject());
    }
}

// With the tutorial unfinished the panel starts closed, so the first Toggle opens it and must
// leave no key. The second Toggle closes it after the tutorial and stores 0, and Show then stores
// 1.
TEST_F(DropDownScoresPanelTest, StoresItsStateOnlyAfterTheTutorial) {
    finished = false;
    DropDownScoresPanel* panel =
        WithHooks([&] { return DropDownScoresPanel::Create(canvasRoot, glm::vec2(400.0f)); });
    panel->Toggle();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(DropDownScoresPanel::kStateKey));
    finished = true;
    panel->Toggle();
    // The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(DropDownScoresPanel::kStateKey, -1), 0);
    panel->Show();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(DropDownScoresPanel::kStateKey, -1), 1);
}

}  // namespace
}  // namespace table
