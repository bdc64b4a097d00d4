// The settings screen with the table's hub behind it: what each change does, the questions
// before a rule change, the design window, and the back key.
#include "menus/settings_panel_controller_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/gameplay_settings_manager.h"
#include "engine/spades_settings.h"
#include "foundation/game_events_logger.h"
#include "foundation/haptic_manager.h"
#include "foundation/save_manager.h"
#include "foundation/sound_manager.h"
#include "menus/change_design_window.h"
#include "menus/design_selector_view.h"
#include "menus/new_game_bil_controller_ui.h"
#include "menus/statistics_panel.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "table/quit_panel.h"
#include "table/scores_button_controller.h"
#include "table/table_test_support.h"
#include "table/table_ui_builder.h"
#include "table/ui_manager.h"

namespace menus {
namespace {

using engine::GameplaySettings;

// Fixture that drives the screen the way a player does: a tap reaches a toggle, the table's hub
// handles it, and the test then reads the stored settings, the confirmation window, the reload
// count or the logged events. SetUp leaves the screen open with the table running.
class SettingsLogicTest : public table::testing::PanelTest {
protected:
    // Logs and play counts outlive a single test, so they are cleared here before the screen
    // exists. The tests compare exact counts, such as one haptic pulse or one logged event.
    void SetUp() override {
        PanelTest::SetUp();
        platform::Input::Reset();
        pump_.Install();
        foundation::GameEventsLogger::ClearLogged();
        foundation::HapticManager::ClearPlayed();
        // A game has been started before: the options read their own fields.
        engine::SpadesSettings::SetIsFetchedRemoteSettings(true);
        {
            // The objects are created and wired to each other inside this scope, and no frame runs
            // until it has closed.
            platform::Engine::BuildScope scope;
            // The manager is created before the table UI and the screen. Stored() reads the
            // settings it holds.
            manager = platform::GameObject::Create("GameplaySettingsManager")
                          ->AddComponent<engine::GameplaySettingsManager>();
            ui = table::BuildTableUi();
            view = SettingsPanelControllerUI::Create(ui.canvas->gameObject());
            // Consulted when the screen becomes active, so a test that swaps it has to close and
            // reopen the screen to see the effect.
            view->isRegularGame = [] { return true; };
            statistics = StatisticsPanel::Create(ui.canvas->gameObject());
            view->statisticsPanel = statistics->gameObject();
            confirmation = NewGameBilControllerUI::Create(ui.canvas->gameObject());
            window = ChangeDesignWindow::Create(ui.canvas->gameObject());
            ui.hub->settingsPanelController = view;
            ui.hub->newGameBilPanel = confirmation;
            ui.hub->changeDesignWindow = window;
            // A restart is only counted here, so the table under test survives a Yes and can still
            // be inspected.
            ui.hub->reloadGame = [this] { ++reloads; };
            ui.hub->isTutorialGame = [] { return false; };
            // The close buttons as the table scene wires them.
            statistics->closeButton->onClick().AddPersistentListener(
                [this] { view->HideStatisticsPanel(); });
            view->closeButton->onClick().AddPersistentListener(
                [this] { ui.hub->HideSettingsPanel(); });
        }
        // Create returns the screen inactive, so one frame runs with it closed, then it is opened
        // and given a frame of its own before the test body starts.
        Frames(1);
        view->gameObject()->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        platform::Input::Reset();
        PanelTest::TearDown();
    }

    // Returns a reference to the live settings, not a copy, so lambdas that capture it once see
    // later changes made through the screen.
    GameplaySettings& Stored() { return manager->GetSettings(); }
    // A null widget gives false instead of a crash, so Tap(Match(750)) inside an ASSERT_TRUE fails
    // cleanly if that score has no toggle.
    static bool Tap(platform::Component* widget) {
        return widget != nullptr && platform::EventSystem::Tap(widget->gameObject());
    }
    bool Asking() const { return confirmation->gameObject()->activeSelf(); }
    // Looks a toggle up by its score and not by its position in the list; null when no entry has
    // that score.
    platform::Toggle* Match(int score) {
        for (const TupleMatchToggle& t : view->tupleMatchToggles)
            if (t.value == score) return t.toggle.Get();
        return nullptr;
    }
    // The injected key is handled during the following frame, so its effect is visible once this
    // returns.
    void Escape() {
        pump_.InjectKey(platform::KeyCode::Escape);
        Frames(1);
    }

