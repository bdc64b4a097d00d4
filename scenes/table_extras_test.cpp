// The table's extras in the scene as the program builds it: the played-cards panel in a real
// hand, South's hint button and its idle nudge, and the busted-nil banner.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplay_tapper.h"
#include "engine/afk_manager.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/round.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "engine/testing_data_folder.h"
#include "engine/trick.h"
#include "foundation/singleton_base.h"
#include "menus/league_menu.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "scenes/table_scene.h"
#include "table/features/tutorial_manager.h"
#include "table/played_card_panel_controller.h"
#include "table/shake.h"
#include "table/ui_manager.h"

namespace scenes {
namespace {

// Runs the whole table scene frame by frame, without mocks. Load fills the human, panel and
// idle-manager pointers, so each test calls it first; they point into the scene and are of no use
// after TearDown resets the engine.
class TableExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        platform::Input::Reset();
        // A fixed seed makes the shuffles repeat, so a failing hand can be played again.
        platform::Random::Seed(11);
        engine::Spades::isReloaded = false;
        platform::Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
        RegisterTableScene();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        subs.clear();
        // These are statics that would otherwise carry over into the next test.
        engine::Spades::cheeringEvent = nullptr;
        foundation::SingletonBase::ResetFlags();
    }

    // With false the tutorial key is not written, which leads to the tutorial hand. The key has to
    // be set before the scene loads. One frame runs before the searches, and they pass true to
    // include inactive objects.
    void Load(bool tutorialDone) {
        if (tutorialDone)
            platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);
        platform::SceneManager::LoadScene(kTableSceneName);
        platform::Engine::Instance().RunFrame();
        human = dynamic_cast<engine::Human*>(engine::SpadesManagerHelper::Existing()->Human());
        ASSERT_NE(human, nullptr);
        played = platform::FindObjectOfType<table::PlayedCardPanelController>(true);
        ASSERT_NE(played, nullptr);
        afk = platform::FindObjectOfType<engine::AFKManager>(true);
        ASSERT_NE(afk, nullptr);
    }
    // Past the start menu, as a player pressing Play (it holds the table still until then).
    static void PressPlay() {
        // Taps go through the event system, as a real touch would, rather than calling the button
        // directly. With no menu present this only runs one frame.
        for (menus::LeagueMenu* menu : platform::FindObjectsOfType<menus::LeagueMenu>())
            if (platform::Button* play = menu->playButton.Get())
                platform::EventSystem::Tap(play->gameObject());
        platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }

    // Checks the condition before each frame and once more after the last, so a condition met by
    // the final frame still counts. The limit is in frames of 1/60 s: 60 * 60 is one minute of
    // game time.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
        }
        return done();
    }
    static void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame. For 0.3 s the product is about 18, and without
        // the rounding a result of 17.999 would run only 17 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }

    // The greyed ranks across the panel's rows.
    int MarkedCount() const {
        // Each greyed rank opens with one tag, so counting the opening tags over all suit rows
        // counts the marked cards.
        int count = 0;
        for (auto& [suit, label] : played->tableDictUI) {
            const std::string& text = label->text();
            for (std::size_t at = text.find(played->openTag); at != std::string::npos;
                 at = text.find(played->openTag, at + 1))
                ++count;
        }
        return count;
    }
    static int TrickCardCount() {
        engine::Round* round = engine::SpadesManagerHelper::Existing()->CurrentRound();
        // Gives 0 when there is no round or no trick, so it can be polled from RunUntil at any
        // moment.
        engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
        return trick != nullptr ? static_cast<int>(trick->GetPlayedCards().size()) : 0;
    }

    // As a member it is made before SetUp and destroyed after TearDown, so it covers the scene's
    // whole life.
    engine::TestingDataFolder folder;
    engine::Human* human = nullptr;
    table::PlayedCardPanelController* played = nullptr;
    engine::AFKManager* afk = nullptr;
    // Keeps the subscriptions beyond the statement that makes them; TearDown clears them.
    std::vector<platform::Subscription> subs;
};

TEST_F(TableExtrasTest, IdleNudgeShakesTheUsableHintUntilTheIdleTimeEnds) {
    Load(true);
    ASSERT_NE(human->hintButton, nullptr);
    EXPECT_EQ(platform::FindObjectOfType<table::UIManager>()->playedCardsPanel, played);
    EXPECT_EQ(afk->_human, human);
    auto* shake = human->hintButton->gameObject()->GetComponent<table::Shake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(human->hintButton->interactable());  // out of a card turn

    // Idle while the hint cannot be used: nothing to nudge.
    afk->onAfkStart.Invoke();
    EXPECT_FALSE(shake->isAnimRunning());
    afk->onAfkEnd.Invoke();

    PressPlay();
    // Stands in for a card turn, which is what normally enables the hint.
    human->EnableHintButton(true);
    afk->StartAfkTimer();
    // Stops 0.3 s short of the limit; the next 0.5 s then goes 0.2 s past it. The shake must
    // therefore begin inside that window.
    Seconds(engine::AFKManager::AfkTimeSec() - 0.3);
    EXPECT_FALSE(shake->isAnimRunning());
    Seconds(0.5);
    EXPECT_TRUE(shake->isAnimRunning());
    afk->StopAfkTimer();
    EXPECT_FALSE(shake->isAnimRunning());
    EXPECT_TRUE(shake->isStopped());
    // A hint tap ends the idle time too (the seat raises onHint).
    afk->StartAfkTimer();
    // The second run also shows that a stopped shake can start again.
    Seconds(engine::AFKManager::AfkTimeSec() + 0.2);
    EXPECT_TRUE(shake->isAnimRunning());
    human->onHint.Raise();
    EXPECT_TRUE(shake->isStopped());
}

