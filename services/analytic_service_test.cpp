/*
 * Checks which messages leave the app when games start, end or are skipped, and when a settings
 * button or toggle is used. Each test readies the remote configuration first, then activates the
 * service or builds the controls, raises the engine or UI events, and compares the text lines that
 * Sent() gathered. The statistics live in the StatsManager shared by the whole process, so the
 * fixture fills them before a test and forgets them afterwards. Order matters in these
 * comparisons, because the lists must match element by element.
 */
#include "services/analytic_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/spades_data.h"
#include "engine/stats_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "services/button_event.h"
#include "services/services_test_support.h"
#include "services/toggle_event.h"

namespace services {
namespace {

using ::testing::ElementsAre;

// Holds one service at a time over a fixed set of statistics; the helpers build the expected text
// from the same numbers that SetUp stores.
class AnalyticServiceTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Drops whatever an earlier test left in the shared history, so the values below are the
        // ones the snapshot reports.
        engine::StatsManager::Forget();
        engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
        stats.TodayGames = 3;
        stats.TodaySkip = 1;
        stats.TodayLost = 1;
        stats.TodayRoundsPlayed = 12;
        stats.StartedGames = 9;
        stats.SkippedGames = 2;
        stats.LoseGames = 4;
        stats.WinGames = 3;
        stats.RoundsPlayed = 40;
    }
    void TearDown() override {
        // The service goes first, while the statistics and the base fixture it may still refer to
        // exist.
        service.reset();
        engine::StatsManager::Forget();
        ServicesTest::TearDown();
    }
    void Activate() {
        // On a second call the assignment destroys the previous service before Active() runs on
        // the new one, so two subscribed services never overlap.
        service = std::make_unique<AnalyticService>();
        service->Active();
    }
    // A game's round count is expressed only by the length of its history. Both sides get the same
    // length, so GameOf(7) means seven rounds whichever side is read.
    static engine::Spades::Data GameOf(int rounds) {
        engine::Spades::Data data;
        data.TeamsRoundsStatsHistory[engine::Team::SideType::Us].resize(
            static_cast<std::size_t>(rounds));
        data.TeamsRoundsStatsHistory[engine::Team::SideType::Them].resize(
            static_cast<std::size_t>(rounds));
        return data;
    }
    // Expected snapshot line, with the numbers from SetUp written out. Only win_today is asked
    // from the history, because SetUp does not store it directly.
    std::string Stats() const {
        engine::PlayerLogHistory& s = engine::StatsManager::PlayerLogHistory();
        return "cloud event game_stats started_today=3 skipped_today=1 lose_today=1 win_today=" +
               std::to_string(s.WinGameToday()) +
               " rounds_today=12 started=9 skipped=2 lose=4 win=3 rounds=40";
    }
    // Read from the history at run time because SetUp sets no session number.
    std::string Session() const {
        return std::to_string(engine::StatsManager::PlayerLogHistory().Session());
    }
    std::unique_ptr<AnalyticService> service;
};

TEST_F(AnalyticServiceTest, EachGameNotificationSendsTheRoundEventTheSnapshotAndItsProgression) {
    MakeRemoteConfigurationReady();
    Activate();
    Activate();         // the first listener is gone with its object
    service->Active();  // and activating again never doubles a handler

    engine::Spades::gameStartedEvent.Raise();
    engine::Spades::Data won = GameOf(7);
    // The callback fails the test if it is called: analytics only observes the result and must
    // leave the answer to another listener.
    engine::Spades::gameWinEvent.Raise(&won, [] { FAIL() << "the hub answers the result"; });
    engine::Spades::Data lost = GameOf(4);
    engine::Spades::gameLoseEvent.Raise(&lost, [] {});
    engine::Spades::Data skipped = GameOf(2);
    engine::Spades::gameSkippedEvent.Raise(&skipped);

    const std::string head = "cloud event game_round_event global_id=9 session=" + Session();
    // Four notifications give three lines each, twelve in all. A doubled subscription would repeat
    // lines and break the match. The start has no game data and so reports 0 rounds, while a skip
    // ends in a design event instead of a progression.
    EXPECT_THAT(Sent(), ElementsAre(head + " rounds=0 state=started media_source=unknown", Stats(),
                                    "game_analytics progression 0 status=Start",
                                    head + " rounds=7 state=win media_source=unknown", Stats(),
                                    "game_analytics progression 7 status=Complete",
                                    head + " rounds=4 state=lose media_source=unknown", Stats(),
                                    "game_analytics progression 4 status=Fail",
                                    head + " rounds=2 state=skip media_source=unknown", Stats(),
                                    "game_analytics design GameSkip"));
}