    engine::GameplaySettingsManager* manager = nullptr;
    table::TableUi ui;
    SettingsPanelControllerUI* view = nullptr;
    StatisticsPanel* statistics = nullptr;
    NewGameBilControllerUI* confirmation = nullptr;
    ChangeDesignWindow* window = nullptr;
    // Counts calls to the hub's reloadGame; a loop that expects an exact number per case must
    // reset it.
    int reloads = 0;
    platform::InputPump pump_;
};

// The screen on its own, without the hub's handlers.
using SettingsScreenTest = table::testing::PanelTest;

// Each switch shows its own stored option, whatever the others hold.
TEST_F(SettingsScreenTest, EachSwitchShowsItsOwnStoredOption) {
    using Field = platform::WeakRef<platform::Toggle> SettingsPanelControllerUI::*;
    using View = SettingsPanelControllerUI;
    // The toggle is a pointer to member, because the table of cases is built before the view it is
    // applied to.
    struct Case {
        const char* name;
        Field toggle;
        std::function<void(GameplaySettings&, bool)> store;
    };
    // Vibration and fan ignore the settings argument: their state lives in HapticManager and
    // SpadesSettings, outside GameplaySettings.
    const Case cases[] = {
        {"blind nil", &View::blindNilToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnableBlindNil(v); }},
        {"sounds", &View::enableSoundsToggle,
         [](GameplaySettings& s, bool v) { s.soundSettings->isSoundEffectsOn = v; }},
        {"music", &View::enableMusicToggle,
         [](GameplaySettings& s, bool v) { s.soundSettings->isMusicOn = v; }},
        {"vibration", &View::enableHapticToggle,
         [](GameplaySettings&, bool v) { foundation::HapticManager::Instance()->SetIsHaptic(v); }},
        {"slow", &View::slowCardAnimationToggle,
         [](GameplaySettings& s, bool v) { s.animSettings->EnableSlowCardAnimation(v); }},
        {"confirm", &View::confirmCardSelectionToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnableConfirmCardSelection(v); }},
        {"fan", &View::fanToggle,
         [](GameplaySettings&, bool v) { engine::SpadesSettings::SetIsFanFormation(v); }},
        {"sandbag", &View::sandbagPenaltyToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnableSandbagPenalty(v); }},
        {"played", &View::playedCardsToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnablePlayedCards(v); }},
        {"bid hint", &View::bidHintToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnableBidHint(v); }},
        {"play hint", &View::playHintToggle,
         [](GameplaySettings& s, bool v) { s.gameSettings->EnablePlayHint(v); }},
    };
    // This fixture does not share SettingsLogicTest's SetUp, so the flag has to be set here as
    // well.
    engine::SpadesSettings::SetIsFetchedRemoteSettings(true);
    View* view = View::Create(canvasRoot);
    // One option is on per pass and the other ten are off. If the bid hint and play hint switches
    // were crossed, the "bid hint" pass would find the first off and the second on.
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.name);
        GameplaySettings settings;
        // Writes the off values too, instead of relying on defaults: vibration and fan are global
        // and would otherwise keep the value from an earlier pass.
        for (const Case& c : cases)
            c.store(settings, &c == &shown);
        view->ApplySettigs(settings);
        for (const Case& c : cases)
            EXPECT_EQ((view->*c.toggle)->isOn(), &c == &shown) << c.name;
        // Straight has no case of its own because it is not stored separately; it has to show the
        // opposite of fan.
        EXPECT_NE(view->straightToggle->isOn(), view->fanToggle->isOn());
    }
}

