// The features as the table scene installs them: the hand offers on the bid dialog re-deal the
// running hand, and the save-nil panel sits on the player's seat.
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/hand.h"
#include "engine/i_save_nil_panel_view.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "scenes/table_scene.h"
#include "services/fake_ads_manager.h"
#include "table/features/debug_config_info_panel.h"
#include "table/features/power_hand_storage.h"
#include "table/features/reward_bid_button.h"
#include "table/features/root_change_hand_button.h"
#include "table/features/root_power_hand_button.h"
#include "table/features/save_nil_panel_view.h"
#include "table/features/save_nil_storage.h"
#include "table/features/tutorial_manager.h"
#include "table/set_bid_panel_controller_ui.h"

namespace scenes {
namespace {

// Starts each test from a player for whom both offers are allowed, with a fake ads manager whose
// ads finish when the test says so. Much of the prepared state is static, which is why SetUp and
// TearDown both reset it.
class TableFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        // Fixes the shuffle, so the hands before and after a re-deal are the same on every run.
        platform::Random::Seed(7);
        engine::Spades::isReloaded = false;
        engine::StatsManager::Forget();
        // Past the tutorial, with a hand played: both offers may be made.
        table::TutorialManager::SetIsTutorialDealFinished(true);
        // Written after Forget, which would otherwise discard it.
        engine::StatsManager::PlayerLogHistory().RoundsPlayed = 3;
        table::PowerHandStorage::RestoreDefaults();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        engine::StatsManager::Forget();
        table::PowerHandStorage::RestoreDefaults();
        foundation::SingletonBase::ResetFlags();
    }

    // Loads the table and runs until the player is asked for a bid.
    table::SetBidPanelControllerUI* ToTheBid() {
        // Loads the scene first and attaches the fake ads before any frame runs, so the game meets
        // them already in place when play begins.
        RegisterTableScene();
        platform::SceneManager::LoadScene(kTableSceneName);
        ads_.interstitialReady = false;  // no interstitial gets in the way
        ads_.Attach();
        ads_.rewardedReady = true;
        // The bid dialog is closed at this point, so the search must include inactive objects.
        auto* panel = platform::FindObjectOfType<table::SetBidPanelControllerUI>(true);
        // Stops as soon as the dialog is visible, or after 20000 frames. The panel is returned in
        // both cases, so a caller that needs it open checks that itself.
        for (int i = 0; i < 20000 && panel != nullptr && !panel->gameObject()->activeInHierarchy();
             ++i)
            platform::Engine::Instance().RunFrame();
        return panel;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            platform::Engine::Instance().RunFrame();
    }
    // Copies the card values instead of keeping card pointers, so the list still describes the old
    // hand after a re-deal.
    static std::vector<engine::CardData> Held(engine::Player* seat) {
        std::vector<engine::CardData> values;
        for (engine::Card* c : seat->Hand()->Cards)
            values.push_back(c->GetData());
        return values;
    }
    // Thirteen cards in each of four hands make 52. The set drops repeats, so a card dealt twice
    // would leave fewer than 52 distinct suit and rank pairs.
    static void ExpectFullDeal(const std::array<engine::Player*, 4>& seats) {
        std::set<std::pair<int, int>> seen;
        for (engine::Player* seat : seats) {
            ASSERT_EQ(seat->Hand()->Cards.size(), 13u);
            for (engine::Card* c : seat->Hand()->Cards)
                seen.emplace(static_cast<int>(c->GetSuit()), static_cast<int>(c->GetRank()));
        }
        EXPECT_EQ(seen.size(), 52u);
    }

    engine::TestingDataFolder folder_;
    services::testing::FakeAdsManager ads_;
};

TEST_F(TableFeaturesTest, ChangeHandOnTheBidDialogDealsNewHands) {
    // The power hand is used up and cooling down, so the dialog offers the change.
    table::PowerHandStorage::SetIsFirstLaunch(true);
    // The storage is prepared before ToTheBid, because the dialog picks its offer when it opens.
    // SetUp has already restored the defaults, so nothing later undoes these values.
    table::PowerHandStorage::SetUsedCount(2);
    table::PowerHandStorage::TimerInterval = -1;
    table::SetBidPanelControllerUI* panel = ToTheBid();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // The panel holds the offers through a more general type, so the casts also check which kind
    // was installed.
    auto* power = dynamic_cast<table::RootPowerHandButton*>(panel->rootPowerHandButton);
    auto* change = dynamic_cast<table::RootChangeHandButton*>(panel->rootChangeHandButton);
    ASSERT_NE(power, nullptr);
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(power->IsShown());
    ASSERT_TRUE(change->IsShown());

    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    const std::vector<engine::CardData> before = Held(spades->players[0]);
    int changed = 0;
    // The resting height is read before the press, while the button is still in place.
    platform::Transform* buttonAt = change->adsChangeButton->transform();
    const float restY = buttonAt->localPosition().y;
    float riseFromY = restY;
    // Records the height at the very moment of the event, before the rise has moved the button.
    // Reading it after the loop could catch it partway up.
    change->OnChangeHand().Add([&] {
        ++changed;
        riseFromY = buttonAt->localPosition().y;
    });
    change->adsChangeButton->Press();
    ASSERT_EQ(ads_.shownSources, std::vector<int>{table::RootChangeHandButton::kRewardedSourceId});
    // The press only shows the ad; the re-deal starts when the ad finishes.
    ads_.FinishAd();
    EXPECT_FALSE(change->IsShown());  // away while the cards move
    // Runs single frames so the loop ends right at the event, with 600 frames as the limit.
    for (int i = 0; i < 600 && changed == 0; ++i)
        Run(1);
    ASSERT_EQ(changed, 1);
    EXPECT_TRUE(change->IsShown());
    // It comes back from below and rises into its place.
    EXPECT_FLOAT_EQ(riseFromY, restY - table::RootChangeHandButton::kRiseDistance);
    // Thirty frames are enough for the button to finish its rise.
    Run(30);
    EXPECT_FLOAT_EQ(buttonAt->localPosition().y, restY);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());  // still bidding
    // Also guards the comparison below, which walks the new hand for as many cards as the old one
    // held.
    ExpectFullDeal(spades->players);
    const std::vector<engine::CardData> after = Held(spades->players[0]);
    // Compares position by position, with suit and rank both having to match; one difference is
    // enough to pass.
    EXPECT_FALSE(std::equal(before.begin(), before.end(), after.begin(),
                            [](const engine::CardData& a, const engine::CardData& b) {
                                return a.Suit == b.Suit && a.Rank == b.Rank;
                            }));
}