// The switch removes the round event and the snapshot but not the game-analytics line, so two
// notifications leave two lines instead of six.
TEST_F(AnalyticServiceTest, TrackingSwitchedOffStillSendsTheGameAnalyticsEvents) {
    MakeRemoteConfigurationReady({{"track_analytics", "false"}});
    Activate();
    engine::Spades::gameStartedEvent.Raise();
    engine::Spades::Data skipped = GameOf(5);
    engine::Spades::gameSkippedEvent.Raise(&skipped);
    EXPECT_THAT(Sent(), ElementsAre("game_analytics progression 0 status=Start",
                                    "game_analytics design GameSkip"));
}

TEST_F(AnalyticServiceTest, OnlyTheLastExperimentGroupIsSent) {
    // The numbers 2 and 5 leave gaps on purpose: a missing group must not end the search for later
    // ones.
    MakeRemoteConfigurationReady({{"experiment_group_2", "b"}, {"experiment_group_5", "e"}});
    Activate();
    // Both groups are kept in ascending order, yet the event below carries only the last one, e.
    EXPECT_THAT(service->ExperimentCohorts(), ElementsAre("b", "e"));
    engine::Spades::gameStartedEvent.Raise();
    // An assertion rather than an expectation, since front() on an empty list is undefined.
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().front(), "cloud event game_round_event global_id=9 session=" + Session() +
                                  " rounds=0 state=started media_source=unknown ab_experiment=e");
}

TEST_F(AnalyticServiceTest, SettingsControlsReportTheirEventAndAnIdWithoutNameSendsNothing) {
    MakeRemoteConfigurationReady();
    platform::GameObject* buttonObject = platform::GameObject::Create("Rules");
    auto* button = buttonObject->AddComponent<platform::Button>();
    buttonObject->AddComponent<ButtonEvent>(foundation::EventButtonId::Rules, button);
    platform::GameObject* toggleObject = platform::GameObject::Create("Played");
    auto* toggle = toggleObject->AddComponent<platform::Toggle>();
    // Sets the starting state silently, so that the later SetIsOn(false) is a real change and the
    // only one reported.
    toggle->SetIsOnWithoutNotify(true);
    toggleObject->AddComponent<ToggleEvent>(foundation::EventButtonId::PlayedCards, toggle);
    platform::GameObject* bad = platform::GameObject::Create("Bad");
    auto* badButton = bad->AddComponent<platform::Button>();
    // The cast makes an id that has no event name, to show that a click on such a button is
    // ignored.
    bad->AddComponent<ButtonEvent>(static_cast<foundation::EventButtonId>(9), badButton);
    RunFrame();

    button->onClick().Invoke();
    toggle->SetIsOn(false);
    badButton->onClick().Invoke();
    buttonObject->SetActive(false);  // disabled: no longer reports
    button->onClick().Invoke();

    const std::vector<std::string> sent = Sent();
    // The button gives three lines, the toggle two, and the nameless and disabled clicks none.
    // Stopping here on a wrong count keeps the indexing below within bounds.
    ASSERT_EQ(sent.size(), 5u);
    // Only the beginning is compared because the Time value changes from run to run; rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(sent[0].rfind("attribution in_app_event setting_rules_opened Time=", 0), 0u);
    EXPECT_EQ(sent[1], "cloud event setting_rules_opened");
    EXPECT_EQ(sent[2], "game_analytics design setting_rules_opened");
    EXPECT_EQ(sent[3], "cloud event setting_played_cards Value=False");
    EXPECT_EQ(sent[4], "game_analytics design setting_played_cards");
}

}  // namespace
}  // namespace services
