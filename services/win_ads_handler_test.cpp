/*
 * Runs the coin button, the rewarded-ad observer and the MREC panel against a fake ad layer
 * attached to AdsProvider. A test sets what the fake has ready, acts on the objects, and ends an
 * ad itself with FinishAd. Engine, statistics and logged events are static state, so the fixture
 * clears them before each test.
 */
#include "services/win_ads_handler.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "foundation/save_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "services/mrec_panel.h"
#include "services/observer_admob_reward_available.h"

namespace services {
namespace {

class RewardViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        // The data folder stands before the statistics are forgotten, and TearDown removes it only
        // after forgetting them again, so none loaded during a test outlive its folder.
        folder_.emplace();
        engine::StatsManager::Forget();
        foundation::GameEventsLogger::ClearLogged();
        AdsProvider::Instance()->AttachAdsManager(&layer);
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        engine::StatsManager::Forget();
        folder_.reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }

    testing::FakeAdsManager layer;

private:
    // Optional so that SetUp and TearDown choose when the folder comes and goes, rather than the
    // fixture's constructor and destructor.
    std::optional<engine::TestingDataFolder> folder_;
};

TEST_F(RewardViewsTest, EachWatchedAdAddsOneCoinAndOneEvent) {
    platform::GameObject* root = platform::GameObject::Create("WinAds", nullptr, true);
    auto* handler = root->AddComponent<WinAdsHandler>();
    platform::GameObject* buttonGo = platform::GameObject::Create("AdsButton", root, true);
    auto* button = buttonGo->AddComponent<platform::Button>();
    auto* label = platform::GameObject::Create("Count", root, true)->AddComponent<platform::Text>();
    handler->adsButton = button;
    handler->textCount = label;
    // OnEnable subscribes only to the button it finds at that moment, so the handler has to be
    // enabled again now that its fields are set.
    root->SetActive(false);
    root->SetActive(true);  // enabled with its fields set
    // The label follows through the coin change event; nothing here calls UpdateCount directly.
    engine::StatsManager::PlayerLogHistory().SetCoin(4);
    EXPECT_EQ(label->text(), "4");
    // The table's save manager, through which the coin goes to the disk with the game.
    ASSERT_NE(foundation::SaveManager::Instance(), nullptr);

    layer.rewardedReady = true;
    for (int watch = 1; watch <= 2; ++watch) {
        // The press only starts the ad; the coin and the event come from the callback when
        // FinishAd ends it. From 4 coins the two rounds give 5 and 6, with 1 and 2 events logged.
        button->Press();
        EXPECT_EQ(layer.lastSourceId, WinAdsHandler::kSourceId);
        layer.FinishAd();
        EXPECT_EQ(engine::StatsManager::PlayerLogHistory().Coin(), 4 + watch);
        EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("add_1win_by_ads"), watch);
    }
    EXPECT_EQ(label->text(), "6");
    // Each watched coin is on disk at once: a stop right after the ad keeps it.
    platform::PlayerPrefs::Reload();
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().Coin(), 6);

    // No ad ready: nothing shows and no coin is given.
    layer.rewardedReady = false;
    button->Press();
    layer.FinishAd();
    EXPECT_EQ(engine::StatsManager::PlayerLogHistory().Coin(), 6);
}

TEST_F(RewardViewsTest, ObserverShowsOnLoadAndHidesAtItsNextEnableWhenNoneIsReady) {
    platform::GameObject* parent = platform::GameObject::Create("Dialog", nullptr, true);
    platform::GameObject* observed = platform::GameObject::Create("RewardButton", parent, true);
    observed->AddComponent<ObserverAdmobRewardAvailable>();
    Frames(1);  // started: listens to the facade
    // Switched off before the ad arrives, to show that the observer still listens while its object
    // is inactive.
    observed->SetActive(false);
    layer.rewardedReady = true;
    layer.available.Raise();
    EXPECT_TRUE(observed->activeSelf());
    // Losing the ad raises no event, so the object stays visible until it is next enabled, which
    // switching the parent off and on brings about.
    layer.rewardedReady = false;
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(observed->activeSelf());
}

TEST_F(RewardViewsTest, DisabledMrecPanelAlwaysGivesTheBannerBack) {
    for (bool automatic : {false, true}) {
        platform::GameObject* panelGo = platform::GameObject::Create("Mrec", nullptr, true);
        platform::GameObject* dummy = platform::GameObject::Create("Dummy", panelGo, true);
        dummy->SetActive(false);
        // The object is inactive while the component is added, so OnEnable first runs with the
        // fields already set.
        panelGo->SetActive(false);
        auto* panel = panelGo->AddComponent<MRECPanel>();
        panel->automaticCheck = automatic;
        panel->mrecDummy = dummy;
        panelGo->SetActive(true);
        EXPECT_EQ(dummy->activeSelf(), automatic);
        // Cleared by hand, so a true value after disabling can only come from the panel giving the
        // banner back, in either mode.
        layer.banner = false;
        panelGo->SetActive(false);
        EXPECT_TRUE(layer.banner) << automatic;
        EXPECT_FALSE(dummy->activeSelf());
    }
}

}  // namespace
}  // namespace services