TEST_F(TableExtrasTest, BustedNilBannerShowsOnlyWhenTheNilIsLost) {
    Load(true);
    platform::CanvasGroup* banner = human->bustedNilPanel;
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(banner->blocksRaycasts());  // never in the way of a tap
    PressPlay();

    human->SaveNilPanelViewOn_SaveNilUsed(true);  // saved: no banner
    // Gives a banner shown by mistake time to appear before the check.
    Seconds(0.3);
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    human->SaveNilPanelViewOn_SaveNilUsed(false);  // the offer ran out
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // It is switched on at once but nearly transparent, then fades in.
    EXPECT_LT(banner->alpha(), 0.1f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(banner->alpha(), 1.0f);
    // The three waits add up: fully visible at 0.6 s, still there at 2.6 s, gone by 3.2 s.
    Seconds(2.0);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(TableExtrasTest, PanelInARealHandMarksThePlaysSoFarAndFollowsTheNext) {
    Load(true);
    engine::SpadesSettings* options = engine::GameplaySettingsManager::LiveGameSettings();
    ASSERT_NE(options, nullptr);
    options->EnablePlayedCards(true);
    // Plays the human's part, so the hand moves on without scripted taps.
    app::AutoplayTapper::Install(nullptr);
    int tricks = 0;
    subs.push_back(engine::Spades::TrickEnd.Subscribe([&] { ++tricks; }));
    // Bidding: no button yet.
    bool asked = false;
    subs.push_back(engine::Human::selectBidSizeEvent.Subscribe(
        [&](engine::Human*, engine::Human::BidSizeContinuation) { asked = true; }));
    PressPlay();
    ASSERT_TRUE(RunUntil([&] { return asked; }, 60 * 60));
    EXPECT_FALSE(played->IsButtonShown());

    // Three tricks done and two cards of the fourth on the table.
    int cardsPlayed = 0;
    // Subscribed during the bidding, before a card is played, so the count starts from the first
    // one.
    for (engine::Player* seat : engine::SpadesManagerHelper::Existing()->Players())
        subs.push_back(seat->onSelectedCard.Subscribe([&](engine::CardData) { ++cardsPlayed; }));
    // Three tricks of four cards plus two make 14. The trick is checked as well, so the wait ends
    // only when both cards lie on the table, not merely when the second was selected.
    ASSERT_TRUE(RunUntil([&] { return cardsPlayed == 14 && TrickCardCount() == 2; }, 60 * 240));
    EXPECT_EQ(tricks, 3);
    EXPECT_TRUE(played->IsButtonShown());
    platform::EventSystem::Tap(played->playedCardsButton.Get());
    ASSERT_TRUE(played->IsPanelOpen());
    // The 12 cards of finished tricks and the 2 in play are all marked.
    EXPECT_EQ(MarkedCount(), 14);

    // The panel is still open here, so the new mark proves that it updates while shown, not just
    // when opened.
    ASSERT_TRUE(RunUntil([&] { return cardsPlayed == 15; }, 60 * 60));
    EXPECT_EQ(MarkedCount(), 15);

    // The open panel never stands in the way: the hand plays on to its end, which hides the
    // button and closes the panel.
    int handsEnded = 0;
    subs.push_back(engine::Spades::roundEndedEvent.Subscribe([&] { ++handsEnded; }));
    ASSERT_TRUE(RunUntil([&] { return handsEnded == 1; }, 60 * 600));
    // The button may go away some time after the round-ended event, so this allows up to ten more
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return !played->IsButtonShown(); }, 60 * 10));
    EXPECT_FALSE(played->IsPanelOpen());
}

TEST_F(TableExtrasTest, TutorialHandNeverOffersThePanel) {
    Load(false);
    engine::SpadesSettings* options = engine::GameplaySettingsManager::LiveGameSettings();
    ASSERT_NE(options, nullptr);
    // The option is on, so the tutorial is what has to keep the button away.
    options->EnablePlayedCards(true);
    app::AutoplayTapper::Install(nullptr);
    bool everShown = false;
    int tricks = 0;
    PressPlay();
    subs.push_back(engine::Spades::TrickEnd.Subscribe([&] { ++tricks; }));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition runs before every frame, so it also samples the button; one brief
            // appearance is remembered to the end.
            everShown = everShown || played->IsButtonShown();
            return tricks >= 2;
        },
        60 * 600));
    // Confirms that a tutorial hand was really played, without which the check below would prove
    // nothing.
    EXPECT_TRUE(engine::SpadesManagerHelper::Existing()->IsTutorial());
    EXPECT_FALSE(everShown);
}

}  // namespace
}  // namespace scenes