TEST_F(TableFeaturesTest, PowerHandGivesThePlayerTheAcesAndFiveMoreSpades) {
    table::SetBidPanelControllerUI* panel = ToTheBid();
    ASSERT_NE(panel, nullptr);
    auto* power = dynamic_cast<table::RootPowerHandButton*>(panel->rootPowerHandButton);
    ASSERT_NE(power, nullptr);
    ASSERT_TRUE(power->IsShown());  // the very first test passes
    // Clears earlier entries, so the count of one at the end belongs to this press.
    foundation::GameEventsLogger::ClearLogged();
    power->adsChangeButton->Press();
    ASSERT_EQ(ads_.shownSources, std::vector<int>{table::RootPowerHandButton::kRewardedSourceId});
    ads_.FinishAd();
    ASSERT_TRUE(power->IsRedealing());
    // The ad count must stay at one, which shows that the press is ignored while the cards are
    // being rebuilt.
    power->adsChangeButton->Press();  // no second deal into hands being rebuilt
    EXPECT_EQ(ads_.shownSources.size(), 1u);
    // Waits for the re-deal itself to end, as opposed to a fixed time, with a limit so a stuck
    // deal fails the test.
    for (int i = 0; i < 600 && power->IsRedealing(); ++i)
        Run(1);
    ASSERT_FALSE(power->IsRedealing());

    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    ExpectFullDeal(spades->players);
    int aces = 0;
    int otherSpades = 0;
    for (engine::Card* c : spades->players[0]->Hand()->Cards) {
        // Aces are tested first, so the ace of spades counts as an ace and not among the other
        // spades.
        if (c->GetRank() == engine::Ranks::ACE)
            ++aces;
        else if (c->IsSpades())
            ++otherSpades;
    }
    EXPECT_EQ(aces, 4);
    // Four aces and five spades fix nine of the thirteen cards. The remaining four may hold spades
    // too, so this is a lower bound.
    EXPECT_GE(otherSpades, 5);
    // The minimum time point stands for never used, so any other value shows that the use was
    // recorded.
    EXPECT_NE(table::PowerHandStorage::LastTimePowerHandUsed(),
              table::PowerHandStorage::TimePoint::min());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("power_hands"), 1);
}

TEST_F(TableFeaturesTest, InstallsTheOffersOnTheTable) {
    RegisterTableScene();
    // No frame is run in this test, so all it checks must be in place as soon as the scene has
    // loaded.
    platform::SceneManager::LoadScene(kTableSceneName);
    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    ASSERT_NE(spades, nullptr);
    auto* saveNil = dynamic_cast<table::SaveNilPanelView*>(spades->players[0]->saveNilPanelView);
    ASSERT_NE(saveNil, nullptr);
    // Switches the flag after the view was built, so a view that had copied the value at creation
    // would fail on one of the two rounds.
    for (bool on : {true, false}) {
        table::SaveNilStorage::IsEnabled = on;
        EXPECT_EQ(saveNil->IsEnabled(), on) << "the offer follows the feature's switch";
    }
    // Only seat 0, the player's own, gets the offer.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(spades->players[i]->saveNilPanelView, nullptr);
    auto* reward = platform::FindObjectOfType<table::RewardBidButton>(true);
    ASSERT_NE(reward, nullptr);
    // The reward must go to the player's team, which is the first score.
    EXPECT_EQ(reward->teamScore, spades->teamScores[0]);
    auto* debug = platform::FindObjectOfType<table::DebugConfigInfoPanel>(true);
    ASSERT_NE(debug, nullptr);
    // The panel exists from the start but stays closed, hence the search that includes inactive
    // objects.
    EXPECT_FALSE(debug->gameObject()->activeSelf());
}

}  // namespace
}  // namespace scenes
