/*
 * Checks the human seat on a small rig: bid requests, card taps, the confirmation guard and what
 * is cleared between turns. StartTurn sets the legal cards, dims the rest and then starts
 * SelectPlayCard, whose result lands in played_. A tap only sets the seat's submission flag, and
 * the routine takes the card on the next frame, so Played runs a frame before it looks. The late
 * tap tests work in the gap between the two. Real time comes from a fake clock that the tests
 * advance by hand, apart from the game frames.
 */
#include "engine/human.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/book.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/spades_settings.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "platform/time.h"

namespace engine {
namespace {

// Records the seat's status changes and card taps in order, so that tests can compare whole
// sequences and notice an extra event.
class HumanTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        auto clock = std::make_unique<platform::FakeMonotonicClock>(100.0);
        // The clock is handed over to Clocks below; this plain pointer only serves to advance it
        // and must not be used after Clocks::Reset.
        clock_ = clock.get();
        platform::Clocks::SetMonotonic(std::move(clock));
        // LiveGameSettings can return null and Options dereferences it, so a settings manager is
        // put in the world before a test touches an option.
        platform::GameObject::Create("Settings")->AddComponent<GameplaySettingsManager>();
        rig_ = std::make_unique<SeatRig<Human>>(PlayerPosition::South, "You");
        rig_->seat->Init(0, PlayerData{}, nullptr);
        status_ = rig_->seat->cardSelectionStatusChanged.Subscribe(
            [this](bool value) { statuses_.push_back(value); });
        taps_ = rig_->seat->clickedCard.Subscribe([this](Card* c) { tapped_.push_back(c); });
        RunFrames(1);
    }
    void TearDown() override {
        // Both events are static and outlive the test, while the listeners added by the tests
        // capture local variables by reference. Left in place, they would be called in a later
        // test with dead references.
        Human::selectBidSizeEvent.Clear();
        Human::selectBidTypeEvent.Clear();
        // The subscriptions belong to events of the seat, so they go before the rig that holds it.
        status_.Reset();
        taps_.Reset();
        rig_.reset();
        platform::Engine::Instance().Reset();
        platform::Clocks::Reset();
        foundation::SingletonBase::ResetFlags();
    }

    static SpadesSettings& Options() { return *GameplaySettingsManager::LiveGameSettings(); }
    static void SetConfirmation(bool on) { Options().confirmCardSelection = on; }

    // Gives null for a card that is not in the hand, such as one just played. Height and Tap use
    // the result unchecked, so a test keeps its own pointer to a card it needs after the play.
    Card* CardOf(const std::string& text) const {
        for (Card* c : rig_->hand->Cards) {
            if (c->GetData().ToString() == text) return c;
        }
        return nullptr;
    }
    float Height(const std::string& text) const { return CardOf(text)->Rect->anchoredPosition().y; }
    // Where a raised card goes: a quarter of the hand's height above the hand's own height.
    float RaisedHeight() const {
        platform::RectTransform* r = rig_->hand->gameObject()->rectTransform();
        // The same sum as in MoveCard: a hand at y 40 with a height of 200 gives 40 + 50 = 90.
        return r->anchoredPosition().y + r->size().y / 4.0f;
    }
    bool AreaShown() const { return rig_->playPoint->IsShown(); }
    void TapArea() { rig_->playPoint->OnPointerClick(platform::PointerEventData{}); }
    void Tap(const std::string& text) { Tap(CardOf(text)); }
    void Tap(Card* c) { c->OnPointerClick(platform::PointerEventData{}); }

