/*
 * Runs the table's interface end to end on simulated frames: each test builds the whole UI, raises
 * an engine event such as a bid request or a finished hand, taps the widgets a player would tap,
 * and checks what reaches the event's callback. The rule tested most is that a request is answered
 * exactly once, however often a button is pressed, while listeners other code keeps on the same
 * panels survive. Small fakes record what the hub asks of settings, rating, played cards and
 * sharing. A test calls Build before raising events, because the hub that handles them is made
 * there.
 */
#include "table/ui_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bid_type.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "foundation/game_manager.h"
#include "foundation/simple_dialog.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "table/bid_button.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/cheering_panel_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/player_name_change_item_ui.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/quit_panel.h"
#include "table/scores_button_controller.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/spades_broken_panel_controller_ui.h"
#include "table/table_test_support.h"
#include "table/table_ui_builder.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {
namespace {

// Keeps the lock states as an ordered list rather than a last value, so a test can check the call
// made at start-up and the later ones as a single sequence.
class FakeSettingsView : public ISettingsPanelView {
public:
    platform::GameObject* PanelObject() override { return nullptr; }
    void SetBlockFormationToggles(bool state) override { locks.push_back(state); }
    void ClearAllListeners() override { ++clears; }
    platform::Event<foundation::GameDesign>& onDesignSelected() override { return designs; }

    std::vector<bool> locks;
    int clears = 0;
    platform::Event<foundation::GameDesign> designs;
};

class FakeRate : public IRateController {
public:
    bool IsAbleShowRateDialog() override { return able; }
    void ShowRateWindow() override { ++shown; }
    // Starts false, so a rate request is refused until the test switches it on.
    bool able = false;
    int shown = 0;
};

class FakePlayedCards : public IPlayedCardPanel {
public:
    void SetCanActivateButton(bool value) override { canActivate = value; }
    void ShowPlayedCardsButton(bool show) override { buttonShown = show; }
    // Both flags start true, so a call that turns one off is visible: after a hand ends, the test
    // expects buttonShown to be false and canActivate still to be true.
    bool canActivate = true;
    bool buttonShown = true;
};

class FakeShare : public IShareService {
public:
    // The count rises as soon as the coroutine body runs, but the path is delivered only after the
    // end of the frame, so a test has to step frames before it can see a share. The callback is
    // taken by value and so lives in the coroutine's own frame across the wait.
    platform::Routine CaptureScreenshot(std::function<void(std::string)> onPath) override {
        ++captures;
        co_await platform::EndOfFrame{};
        onPath("/data/shot-1.png");
    }
    // Joins the three parts with bars, so one string comparison checks each part and which
    // argument it came in.
    void Share(const std::string& title, const std::string& text,
               const std::string& filePath) override {
        shares.push_back(title + "|" + text + "|" + filePath);
    }
    std::string StoreLink() override { return "https://example.org/spades"; }
    int captures = 0;
    std::vector<std::string> shares;
};

class UIManagerTest : public testing::PanelTest {
protected:
    // Input is shared static state, so it is reset both before and after a test; a key injected by
    // one test can't be seen by the next.
    void SetUp() override {
        PanelTest::SetUp();
        platform::Input::Reset();
        pump_.Install();
    }
    void TearDown() override {
        platform::Input::Reset();
        PanelTest::TearDown();
    }

    // The table's interface, with the tutorial flag under the test's control.
    void Build(ISettingsPanelView* settings = nullptr,
               const std::function<void(UIManager*)>& wire = {}) {
        {
            // The hub's fields are filled while the scope is open, and the first frame runs only
            // after it has closed. Start-up work that reads the settings panel, such as the
            // initial lock, therefore finds the test's object.
            platform::Engine::BuildScope scope;
            ui = BuildTableUi(nullptr, nullptr, hooks);
            // Reads the fixture's member at each call instead of copying it, so the flag holds
            // whatever the test last set.
            ui.hub->isTutorialGame = [this] { return tutorial; };
            ui.hub->settingsPanelController = settings;
            // Runs after the defaults above, so a test can replace them or add further services.
            // The default argument is an empty function, which this check skips.
            if (wire) wire(ui.hub);
        }
        Frames(1);
    }