TEST_F(SettingsLogicTest, TheScreenShowsTheStoredOptionsWithoutAskingOrReporting) {
    EXPECT_TRUE(Match(500)->isOn());
    EXPECT_FALSE(Match(250)->isOn());
    EXPECT_TRUE(view->playedCardsToggle->isOn());
    EXPECT_TRUE(view->bidHintToggle->isOn());
    EXPECT_FALSE(view->blindNilToggle->isOn());
    EXPECT_TRUE(view->enableMusicToggle->isOn());
    // Compared with the stored layout and not with a fixed value, since the fixture does not
    // choose one.
    EXPECT_EQ(view->fanToggle->isOn(), engine::SpadesSettings::IsFanFormation());
    EXPECT_NE(view->straightToggle->isOn(), view->fanToggle->isOn());
    EXPECT_FALSE(Asking());
    // A match score toggle that reports a change plays this click, so zero shows that filling the
    // screen did not pass through the change handlers.
    EXPECT_EQ(
        foundation::SoundManager::PlayedCount(foundation::SoundManager::SoundEvent::ButtonClick),
        0);
    EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsLogicTest, PlainOptionsApplyAtOnceWithoutAQuestion) {
    // Pairs a switch with a function that reads its option at the time of the call, so the same
    // entry serves before and after a tap.
    struct Case {
        const char* name;
        platform::Toggle* toggle;
        std::function<bool()> stored;
    };
    GameplaySettings& s = Stored();
    const Case cases[] = {
        {"sounds", view->enableSoundsToggle.Get(),
         [&] { return s.soundSettings->isSoundEffectsOn; }},
        {"music", view->enableMusicToggle.Get(), [&] { return s.soundSettings->isMusicOn; }},
        {"slow", view->slowCardAnimationToggle.Get(),
         [&] { return s.animSettings->SlowCardAnimation(); }},
        {"confirm", view->confirmCardSelectionToggle.Get(),
         [&] { return s.gameSettings->confirmCardSelection; }},
        {"played", view->playedCardsToggle.Get(), [&] { return s.gameSettings->PlayedCards(); }},
        {"bidHint", view->bidHintToggle.Get(), [&] { return s.gameSettings->BidHint(); }},
        {"playHint", view->playHintToggle.Get(), [&] { return s.gameSettings->PlayHint(); }},
        {"vibration", view->enableHapticToggle.Get(),
         [] { return foundation::HapticManager::Instance()->IsHaptic(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.toggle, nullptr);
        // Two flips test both directions whatever the starting value, and put the option back
        // before the next case.
        for (int flip = 0; flip < 2; ++flip) {
            const bool before = c.toggle->isOn();
            // Switch and store must agree before the tap, or the comparison after it would prove
            // nothing.
            ASSERT_EQ(c.stored(), before);
            ASSERT_TRUE(Tap(c.toggle));
            EXPECT_EQ(c.toggle->isOn(), !before);
            EXPECT_EQ(c.stored(), !before);
            EXPECT_FALSE(Asking());
        }
    }
    EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsLogicTest, VibrationOnPlaysOneMediumPulseAndOffPlaysNone) {
    // The order matters: vibration starts on, so the first tap turns it off and must add no pulse,
    // and the second turns it on and brings the count to one.
    ASSERT_TRUE(view->enableHapticToggle->isOn());
    ASSERT_TRUE(Tap(view->enableHapticToggle.Get()));
    EXPECT_FALSE(foundation::HapticManager::Instance()->IsHaptic());
    EXPECT_EQ(foundation::HapticManager::PlayedCount(), 0);
    ASSERT_TRUE(Tap(view->enableHapticToggle.Get()));
    EXPECT_TRUE(foundation::HapticManager::Instance()->IsHaptic());
    EXPECT_EQ(foundation::HapticManager::PlayedCount(), 1);
}

TEST_F(SettingsLogicTest, RuleSwitchesAskAndOnlyYesRestarts) {
    // The event is the name logged when the change is accepted; counting by name keeps the two
    // rules apart.
    struct Case {
        const char* name;
        platform::Toggle* toggle;
        std::function<bool()> stored;
        const char* event;
    };
    GameplaySettings& s = Stored();
    const Case cases[] = {
        {"blind nil", view->blindNilToggle.Get(), [&] { return s.gameSettings->BlindNil(); },
         table::SettingsLogic::kBlindNilEvent},
        {"sandbag", view->sandbagPenaltyToggle.Get(),
         [&] { return s.gameSettings->sandbagPenalty; }, table::SettingsLogic::kSandbagEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The blind nil pass ends with one reload, so without this reset the sandbag pass would
        // fail its check for zero.
        reloads = 0;
        ASSERT_FALSE(c.toggle->isOn());
        ASSERT_TRUE(Tap(c.toggle));
        EXPECT_TRUE(Asking());
        // The switch has already moved, but the option is not written while the question is open.
        EXPECT_FALSE(c.stored());

        // No: the switch goes back, the option stays, the question closes.
        ASSERT_TRUE(Tap(confirmation->noButton.Get()));
        EXPECT_FALSE(c.toggle->isOn());
        EXPECT_FALSE(c.stored());
        EXPECT_FALSE(Asking());
        EXPECT_EQ(reloads, 0);
        // A declined change is not reported, so the count of one after Yes belongs to the accepted
        // change alone.
        EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(c.event), 0);

        // Yes: stored, reported once, and the game restarts.
        ASSERT_TRUE(Tap(c.toggle));
        ASSERT_TRUE(Asking());
        ASSERT_TRUE(Tap(confirmation->yesButton.Get()));
        EXPECT_TRUE(c.toggle->isOn());
        EXPECT_TRUE(c.stored());
        EXPECT_FALSE(Asking());
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(c.event), 1);
    }
}

TEST_F(SettingsLogicTest, MatchScoreAsksAndYesAppliesTheNewScore) {
    using foundation::SoundManager;
    ASSERT_TRUE(Tap(Match(750)));
    EXPECT_TRUE(Asking());
    // Both toggles reported: 500 going off and 750 coming on.
    EXPECT_EQ(SoundManager::PlayedCount(SoundManager::SoundEvent::ButtonClick), 2);

    // Declining has to restore two toggles, 500 back on and 750 off, while the stored score never
    // left 500.
    ASSERT_TRUE(Tap(confirmation->noButton.Get()));
    EXPECT_TRUE(Match(500)->isOn());
    EXPECT_FALSE(Match(750)->isOn());
    EXPECT_EQ(Stored().gameSettings->matchScore, 500);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(reloads, 0);

    // The same tap can ask again because No left 750 off.
    ASSERT_TRUE(Tap(Match(750)));
    ASSERT_TRUE(Tap(confirmation->yesButton.Get()));
    EXPECT_EQ(Stored().gameSettings->matchScore, 750);
    EXPECT_TRUE(Match(750)->isOn());
    // The table's own score button must follow the new score, not just the settings screen.
    EXPECT_EQ(ui.scoreButton->matchScore->text(), "750");
    EXPECT_EQ(reloads, 1);
    // One event although two toggles report per change and the first attempt was declined.
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(table::SettingsLogic::kMatchScoreEvent), 1);
    EXPECT_FALSE(Asking());
}