    // Deals `cards`, makes the legal cards of a trick led with `led` (none: the seat leads) and
    // starts the card turn.
    void StartTurn(const std::vector<std::string>& cards, std::optional<std::string> led) {
        // An empty list keeps the hand as it is, which lets a test start a second turn with the
        // cards left over.
        if (!cards.empty()) rig_->Deal(cards);
        // In the led card's text the first character is the suit and the rest is the rank, so "H2"
        // splits into "H" and "2". Without a led card the trick stays empty.
        std::vector<Card*> trick;
        if (led)
            trick.push_back(rig_->MakeCard(SeatRig<Human>::ParseSuit((*led)[0]),
                                           SeatRig<Human>::ParseRank(led->substr(1))));
        Human* human = rig_->seat;
        // Has to come before the dimming, which disables the cards that are not in the legal list.
        human->UpdateLegalCards(trick, false);
        // OnCardClicked refuses disabled cards, so the dimming runs to its end before the turn
        // opens. It needs at least one frame, because ExpandLegalCards finishes by waiting for the
        // next one.
        platform::RoutineHandle dim = human->StartCoroutine(human->DisableNotLegalCards());
        while (dim.IsRunning())
            RunFrames(1);
        // Cleared so that the card of an earlier turn cannot pass for the result of this one.
        played_ = nullptr;
        // The routine runs up to its wait inside StartCoroutine, so the seat accepts taps as soon
        // as this returns.
        turn_ = human->StartCoroutine(
            human->SelectPlayCard(&book_, false, [this](Card* c) { played_ = c; }));
    }
    // Lets the turn take a submitted card.
    std::string Played() {
        // The routine checks for a submission once a frame. An empty text afterwards means that
        // the turn is still waiting for its card.
        RunFrames(1);
        return played_ != nullptr ? played_->GetData().ToString() : "";
    }

    TestingDataFolder folder_;
    platform::FakeMonotonicClock* clock_ = nullptr;
    std::unique_ptr<SeatRig<Human>> rig_;
    platform::Subscription status_;
    platform::Subscription taps_;
    std::vector<bool> statuses_;
    std::vector<Card*> tapped_;
    Book book_{0};
    Card* played_ = nullptr;
    platform::RoutineHandle turn_;
};

// --- Bids ---

TEST_F(HumanTest, BidRequestWaitsForTheTableAndCountsTheFirstAnswerOnly) {
    Human* human = rig_->seat;
    Human::BidSizeContinuation answer;
    Human* asker = nullptr;
    // The listener stores the continuation instead of calling it, which keeps the request open
    // until the test answers.
    Human::selectBidSizeEvent.Add([&](Human* h, Human::BidSizeContinuation c) {
        asker = h;
        answer = std::move(c);
    });
    std::vector<int> bids;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int bid) { bids.push_back(bid); }));
    EXPECT_EQ(asker, human);
    EXPECT_EQ(statuses_, std::vector<bool>{true});
    RunFrames(30);
    EXPECT_TRUE(handle.IsRunning());

    // The first call sets the shared received flag and passes the bid on. The second finds the
    // flag set and returns before it reaches the callback or the status event.
    answer(5);
    answer(2);  // a double press
    EXPECT_EQ(bids, std::vector<int>{5});
    EXPECT_EQ(statuses_, (std::vector<bool>{true, false}));
    // The bid and the status are delivered inside the answer itself, but the routine ends only
    // when its wait is checked on the next frame.
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(HumanTest, BidAnsweredAtOnceEndsAtOnce) {
    Human* human = rig_->seat;
    Human::selectBidSizeEvent.Add([](Human*, Human::BidSizeContinuation c) { c(3); });
    int bid = -1;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int b) { bid = b; }));
    // No frame has run: the answer came while the event was being raised, so the wait was already
    // satisfied when the routine reached it.
    EXPECT_EQ(bid, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(HumanTest, AnswerAfterTheRequestWasAbandonedIsIgnored) {
    Human* human = rig_->seat;
    Human::BidSizeContinuation answer;
    Human::selectBidSizeEvent.Add([&](Human*, Human::BidSizeContinuation c) { answer = c; });
    bool called = false;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidSize([&](int) { called = true; }));
    // Stopping the routine destroys its locals, and the destructor of RequestGuard marks the
    // request abandoned. The stored continuation shares ownership of that state, so it can still
    // read the flag when it is called afterwards.
    human->StopCoroutine(handle);
    answer(4);
    EXPECT_FALSE(called);
}

TEST_F(HumanTest, BidTypeWaitsThreeQuartersOfASecondAfterTheAnswer) {
    Human* human = rig_->seat;
    Human::BidTypeContinuation answer;
    Human::selectBidTypeEvent.Add([&](Human*, Human::BidTypeContinuation c) { answer = c; });
    std::vector<BidType> types;
    platform::RoutineHandle handle =
        human->StartCoroutine(human->SelectBidType([&](BidType t) { types.push_back(t); }));
    RunFrames(10);
    answer(BidType::BlindNil);
    answer(BidType::SeeCards);
    // The type is passed on at once; the pause delays only the end of the routine.
    EXPECT_EQ(types, std::vector<BidType>{BidType::BlindNil});
    RunFrames(30);  // half a second
    EXPECT_TRUE(handle.IsRunning());
    // Sixty frames make one second, which is past the 0.75 seconds of kBidTypePause. After the
    // first thirty a quarter of a second was still to run.
    RunFrames(30);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(statuses_.empty());  // the blind-nil question does not start the idle timer
}