    // Frames until `done` holds, at most `seconds` of game time; whether it held.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 6.0) {
        // Game time is counted at 60 frames a second: the default of 6.0 seconds gives at most 360
        // frames. The condition is tested before each frame, so one that already holds costs no
        // frame, and once more after the last frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Goes through the event system, as a real press would, and passes on whether it landed. A
    // null widget gives false, so a failed lookup ends in a failed assertion and not in a crash.
    // The tests ignore the result of repeated taps, since there only the number of answers
    // matters.
    static bool Tap(platform::Component* widget) {
        return widget != nullptr && platform::EventSystem::Tap(widget->gameObject());
    }
    // Looks at the object's own active flag. A panel that is still fading out counts as active,
    // which is why the tests wait with RunUntil for it to close.
    static bool Active(const platform::Component* c) {
        return c != nullptr && c->gameObject()->activeSelf();
    }

    // Holds the panels and the hub once Build has run; tests reach widgets through it.
    TableUi ui;
    bool tutorial = false;
    platform::InputPump pump_;
};

TEST_F(UIManagerTest, BidRequestShowsThePanelAndAnswersOnceWhateverThePresses) {
    Build();
    std::vector<int> answers;
    engine::Human::selectBidSizeEvent.Raise(nullptr, [&](int bid) { answers.push_back(bid); });
    ASSERT_TRUE(Active(ui.bidPanel));
    EXPECT_FALSE(Active(ui.tutorialBidDialog));
    // Gives the panel time to open before the first tap; the other tests pause in the same way.
    Seconds(0.5);

    // Select 3, then press Play twice: one bid of 3.
    platform::Component* three = nullptr;
    // Finds the button by the bid it carries and not by its place in the list. If no button
    // carries 3, the pointer stays null and the next assertion fails.
    for (auto& ref : ui.bidPanel->bidButtons)
        if (ref.Get() != nullptr && ref->BidSize() == 3) three = ref.Get();
    ASSERT_TRUE(Tap(three));
    ASSERT_TRUE(Tap(ui.bidPanel->playButton.Get()));
    Tap(ui.bidPanel->playButton.Get());
    // Calls the handler directly, past the event system. This shows that the once-only rule holds
    // in the answering itself, and not just because a closing panel takes no taps.
    ui.bidPanel->OnPlayButtonClick();
    EXPECT_EQ(answers, std::vector<int>{3});

    EXPECT_TRUE(RunUntil([&] { return !Active(ui.bidPanel); }, 2.0));
    // Checked again after the panel has closed, so an answer sent late, at the end of the fade,
    // would be caught too.
    EXPECT_EQ(answers, std::vector<int>{3});

    // The next hand's request is answered by its own press only.
    std::vector<int> next;
    // Uses a list of its own. If the first request's callback were still attached, this press
    // would add a second entry to the old list, which the last check would notice.
    engine::Human::selectBidSizeEvent.Raise(nullptr, [&](int bid) { next.push_back(bid); });
    Seconds(0.5);
    ASSERT_TRUE(Tap(ui.bidPanel->playButton.Get()));
    EXPECT_EQ(next, std::vector<int>{1});  // bid 1 is selected when the panel opens
    EXPECT_EQ(answers, std::vector<int>{3});
}

TEST_F(UIManagerTest, TutorialBidUsesTheOneButtonDialogAndAlwaysBidsFour) {
    tutorial = true;
    Build();
    // A listener another part keeps on the dialog outlives the hub's requests.
    int presses = 0;
    // If the hub cleared the whole event when attaching or detaching its own callback, this
    // counter would stay at zero and the last check would fail.
    ui.tutorialBidDialog->targetEvent.AddListener([&] { ++presses; });
    std::vector<int> answers;
    engine::Human::selectBidSizeEvent.Raise(nullptr, [&](int bid) { answers.push_back(bid); });
    ASSERT_TRUE(Active(ui.tutorialBidDialog));
    EXPECT_FALSE(Active(ui.bidPanel));
    Seconds(0.5);
    platform::Button* button = ui.tutorialBidDialog->okButton.Get();
    ASSERT_TRUE(Tap(button));
    Tap(button);
    // The third press skips the event system, so the single answer can't depend on taps being
    // blocked.
    ui.tutorialBidDialog->ClickedButton();
    EXPECT_EQ(answers, std::vector<int>{4});
    EXPECT_TRUE(RunUntil([&] { return !Active(ui.tutorialBidDialog); }, 2.0));
    EXPECT_EQ(answers, std::vector<int>{4});
    // Asks only for more than zero: how many of the three presses reach the event isn't part of
    // the rule, only that this listener still hears them.
    EXPECT_GT(presses, 0);
}

TEST_F(UIManagerTest, BlindNilChoiceAnswersOnlyItsOwnRequestOnce) {
    Build();
    struct Case {
        const char* button;
        engine::BidType expected;
    };
    const Case cases[] = {{"SeeCardsButton", engine::BidType::SeeCards},
                          {"BlindNilButton", engine::BidType::BlindNil}};
    // Sized for both requests up front, and each callback captures its index by value. A callback
    // left over from the first request would therefore write to the first list, where the final
    // comparison would find two entries.
    std::vector<std::vector<engine::BidType>> answers(2);
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.button);
        engine::Human::selectBidTypeEvent.Raise(
            nullptr, [&answers, i](engine::BidType type) { answers[i].push_back(type); });
        ASSERT_TRUE(Active(ui.bidTypePanel));
        Seconds(0.5);
        // The name in the case table serves only as a trace label. The button is chosen by index,
        // so this choice and the order of the table have to stay in step.
        platform::Button* button =
            i == 0 ? ui.bidTypePanel->seeCardsButton.Get() : ui.bidTypePanel->blindNilButton.Get();
        ASSERT_TRUE(Tap(button));
        Tap(button);
        EXPECT_TRUE(RunUntil([&] { return !Active(ui.bidTypePanel); }, 2.0));
    }
    // Each hand's choice reached only that hand's answer, once.
    EXPECT_EQ(answers[0], std::vector<engine::BidType>{cases[0].expected});
    EXPECT_EQ(answers[1], std::vector<engine::BidType>{cases[1].expected});
}