// The question says why the game in progress would end: a rule change names the rule, the New
// Game button only asks.
TEST_F(SettingsLogicTest, TheNewGameQuestionIsWordedForWhatAsksIt) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* message;
    };
    // Restart and rule change questions alternate, so a message left over from the previous
    // question would be caught.
    const Case cases[] = {
        {"new game", [this] { ui.hub->Settings().OnNewGameButton(); },
         NewGameBilControllerUI::kRestartMessage},
        {"blind nil", [this] { Tap(view->blindNilToggle.Get()); },
         NewGameBilControllerUI::kRuleChangeMessage},
        {"new game again", [this] { ui.hub->Settings().OnNewGameButton(); },
         NewGameBilControllerUI::kRestartMessage},
        {"match score", [this] { Tap(Match(750)); }, NewGameBilControllerUI::kRuleChangeMessage},
    };
    // Finds a text line by its path under the dialog; a missing label yields an empty string
    // instead of a null access.
    auto shown = [this](const char* line) {
        platform::GameObject* label =
            confirmation->gameObject()->Find(std::string("Dialog/Body/") + line);
        return label != nullptr ? label->GetComponent<platform::Text>()->text() : std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        ASSERT_TRUE(Asking());
        EXPECT_EQ(shown("Title"), NewGameBilControllerUI::kTitle);
        EXPECT_EQ(shown("Message"), c.message);
        // Closes the question and takes back the switch that raised it, so the next case starts
        // from a hidden window.
        ASSERT_TRUE(Tap(confirmation->noButton.Get()));
        EXPECT_FALSE(Asking());
    }
    EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsLogicTest, ConfirmationWithoutCallbacksDoesNothing) {
    // The window is opened by hand, not through the hub, so the null callbacks set next are the
    // ones the buttons meet.
    confirmation->gameObject()->SetActive(true);
    confirmation->SetCallbacks(table::NewGameReason::Restart, nullptr, nullptr);
    EXPECT_TRUE(Tap(confirmation->yesButton.Get()));
    EXPECT_TRUE(Tap(confirmation->noButton.Get()));
    EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsLogicTest, LayoutTogglesAreLockedUntilTheGameUnlocksThem) {
    // The starting layout is read, not assumed, and the test always taps the opposite one so that
    // a successful tap is a real change.
    const bool fan = engine::SpadesSettings::IsFanFormation();
    // The result of the tap is deliberately ignored; what counts while locked is that the stored
    // layout stays put.
    Tap(fan ? view->straightToggle.Get() : view->fanToggle.Get());
    EXPECT_EQ(engine::SpadesSettings::IsFanFormation(), fan);

    ui.hub->SetBlockFormationToggles(false);
    ASSERT_TRUE(Tap(fan ? view->straightToggle.Get() : view->fanToggle.Get()));
    EXPECT_EQ(engine::SpadesSettings::IsFanFormation(), !fan);
    // A total of one means that the locked tap reported nothing and that switching the pair
    // reported once, not once per toggle.
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(table::SettingsLogic::kFormationEvent), 1);
    // Reporting the layout already stored changes nothing but is still reported.
    ui.hub->Settings().OnCardFormation(!fan);
    EXPECT_EQ(engine::SpadesSettings::IsFanFormation(), !fan);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount(table::SettingsLogic::kFormationEvent), 2);
    EXPECT_EQ(std::string(table::SettingsLogic::kFormationEvent),
              "\u0441hange_\u0441ard_formation");
}