TEST_F(HumanTest, BidHintGivesTheBotBidAndCountsAsAHint) {
    rig_->Deal({"SA", "SK", "SQ", "S5", "HA", "HK", "H3", "DQ", "D7", "D6", "C9", "C8", "C4"});
    int hints = 0;
    rig_->seat->onHint.Add([&] { ++hints; });
    int bid = -1;
    // The callback runs inside the call, so no frame is needed. No turn is open here either:
    // unlike the card hint, the bid hint does not check for one.
    rig_->seat->OnBidClickHint([&](int b) { bid = b; });
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(bid, 6);
}

// --- Card taps ---

TEST_F(HumanTest, ConfirmationOffOneTapPlaysALegalCardAndDimmedCardsRefuse) {
    SetConfirmation(false);
    StartTurn({"D5", "H9", "HK", "S2"}, "H2");
    // Hearts are led and the hand holds two of them, so only H9 and HK stay enabled.
    EXPECT_FALSE(CardOf("D5")->Enable());
    EXPECT_FALSE(CardOf("S2")->Enable());
    EXPECT_TRUE(rig_->seat->IsSelectingAllowed);

    std::vector<std::string> notices;
    rig_->seat->onSelectedCard.Add([&](CardData d) { notices.push_back(d.ToString()); });
    Card* d5 = CardOf("D5");
    Tap(d5);
    EXPECT_EQ(tapped_, std::vector<Card*>{d5});  // reported, nothing else
    EXPECT_EQ(rig_->seat->selectedCard, nullptr);
    EXPECT_FALSE(rig_->seat->isCardSumbitted);
    // The frame run here shows that the refused tap did not wake the turn.
    EXPECT_EQ(Played(), "");

    Tap("H9");
    EXPECT_TRUE(rig_->seat->isCardSumbitted);
    EXPECT_EQ(Played(), "H9");
    EXPECT_FALSE(turn_.IsRunning());
    EXPECT_EQ(rig_->hand->Cards.size(), 3u);
    EXPECT_EQ(notices, std::vector<std::string>{"H9"});
    EXPECT_FALSE(rig_->seat->IsSelectingAllowed);
    EXPECT_EQ(statuses_, (std::vector<bool>{true, false}));
    // The card left the hand: it no longer reports to the seat.
    Card* h9 = played_;
    tapped_.clear();
    Tap(h9);
    EXPECT_TRUE(tapped_.empty());
}

TEST_F(HumanTest, TapsOutsideTheTurnOnlyReport) {
    rig_->Deal({"D5", "H9"});
    // Dealing alone does not set IsSelectingAllowed. The seat raises clickedCard before it checks
    // that flag, so the tap is reported and then dropped.
    Tap("H9");
    EXPECT_EQ(tapped_.size(), 1u);
    EXPECT_EQ(rig_->seat->selectedCard, nullptr);
    EXPECT_FALSE(rig_->seat->isCardSumbitted);
}

TEST_F(HumanTest, ConfirmationOnRaisesMovesAndDropsTheSelection) {
    SetConfirmation(true);
    StartTurn({"D5", "H9", "HK", "S2"}, std::nullopt);  // leading: all but the spade
    Human* human = rig_->seat;
    // Read before the first tap, because afterwards the card is on its way up.
    const float restH9 = Height("H9");
    const float restHK = Height("HK");

    Tap("H9");  // A rises, the area shows
    // Twenty frames are a third of a second, enough for the 0.25 second move to finish.
    RunFrames(20);
    EXPECT_EQ(human->selectedCard, CardOf("H9"));
    EXPECT_FLOAT_EQ(Height("H9"), RaisedHeight());
    EXPECT_TRUE(AreaShown());

    Tap("HK");  // A comes down, B rises
    RunFrames(20);
    EXPECT_EQ(human->selectedCard, CardOf("HK"));
    EXPECT_FLOAT_EQ(Height("H9"), restH9);
    EXPECT_FLOAT_EQ(Height("HK"), RaisedHeight());
    EXPECT_TRUE(AreaShown());

    // The card tapped is the selected one and no hint is active, so the seat lowers it and clears
    // the selection.
    Tap("HK");  // B comes down, nothing selected, the area hides
    RunFrames(20);
    EXPECT_EQ(human->selectedCard, nullptr);
    EXPECT_FLOAT_EQ(Height("HK"), restHK);
    EXPECT_FALSE(AreaShown());

    TapArea();  // nothing happens
    EXPECT_FALSE(human->isCardSumbitted);
    EXPECT_EQ(Played(), "");

    Tap("D5");
    // No frame runs between the two taps: a card can be confirmed while it is still rising.
    TapArea();
    EXPECT_TRUE(human->isCardSumbitted);
    EXPECT_EQ(Played(), "D5");
    EXPECT_FALSE(AreaShown());
}