TEST_F(UIManagerTest, EndOfHandShowsTheBannerAdBeforeGoingOnOnce) {
    Build();
    std::vector<std::string> steps;
    // The banner hook and the continuation write to the same list, so its contents prove their
    // order as well as their number.
    hooks->showBanner = [&] { steps.push_back("banner"); };
    engine::Spades::Data data = GameWith({engine::Team::Stats{}}, {engine::Team::Stats{}});
    engine::Spades::requestEndRound.Raise(&data, [&] {
        // Tells two moments apart: the object still active while the panel no longer counts as
        // active means that hiding has begun but the fade isn't over. The continuation is expected
        // exactly then, after the banner.
        steps.push_back(Active(ui.endHandPanel) && !ui.endHandPanel->IsActive() ? "done-after-hide"
                                                                                : "done");
    });
    ASSERT_TRUE(Active(ui.endHandPanel));
    // The tap has to come after the intro, whose length is not assumed here; the wait ends as soon
    // as the panel reports it finished.
    ASSERT_TRUE(RunUntil([&] { return !ui.endHandPanel->IsIntroRunning(); }));
    Seconds(0.3);
    platform::Button* next = ui.endHandPanel->shrinkStatsPanel->continueButton.Get();
    ASSERT_TRUE(Tap(next));
    Tap(next);
    EXPECT_EQ(steps, (std::vector<std::string>{"banner", "done-after-hide"}));
    EXPECT_TRUE(RunUntil([&] { return !Active(ui.endHandPanel); }, 2.0));
    // Counts the steps again once the panel has gone, to catch a second banner or continuation
    // sent at the end of the fade.
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(UIManagerTest, ResultDialogPlaysAgainOnceForWinAndLoss) {
    Build();
    // Both results run on the same dialog, one after the other. The loss pass therefore also shows
    // that the dialog can be reopened and that the look and flag of the win are replaced.
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        engine::Spades::Data data = GameWith({engine::Team::Stats{}}, {engine::Team::Stats{}});
        int done = 0;
        auto& request = win ? engine::Spades::gameWinEvent : engine::Spades::gameLoseEvent;
        request.Raise(&data, [&] { ++done; });
        ASSERT_TRUE(Active(ui.winLosePanel));
        EXPECT_EQ(ui.winLosePanel->isWin, win);
        // No share sheet yet: no share button.
        EXPECT_FALSE(ui.winLosePanel->shareButton->gameObject()->activeSelf());
        ASSERT_TRUE(
            RunUntil([&] { return !ui.winLosePanel->endHandPanelControllerUI->IsIntroRunning(); }));
        Seconds(0.3);
        platform::Button* again = ui.winLosePanel->playAgainButton.Get();
        ASSERT_TRUE(Tap(again));
        Tap(again);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(RunUntil([&] { return !Active(ui.winLosePanel); }, 2.0));
        // Repeats the count after the dialog has closed, so an extra call made by the hiding
        // itself would show.
        EXPECT_EQ(done, 1);
    }
}

