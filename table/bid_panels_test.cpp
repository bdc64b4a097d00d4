// The bid dialog's selection, hint, team total, offers and once-only answers; the blind-nil
// dialog's two answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/team_score.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/bid_button.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/root_hand_offers.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/table_test_support.h"

namespace table {
namespace {

// Power hand offer under the test's control: it shows only while `available` is set, and `tries`
// also counts the refused attempts.
class FakePowerHand : public IRootPowerHandButton {
public:
    bool TryInit(std::function<void()> onIsOver) override {
        ++tries;
        shown = available;
        // A refused attempt keeps no callback, as the offer never showed and so cannot end.
        if (shown) over = std::move(onIsOver);
        return shown;
    }
    void Deinit() override { shown = false; }
    void GoAway() {
        // Hidden before the callback runs, so the panel finds the offer already gone when it moves
        // on to the change hand.
        shown = false;
        if (over) over();
    }
    bool available = false;
    bool shown = false;
    int tries = 0;
    std::function<void()> over;
};

// Change hand offer that only records whether it shows. The test raises `changed` to act out a
// re-deal, and its listener count tells whether the panel has let go.
class FakeChangeHand : public IRootChangeHandButton {
public:
    void TryInit() override { shown = true; }
    void Deinit() override { shown = false; }
    void Hide() override { shown = false; }
    platform::Event<>& OnChangeHand() override { return changed; }
    bool shown = false;
    platform::Event<> changed;
};

class BidPanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        // Comes first because the lines below use the canvasRoot and hooks of the base fixture.
        PanelTest::SetUp();
        panel = WithHooks([&] { return SetBidPanelControllerUI::Create(canvasRoot); });
        platform::GameObject* plateObject =
            platform::GameObject::Create("UsPlate", canvasRoot, true);
        plate = plateObject->AddComponent<engine::TeamScore>();
        plateLabel = platform::GameObject::Create("Count", plateObject, true)
                         ->AddComponent<platform::Text>();
        plate->textCountBid = plateLabel;
        panel->usTeamScore = plate;
        panel->rootPowerHandButton = &power;
        panel->rootChangeHandButton = &change;
        // Reads the member at each call, so a test can change the partner's bid after SetUp.
        hooks->northBid = [this] { return northBid; };
    }
    void TearDown() override {
        // The panel observes the offers; they go before it.
        platform::Engine::Instance().Reset();
        PanelTest::TearDown();
    }

    // As the hub opens it for a bid request.
    void Open() {
        panel->gameObject()->SetActive(true);
        // The handler unsubscribes before it records the bid, so a later press finds no listener.
        // It must be in place before Show, and each Open subscribes anew.
        panel->SubscribeOnBid([this](int bid) {
            panel->UnsubscribeFromBid();
            answers.push_back(bid);
            panel->Hide();
        });
        panel->Show();
        Frames(30);
    }
    // Null when no live button has that size.
    BidButton* ButtonFor(int bid) {
        for (auto& ref : panel->bidButtons)
            if (ref.Get() != nullptr && ref->BidSize() == bid) return ref.Get();
        return nullptr;
    }
    // Unlike ButtonFor this does not check for null: every button and its marker must exist.
    int SelectedCount() {
        int n = 0;
        for (auto& ref : panel->bidButtons)
            if (ref->SelectedPanel()->activeSelf()) ++n;
        return n;
    }

    SetBidPanelControllerUI* panel = nullptr;
    engine::TeamScore* plate = nullptr;
    platform::Text* plateLabel = nullptr;
    FakePowerHand power;
    FakeChangeHand change;
    // North's bid, the fixed part of the team total: selecting 5 gives 3 + 5 = 8. Without a value
    // North has no bid on record.
    std::optional<int> northBid = 3;
    // Bids that reached the subscriber, in order; it stays empty while sizes are merely selected.
    std::vector<int> answers;
};