TEST_F(SettingsLogicTest, RulesHideWithoutARegularGameAndClosingSaves) {
    foundation::SaveManager* save = foundation::SaveManager::Existing();
    ASSERT_NE(save, nullptr);
    // Removing the file first makes its presence after closing proof that closing wrote it.
    std::filesystem::remove(save->SaveFilePath());
    view->gameObject()->SetActive(false);
    // Closing always writes the save file, changed or not.
    EXPECT_TRUE(std::filesystem::exists(save->SaveFilePath()));
    // Swapped while the screen is closed, because the rule options are shown or hidden on opening.
    view->isRegularGame = [] { return false; };
    view->gameObject()->SetActive(true);
    for (auto& ref : view->mainSettings)
        EXPECT_FALSE(ref->activeSelf());
    view->gameObject()->SetActive(false);
    view->isRegularGame = [] { return true; };
    view->gameObject()->SetActive(true);
    for (auto& ref : view->mainSettings)
        EXPECT_TRUE(ref->activeSelf());
}

TEST_F(SettingsLogicTest, BackKeyClosesTheTopScreenFirstAndQuitOnlyOverTheTable) {
    ASSERT_TRUE(ui.hub->IsSettingsPanelOpen());
    // Stacks statistics over the settings, so the first press has two open screens to choose from.
    view->ShowStatisticsPanel();
    Escape();
    EXPECT_FALSE(statistics->gameObject()->activeSelf());
    EXPECT_TRUE(ui.hub->IsSettingsPanelOpen());

    // An open question is declined.
    ASSERT_TRUE(Tap(view->blindNilToggle.Get()));
    ASSERT_TRUE(Asking());
    Escape();
    EXPECT_FALSE(Asking());
    // The back key counts as No here: the switch returns to off as well as the question closing.
    EXPECT_FALSE(view->blindNilToggle->isOn());
    EXPECT_TRUE(ui.hub->IsSettingsPanelOpen());

    Escape();
    EXPECT_FALSE(ui.hub->IsSettingsPanelOpen());
    // The press that closes the settings must not also open the quit panel; that takes another
    // press with nothing left open.
    EXPECT_FALSE(ui.quitPanel->gameObject()->activeSelf());
    Escape();
    EXPECT_TRUE(ui.quitPanel->gameObject()->activeSelf());
}

TEST_F(SettingsLogicTest, DesignInUseDoesNothingAndCancelReselectsIt) {
    // New_4 is the design in use, so choosing it again must not open the window.
    ui.hub->Settings().OnDesignChangedSettings(foundation::GameDesign::New_4);
    EXPECT_FALSE(window->gameObject()->activeSelf());

    DesignSelectorView* selector = view->designSelector.Get();
    // Only the design in use can be loaded here: the others are not offered.
    ASSERT_EQ(selector->designToggles.size(), 1u);
    EXPECT_FALSE(view->designRow->activeSelf());

    // New has no toggle in the selector, so the change is passed straight to the hub's logic
    // instead of being tapped.
    ui.hub->Settings().OnDesignChangedSettings(foundation::GameDesign::New);
    ASSERT_TRUE(window->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(window->cancelButton.Get()));
    // Checked before any time passes: cancelling drops the listener at once, so a later selection
    // cannot reach a handler from this question.
    EXPECT_EQ(window->selectEvent.ListenerCount(), 0);
    // The window is given half a second to close before its state is read.
    Seconds(0.5);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_TRUE(selector->GetToggleByGameDesign(foundation::GameDesign::New_4)->isOn());
}

}  // namespace
}  // namespace menus