// Resting at height 0 is a height like any other: the lowered card comes all the way down.
TEST_F(HumanTest, CardRestingAtZeroComesBackDown) {
    SetConfirmation(true);
    StartTurn({"D5", "H9"}, std::nullopt);
    platform::RectTransform* rect = CardOf("H9")->Rect;
    // Set after the turn has started and before the first tap, since MoveCard records the resting
    // height the first time it moves the card.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
    Tap("H9");
    RunFrames(20);
    ASSERT_GT(Height("H9"), 1.0f);
    // A recorded height of 0 has to stay distinct from no recorded height, which is why
    // RestingHeight returns an optional.
    EXPECT_EQ(rig_->seat->RestingHeight(CardOf("H9")), std::optional<float>(0.0f));
    Tap("H9");
    RunFrames(20);
    EXPECT_FLOAT_EQ(Height("H9"), 0.0f);
    // Raised and lowered again: the same resting height.
    Tap("H9");
    RunFrames(20);
    Tap("H9");
    RunFrames(20);
    EXPECT_FLOAT_EQ(Height("H9"), 0.0f);
}

// --- After the submission ---

struct LateTapCase {
    const char* name;
    bool confirmation;
    // Taps after the submission, before the turn resumes: "card" taps another playable card,
    // "same" the submitted one, "area" the play area.
    std::vector<std::string> lateTaps;
};

// HumanTest already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class HumanLateTapTest : public HumanTest, public ::testing::WithParamInterface<LateTapCase> {};

// All the late taps arrive before a frame runs, while isCardSumbitted is still set. Both tap
// handlers return on that flag before they touch the selection.
TEST_P(HumanLateTapTest, SubmittedCardIsFinal) {
    const LateTapCase& c = GetParam();
    SetConfirmation(c.confirmation);
    // H9 would be the fallback of a submission without a card, so HK is the one submitted.
    StartTurn({"D5", "H9", "HK", "S2"}, "H2");
    Tap("HK");
    if (c.confirmation) TapArea();
    ASSERT_TRUE(rig_->seat->isCardSumbitted);
    for (const std::string& late : c.lateTaps) {
        if (late == "card") Tap("H9");
        if (late == "same") Tap("HK");
        if (late == "area") TapArea();
    }
    EXPECT_EQ(Played(), "HK");
    EXPECT_EQ(rig_->seat->selectedCard, nullptr);
}

// In OnSameCardDeselects the second tap on HK would lower it and clear the selection if the card
// were not yet submitted. The turn would then fall back to H9, so an HK result proves that the tap
// was ignored.
INSTANTIATE_TEST_SUITE_P(
    Taps, HumanLateTapTest,
    ::testing::Values(LateTapCase{"OffOtherCard", false, {"card"}},
                      LateTapCase{"OffSameCard", false, {"same"}},
                      LateTapCase{"OnSameCardDeselects", true, {"same", "area"}},
                      LateTapCase{"OnOtherCard", true, {"card", "area"}}),
    [](const ::testing::TestParamInfo<LateTapCase>& info) { return info.param.name; });

// --- The confirmation guard, on the monotonic clock ---

struct GuardCase {
    const char* name;
    bool slowCardAnimation;
    // Seconds the guard is expected to last; they have to match kConfirmDelay and
    // kConfirmDelaySlow.
    double guard;
};

class HumanGuardTest : public HumanTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(HumanGuardTest, SecondConfirmationWithinTheGuardIsIgnored) {
    const GuardCase& c = GetParam();
    // Set before the first confirmation, because the end of the guard is fixed at that tap and a
    // later change would not move it.
    GameplaySettingsManager::Instance()->GetSettings().animSettings->SetSlowCardAnimation(
        c.slowCardAnimation);
    SetConfirmation(true);
    StartTurn({"D5", "H9", "HK", "S2"}, std::nullopt);
    Tap("H9");
    TapArea();
    ASSERT_EQ(Played(), "H9");