TEST_F(UIManagerTest, BannersCallTheirContinuationOnceWhenTheyHavePlayed) {
    Build();
    int cheers = 0;
    // This event is called like a function and not raised to a list of listeners, so the hub must
    // have filled it in. The assertion stops the test before an empty one could be called.
    ASSERT_TRUE(static_cast<bool>(engine::Spades::cheeringEvent));
    engine::Spades::cheeringEvent("Well done", [&] { ++cheers; });
    ASSERT_TRUE(Active(ui.cheeringPanel));
    EXPECT_EQ(ui.cheeringPanel->tmpText->text(), "Well done");
    // The continuation must not run while the banner is being shown, only when it has played.
    EXPECT_EQ(cheers, 0);
    EXPECT_TRUE(RunUntil([&] { return cheers > 0; }));
    EXPECT_FALSE(Active(ui.cheeringPanel));

    int broken = 0;
    engine::Trick::spadesBrokenEvent.Raise([&] { ++broken; });
    ASSERT_TRUE(Active(ui.spadesBrokenPanel));
    EXPECT_TRUE(RunUntil([&] { return broken > 0; }));
    EXPECT_FALSE(Active(ui.spadesBrokenPanel));
    // Lets another second pass before the counts are checked, so a continuation called twice would
    // be noticed.
    Seconds(1.0);
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(UIManagerTest, OverlappingBannerRequestsEachGoOnOnceAtTheirOwnEnd) {
    Build();
    // A listener another part keeps on the banner outlives the hub's requests.
    int otherEnds = 0;
    ui.cheeringPanel->showingFinished.AddListener([&] { ++otherEnds; });

    int first = 0, second = 0;
    engine::Spades::cheeringEvent("One", [&] { ++first; });
    // One frame is far less than the banner needs, so the second request arrives while the first
    // is still on screen.
    Frames(1);
    engine::Spades::cheeringEvent("Two", [&] { ++second; });
    // The second show cuts the first short: the first goes on now, the second at its own end.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(Active(ui.cheeringPanel));
    EXPECT_EQ(ui.cheeringPanel->tmpText->text(), "Two");
    EXPECT_TRUE(RunUntil([&] { return second > 0; }));
    EXPECT_FALSE(Active(ui.cheeringPanel));

    int brokenFirst = 0, brokenSecond = 0;
    engine::Trick::spadesBrokenEvent.Raise([&] { ++brokenFirst; });
    Frames(1);
    engine::Trick::spadesBrokenEvent.Raise([&] { ++brokenSecond; });
    // The spades-broken banner follows the same rule as the cheering one: the request that is cut
    // short goes on at once and isn't lost.
    EXPECT_EQ(brokenFirst, 1);
    EXPECT_TRUE(Active(ui.spadesBrokenPanel));
    EXPECT_TRUE(RunUntil([&] { return brokenSecond > 0; }));

    Seconds(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(brokenFirst, 1);
    EXPECT_EQ(brokenSecond, 1);
    // The outside listener sits on the cheering banner alone. It hears two ends, the one that was
    // cut short and the one that ran its course; the spades-broken shows add nothing.
    EXPECT_EQ(otherEnds, 2);
}

TEST_F(UIManagerTest, RenameIsModalAndRenamesOneSeatOnce) {
    Build();
    // Listeners another part keeps on the dialog outlive the hub's requests.
    int changes = 0, finishes = 0;
    ui.renameDialog->onNameChanged.AddListener([&](const std::string&) { ++changes; });
    ui.renameDialog->onFinishEditing.AddListener([&] { ++finishes; });
    std::vector<std::string> west;
    std::vector<std::string> north;
    engine::EditNameEventArgs first{engine::PlayerPosition::West, "West",
                                    [&](const std::string& n) { west.push_back(n); }};
    engine::EditNameEventArgs second{engine::PlayerPosition::North, "North",
                                     [&](const std::string& n) { north.push_back(n); }};
    // The arguments carry the seat, its current name and the callback for the new name. Each seat
    // writes to a list of its own, so a name sent to the wrong seat would be seen.
    engine::Player::onEditName.Raise(nullptr, first);
    ASSERT_TRUE(Active(ui.renameDialog));
    EXPECT_EQ(ui.renameDialog->labelText->text(), "Change WEST Player Name");
    // A second request while the dialog is open is ignored.
    engine::Player::onEditName.Raise(nullptr, second);
    EXPECT_EQ(ui.renameDialog->labelText->text(), "Change WEST Player Name");
    Seconds(0.5);

    // Contains markup on purpose. The name must reach the callback unaltered, and the row that
    // shows it must have rich text switched off, or the tags would turn into bold type.
    const std::string typed = "<b>Al</b>";
    ui.renameDialog->inputField->SetText(typed);
    platform::Button* change = ui.renameDialog->changeButton.Get();
    ASSERT_TRUE(Tap(change));
    Tap(change);
    EXPECT_EQ(west, std::vector<std::string>{typed});
    EXPECT_TRUE(north.empty());
    // The names panel shows the new name literally.
    PlayerNameChangeItemUI* row = nullptr;
    // Looks the row up by seat and skips empty references; the assertion below guards the uses of
    // the pointer that follow.
    for (auto& ref : ui.namesPanel->namesDictionary)
        if (ref.Get() != nullptr && ref->Position() == engine::PlayerPosition::West)
            row = ref.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pName->text(), typed);
    EXPECT_FALSE(row->pName->richText());
    EXPECT_TRUE(RunUntil([&] { return !Active(ui.renameDialog); }, 2.0));

    // Once closed, the next request opens it again; cancel keeps the name.
    engine::Player::onEditName.Raise(nullptr, second);
    ASSERT_TRUE(Active(ui.renameDialog));
    EXPECT_EQ(ui.renameDialog->labelText->text(), "Change NORTH Player Name");
    Seconds(0.5);
    ASSERT_TRUE(Tap(ui.renameDialog->cancelButton.Get()));
    EXPECT_TRUE(north.empty());
    EXPECT_TRUE(RunUntil([&] { return !Active(ui.renameDialog); }, 2.0));
    EXPECT_EQ(west.size(), 1u);
    // Covers both openings of the dialog: a rename confirmed with two taps, and a cancel. Each
    // event may fire only once over the two together.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UIManagerTest, BackKeyOpensTheQuitPanelAndKeepsItOpen) {
    Build();
    platform::GameObject* quit = ui.quitPanel->gameObject();
    ASSERT_FALSE(quit->activeSelf());
    // The second press meets an open panel. A key that merely toggled it would close it again, and
    // the check for press 1 would fail.
    for (int press = 0; press < 2; ++press) {
        pump_.InjectKey(platform::KeyCode::Escape);
        Frames(1);
        EXPECT_TRUE(quit->activeSelf()) << "press " << press;
    }
    // The panel covers the table: "Keep Playing" is what a tap there reaches.
    Frames(2);
    ASSERT_TRUE(Tap(ui.quitPanel->keepPlayingButton.Get()));
    EXPECT_FALSE(quit->activeSelf());
    // Closing the panel with "Keep Playing" must not have started the quit that is checked below.
    EXPECT_FALSE(platform::Engine::Instance().IsQuitting());

    // "Quit" leaves through the application's quit.
    pump_.InjectKey(platform::KeyCode::Escape);
    Frames(3);
    ASSERT_TRUE(Tap(ui.quitPanel->quitButton.Get()));
    EXPECT_TRUE(platform::Engine::Instance().IsQuitting());
}

TEST_F(UIManagerTest, LayoutTogglesAreLockedFromTheStartAndFollowTheGame) {
    // Created before Build, so the helper already exists when the hub starts and connects to it.
    auto* helper = platform::GameObject::Create("SpadesManagerHelper")
                       ->AddComponent<engine::SpadesManagerHelper>();
    FakeSettingsView settings;
    Build(&settings);
    // Exactly one lock has been sent, before any game event: the toggles start out blocked.
    EXPECT_EQ(settings.locks, std::vector<bool>{true});
    helper->OnSetBlockFormationToggle.Raise(false);
    helper->OnSetBlockFormationToggle.Raise(true);
    EXPECT_EQ(settings.locks, (std::vector<bool>{true, false, true}));
    // Destroys the hub at once instead of at the end of the frame, so its clean-up can be checked
    // on the next line.
    platform::Object::DestroyImmediate(ui.hub->gameObject());
    EXPECT_EQ(settings.clears, 1);
    // With the hub gone, the helper's event must no longer reach the view: the list stays at the
    // three entries true, false, true.
    helper->OnSetBlockFormationToggle.Raise(false);
    EXPECT_EQ(settings.locks.size(), 3u);
}

TEST_F(UIManagerTest, LaterScreensAreReachedThroughTheirInterfaces) {
    auto* manager =
        platform::GameObject::Create("GameManager")->AddComponent<foundation::GameManager>();
    FakeRate rate;
    FakePlayedCards played;
    FakeShare share;
    Build(nullptr, [&](UIManager* hub) {
        hub->rateController = &rate;
        hub->playedCardsPanel = &played;
        hub->shareService = &share;
    });

    // The rate request opens the dialog only when it may show, and not over the teams' intro.
    manager->onRequestRate.Raise();
    EXPECT_EQ(rate.shown, 0);
    rate.able = true;
    // The flag is shared with the hook, which keeps its own reference, so the hook stays valid
    // even if it is called after the test's locals have gone.
    auto intro = std::make_shared<bool>(true);
    hooks->isIntroRunning = [intro] { return *intro; };
    manager->onRequestRate.Raise();
    Frames(3);
    // The request made during the intro isn't dropped but waits: nothing shows for three frames,
    // then one frame after the flag clears the dialog appears, without a new request.
    EXPECT_EQ(rate.shown, 0);
    *intro = false;
    Frames(1);
    EXPECT_EQ(rate.shown, 1);

    // A hand over hides the played-cards button but leaves it free to come back when the
    // option is switched on.
    engine::Spades::roundEndedEvent.Raise();
    EXPECT_TRUE(played.canActivate);
    EXPECT_FALSE(played.buttonShown);

    // With a share sheet the result dialog offers sharing; the screenshot goes with the
    // result's texts and the link.
    engine::Spades::Data data = GameWith({engine::Team::Stats{}}, {engine::Team::Stats{}});
    // The continuation is empty because this part looks only at sharing.
    engine::Spades::gameLoseEvent.Raise(&data, [] {});
    platform::Button* shareButton = ui.winLosePanel->shareButton.Get();
    ASSERT_TRUE(shareButton->gameObject()->activeSelf());
    ASSERT_TRUE(
        RunUntil([&] { return !ui.winLosePanel->endHandPanelControllerUI->IsIntroRunning(); }));
    Seconds(0.3);
    ASSERT_TRUE(Tap(shareButton));
    // The screenshot's path arrives after the end of a frame, so the share can be seen only once
    // frames have run.
    Frames(2);
    EXPECT_EQ(share.captures, 1);
    EXPECT_EQ(share.shares,
              std::vector<std::string>{"I lose this game.|Maybe you can try to win. "
                                       "https://example.org/spades|/data/shot-1.png"});
}

TEST_F(UIManagerTest, ScoreSheetFollowsTheHistoryAndOpensFromTheScoreButton) {
    Build();
    // Each team has two rounds of default stats, which is why the sheet is expected to report 2.
    engine::Spades::Data data = GameWith({engine::Team::Stats{}, engine::Team::Stats{}},
                                         {engine::Team::Stats{}, engine::Team::Stats{}});
    engine::Spades::statsUpdated.Raise(&data);
    EXPECT_EQ(ui.scoresPanel->MaxRound(), 2);
    // A null history is a valid message and empties the sheet.
    engine::Spades::statsUpdated.Raise(nullptr);
    EXPECT_EQ(ui.scoresPanel->MaxRound(), 0);
    EXPECT_EQ(ui.scoresPanel->roundsCounter->text(), "0/00");

    // The score button opens the sheet; its close button puts it away, every time, and a
    // listener another part keeps on the sheet outlives the closes.
    int hidden = 0;
    ui.scoresPanel->hidingFinished.AddListener([&] { ++hidden; });
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Tap(ui.scoreButton->button.Get()));
        EXPECT_TRUE(Active(ui.scoresPanel));
        Seconds(0.5);
        ASSERT_TRUE(Tap(ui.scoresPanel->closeButton.Get()));
        EXPECT_TRUE(RunUntil([&] { return !Active(ui.scoresPanel); }, 2.0));
        // Each close must raise the event once: 1 after the first round, 2 after the second.
        EXPECT_EQ(hidden, round);
    }
    // Only the test's own listener is left, so the hub neither removed it nor left one of its own
    // behind after either close.
    EXPECT_EQ(ui.scoresPanel->hidingFinished.ListenerCount(), 1);
}

}  // namespace
}  // namespace table