TEST_F(BidPanelTest, OffersEveryBidFromNilToThirteen) {
    // Nil counts as a size of its own, so 0 to 13 makes fourteen buttons.
    ASSERT_EQ(panel->bidButtons.size(), 14u);
    for (int bid = 0; bid <= 13; ++bid)
        ASSERT_NE(ButtonFor(bid), nullptr) << bid;
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(BidPanelTest, OpeningSelectsOneAndShowsTheTeamTotal) {
    Open();
    // Opening preselects 1, so the plate shows 1 and the total is 3 + 1 = 4, but no answer goes
    // out.
    EXPECT_EQ(panel->CachedBid, 1);
    EXPECT_TRUE(ButtonFor(1)->SelectedPanel()->activeSelf());
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(plateLabel->text(), "1");
    EXPECT_EQ(panel->teamText->text(), "Team total: 4");
    EXPECT_TRUE(answers.empty());
}

TEST_F(BidPanelTest, BidButtonsOnlySelectAndPlayAnswersOnce) {
    Open();
    ASSERT_TRUE(platform::EventSystem::Tap(ButtonFor(5)->gameObject()));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(panel->CachedBid, 5);
    EXPECT_EQ(plateLabel->text(), "5");
    EXPECT_EQ(panel->teamText->text(), "Team total: 8");
    EXPECT_TRUE(ButtonFor(5)->SelectedPanel()->activeSelf());
    EXPECT_EQ(SelectedCount(), 1);

    ASSERT_TRUE(platform::EventSystem::Tap(panel->playButton->gameObject()));
    // A second press while the dialog hides changes nothing.
    panel->playButton->Press();
    // The presses come once in the same frame as the answer and once two frames later, so both the
    // start of the hiding and the time after it are covered.
    Frames(2);
    panel->playButton->Press();
    EXPECT_EQ(answers, std::vector<int>{5});
}

TEST_F(BidPanelTest, WithoutPlayButtonABidButtonAnswersAtOnceAndOnce) {
    // Destroyed at once and before Open, so that the panel already opens without a Play button and
    // a bid button has to be the answer itself.
    platform::Object::DestroyImmediate(panel->playButton->gameObject());
    Open();
    EXPECT_EQ(panel->CachedBid, 0);  // nothing preselected without Play
    ButtonFor(7)->Press();
    ButtonFor(7)->Press();
    EXPECT_EQ(answers, std::vector<int>{7});
}

TEST_F(BidPanelTest, HintSelectsWithoutAnswering) {
    struct Case {
        std::optional<int> suggested;
        int selected;
    };
    // A suggestion of 6 selects 6, for a total of 9; a hint without a value selects nil, for a
    // total of 3.
    const Case cases[] = {{6, 6}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        hooks->requestBidHint = [&c](std::function<void(std::optional<int>)> callback) {
            // Answers before the hook returns, so the selection can be checked right after the tap
            // without running frames.
            callback(c.suggested);
            return true;
        };
        Open();
        ASSERT_TRUE(panel->hintButton->gameObject()->activeSelf());
        ASSERT_TRUE(platform::EventSystem::Tap(panel->hintButton->gameObject()));
        EXPECT_EQ(panel->CachedBid, c.selected);
        EXPECT_EQ(plateLabel->text(), std::to_string(c.selected));
        EXPECT_EQ(panel->teamText->text(), "Team total: " + std::to_string(3 + c.selected));
        EXPECT_TRUE(ButtonFor(c.selected)->SelectedPanel()->activeSelf());
        EXPECT_TRUE(answers.empty());
        // Closed so that the next case opens the panel afresh instead of showing it while it is
        // still active.
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(BidPanelTest, HintFromANonHumanSouthDoesNothing) {
    // False means the request was not taken; the callback is never called, so the 1 selected at
    // opening stays.
    hooks->requestBidHint = [](std::function<void(std::optional<int>)>) { return false; };
    Open();
    panel->hintButton->Press();
    EXPECT_EQ(panel->CachedBid, 1);
}

TEST_F(BidPanelTest, HintOptionHidesTheButtonForTheRequestAndSwitchesAtOnce) {
    bool option = false;
    hooks->bidHintEnabled = [&option] { return option; };
    Open();
    EXPECT_FALSE(panel->hintButton->gameObject()->activeSelf());
    // The direct call wins over the option, which still reads false here.
    panel->EnableHintButton(true);
    EXPECT_TRUE(panel->hintButton->gameObject()->activeSelf());
    panel->EnableHintButton(false);
    EXPECT_FALSE(panel->hintButton->gameObject()->activeSelf());
}

TEST_F(BidPanelTest, ASizeWithoutButtonIsCachedAndLeavesTheMarkers) {
    Open();
    // Cached bid, plate and total (3 + 20 = 23) follow the size even though no button stands for
    // it, while the marker stays on 1.
    panel->EnableBidButton(20);
    EXPECT_EQ(panel->CachedBid, 20);
    EXPECT_EQ(plateLabel->text(), "20");
    EXPECT_EQ(panel->teamText->text(), "Team total: 23");
    EXPECT_TRUE(ButtonFor(1)->SelectedPanel()->activeSelf());
}

TEST_F(BidPanelTest, TeamTotalStaysWithoutNorthRecord) {
    northBid = std::nullopt;
    // Emptied first, so that any total written during opening would show.
    panel->teamText->SetText("");
    Open();
    EXPECT_EQ(panel->teamText->text(), "");
}

TEST_F(BidPanelTest, PowerHandComesFirstAndIsOfferedAgainAfterAChange) {
    power.available = true;
    Open();
    EXPECT_TRUE(power.shown);
    EXPECT_FALSE(change.shown);
    // Made unavailable before it goes away, so that a repeated try could not bring it back in
    // place of the change hand.
    power.available = false;
    power.GoAway();
    EXPECT_TRUE(change.shown);

    // A re-deal tries the power hand again; while it shows, the change hand hides.
    power.available = true;
    change.changed.Raise();
    // One try at opening and one for the re-deal: the power hand going away must not cause
    // another.
    EXPECT_EQ(power.tries, 2);
    EXPECT_TRUE(power.shown);
    EXPECT_FALSE(change.shown);

    // Closing the panel takes both offers and its handlers away.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(power.shown);
    EXPECT_FALSE(change.shown);
    EXPECT_EQ(change.changed.Count(), 0);
}

TEST_F(BidPanelTest, WithoutPowerHandTheChangeHandShowsAtOnce) {
    // `available` is false by default, so the power hand refuses and the change hand takes its
    // place during opening.
    Open();
    EXPECT_FALSE(power.shown);
    EXPECT_TRUE(change.shown);
    EXPECT_TRUE(panel->workingAreaDarkFade->activeSelf());
}

class BidTypePanelTest : public testing::PanelTest {};

TEST_F(BidTypePanelTest, AnswersTheChoiceOncePerRequest) {
    BidTypeSelectionPanelControllerUI* panel =
        BidTypeSelectionPanelControllerUI::Create(canvasRoot);
    // Both rounds use the same panel, so the second also shows that a new request can be answered
    // after an earlier one was.
    for (bool blind : {false, true}) {
        std::vector<engine::BidType> answers;
        panel->gameObject()->SetActive(true);
        panel->SubscribeOnTypeSelection([&answers, panel](engine::BidType type) {
            // Unsubscribing first keeps the presses that follow the tap from adding a second
            // answer.
            panel->UnsubscribeFromTypeSelection();
            answers.push_back(type);
            panel->Hide();
        });
        panel->Show();
        Frames(30);
        platform::GameObject* button =
            blind ? panel->blindNilButton->gameObject() : panel->seeCardsButton->gameObject();
        ASSERT_TRUE(platform::EventSystem::Tap(button));
        // Both buttons are pressed after the tap, so neither the same choice nor the opposite one
        // may count again.
        panel->seeCardsButton->Press();
        panel->blindNilButton->Press();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(static_cast<int>(answers[0]), blind ? 1 : 0);
        // The hiding started by the answer gets time to run before the object is switched off for
        // the next round.
        Frames(30);
        panel->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace table