    // The next turn comes quickly. Game frames do not count: the guard runs on the clock.
    RunFrames(600);
    StartTurn({}, std::nullopt);
    Tap("HK");
    // In the normal case the first confirmation at 100 sets the end to 103. This step reaches
    // 102.75, still inside the guard, and the next quarter second lands exactly on 103, where the
    // guard is over because the end itself no longer counts.
    clock_->Advance(c.guard - 0.25);
    TapArea();
    EXPECT_FALSE(rig_->seat->isCardSumbitted);
    EXPECT_TRUE(rig_->seat->IsDelay());
    clock_->Advance(0.25);
    // The refused tap left HK selected and the area on show, so tapping the area again is enough.
    TapArea();
    EXPECT_TRUE(rig_->seat->isCardSumbitted);
    EXPECT_EQ(Played(), "HK");
}

INSTANTIATE_TEST_SUITE_P(Guard, HumanGuardTest,
                         ::testing::Values(GuardCase{"Normal", false, 3.0},
                                           GuardCase{"SlowCardAnimation", true, 2.0}),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                             return info.param.name;
                         });

// --- Nothing of a turn carries over ---

TEST_F(HumanTest, RedealtCardIsPlayedByItsFirstTap) {
    SetConfirmation(false);
    StartTurn({"D5", "H9", "HK"}, std::nullopt);
    Tap("H9");
    ASSERT_EQ(Played(), "H9");
    // A selection left behind would make the next tap on this card count as a second tap, which
    // lowers the card instead of playing it.
    EXPECT_EQ(rig_->seat->selectedCard, nullptr);
    EXPECT_FALSE(rig_->seat->isHintClicked);

    // The next deal gives the seat that very card again.
    Card* h9 = played_;
    // RemoveCard took the seat off the card's clicked event when it was played; adding the card
    // connects it again.
    rig_->seat->AddCard(h9);
    StartTurn({}, std::nullopt);
    Tap(h9);
    EXPECT_EQ(Played(), "H9");
}

TEST_F(HumanTest, DealClearsASelectionLeftByATurnCutShort) {
    SetConfirmation(true);
    StartTurn({"D5", "H9"}, std::nullopt);
    Tap("H9");
    // Set by hand so that the deal has a hint flag to clear as well as a selection.
    rig_->seat->isHintClicked = true;
    // The clean-up at the end of SelectPlayCard never runs for a stopped routine, so the selection
    // and the open turn stay as they were until AddCard clears them.
    rig_->seat->StopCoroutine(turn_);  // the game was reset mid-turn
    rig_->seat->AddCard(rig_->MakeCard(Suits::CLUBS, Ranks::ACE));
    EXPECT_EQ(rig_->seat->selectedCard, nullptr);
    EXPECT_FALSE(rig_->seat->isHintClicked);
    EXPECT_FALSE(rig_->seat->IsSelectingAllowed);
    // The new card has not been moved yet, so no height is recorded for it.
    EXPECT_FALSE(rig_->seat->RestingHeight(CardOf("CA")).has_value());
}

// With no trick in progress the play logic has nothing to say; a submission without a card
// still plays one of the seat's playable cards.
TEST_F(HumanTest, SubmissionWithoutACardPlaysAPlayableCard) {
    SetConfirmation(false);
    StartTurn({"D5", "H9", "HK"}, "H2");
    // Submits with nothing selected. The play logic gives no card without a trick, so the turn
    // takes the first legal card: hearts are led, and H9 comes before HK.
    rig_->seat->SubmitSelectedCards();
    EXPECT_EQ(Played(), "H9");
}

TEST_F(HumanTest, HintOutsideATurnDoesNothing) {
    rig_->Deal({"D5", "H9"});
    int hints = 0;
    rig_->seat->onHint.Add([&] { ++hints; });
    // OnHint checks for an open turn before it raises onHint, so a refused request is not counted
    // as a hint.
    rig_->seat->OnHint();
    EXPECT_EQ(hints, 0);
    EXPECT_FALSE(rig_->seat->isHintClicked);
}

}  // namespace
}  // namespace engine
