/*
 * Drives GameManager through scene loads and engine frames, with fakes that count what it does.
 * The fixture's callbacks read their answers from fixture members or record calls there, and both
 * registered scenes share one builder. A test that replaces a callback does so before LoadScene,
 * because each manager takes its own copy of the services. Start runs in the frame after the load,
 * which leaves room to subscribe in between.
 */
#include "foundation/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing_data_folder.h"
#include "foundation/game_manager_services.h"
#include "foundation/local_singletons_remover.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/scene_manager.h"

namespace foundation::game_manager_test {

using platform::Engine;
using platform::GameObject;
using platform::SceneManager;

// Counts live in the test: the menus of unloaded scenes are freed.
struct MenuCounts {
    int shown = 0;
    int hidden = 0;
};

// Both a component and a menu, because SetLeagueMenu keeps the same pointer twice: as a weak
// reference to the component and as the menu interface.
struct FakeMenu : platform::Component, IStartMenu {
    explicit FakeMenu(MenuCounts* counts) : counts_(counts) {}
    void Show() override { ++counts_->shown; }
    void Hide() override { ++counts_->hidden; }
    MenuCounts* counts_;
};

struct FakeAnalytics : IAnalyticService {
    // The constructor and destructor keep the alive count balanced, so a test can tell a destroyed
    // listener from one that was merely replaced.
    explicit FakeAnalytics(int* active, int* alive) : active_(active), alive_(alive) { ++*alive_; }
    ~FakeAnalytics() override { --*alive_; }
    void Active() override { ++*active_; }
    int* active_;
    int* alive_;
};

// Runs a call inside the next frame, as a click handler would.
struct InFrame : platform::Component {
    explicit InFrame(std::function<void()> call) : call_(std::move(call)) {}
    void Update() override {
        // The member is emptied before the call, so the call runs once however many frames follow.
        // The function being run is then a temporary, which stays valid even if the call destroys
        // this component.
        if (call_) std::exchange(call_, nullptr)();
    }
    std::function<void()> call_;
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonBase::ResetFlags();
        services.launchCount = [this] { return launchCount; };
        services.remoteGet = [this](const std::string& key, const std::string& def) {
            // With hasBackStyle false the caller's own default comes back, which also checks the
            // "0" that Start passes in.
            return key == "back_style" && hasBackStyle ? backStyle : def;
        };
        services.setCurrentCardBack = [this](int index, bool interstitial) {
            cardBacks.push_back(index);
            EXPECT_FALSE(interstitial);
        };
        services.createAnalyticService = [this] {
            ++created;
            return std::make_unique<FakeAnalytics>(&activated, &alive);
        };
        // sceneForDesign is left unset, so design changes go through the built-in table. That is
        // why the scenes below must carry its names, "N4" and "N2".
        services.storeGameDesign = [this](GameDesign d) { stored.push_back(d); };
        SceneManager::Register("N4", [this] { BuildTable(); });
        SceneManager::Register("N2", [this] { BuildTable(); });
    }
    void TearDown() override {
        // Listeners write to fixture counters when destroyed, so the engine has to let go of its
        // objects while the fixture still exists.
        Engine::Instance().Reset();
        SingletonBase::ResetFlags();
    }

    // Each load appends one menu count and one manager, even if that manager is then turned away
    // as a duplicate. The managers entries do not own anything, so one may be used only as an
    // address once its manager is gone.
    void BuildTable() {
        GameObject* root = GameObject::Create("GameManager");
        menus.push_back(std::make_unique<MenuCounts>());
        FakeMenu* menu =
            GameObject::Create("LeagueMenu")->AddComponent<FakeMenu>(menus.back().get());
        GameManager* manager = root->AddComponent<GameManager>(services);
        // Set after the manager is created but before the next frame, when Start looks for the
        // menu.
        manager->SetLeagueMenu(menu);
        managers.push_back(manager);
    }

    GameManagerServices services;
    int launchCount = 0;
    bool hasBackStyle = true;
    std::string backStyle = "0";
    std::vector<int> cardBacks;
    std::vector<GameDesign> stored;
    int created = 0, activated = 0, alive = 0;
    std::vector<std::unique_ptr<MenuCounts>> menus;
    std::vector<GameManager*> managers;
};

TEST_F(GameManagerTest, ReloadedSceneStartsNoSecondAnalyticsListener) {
    for (int load = 0; load < 4; ++load) {
        SceneManager::LoadScene("N4");
        Engine::Instance().RunFrame();
    }
    ASSERT_EQ(managers.size(), 4u);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(GameManager::Instance(), managers[0]);
    // Only the kept manager started: the first menu showed once, no later menu was touched.
    EXPECT_EQ(menus[0]->shown, 1);
    for (std::size_t i = 1; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->shown + menus[i]->hidden, 0);
    }
    EXPECT_EQ(Engine::Instance().TargetFrameRate(), 60);
    EXPECT_FALSE(managers[0]->isFirstLoad);
    // The three later managers built no listener, and the first one's was not destroyed by the
    // reloads.
    EXPECT_EQ(alive, 1);
}

TEST_F(GameManagerTest, SecondLaunchAsksForRatingOnce) {
    launchCount = 2;
    int requests = 0;
    SceneManager::LoadScene("N4");
    // LoadScene has already built the manager at this point, but Start waits for the frame, so
    // this subscriber is in time.
    managers[0]->onRequestRate.Add([&] { ++requests; });
    Engine::Instance().RunFrame();
    // A second frame would expose a request raised on every update.
    Engine::Instance().RunFrame();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(cardBacks.empty());
}

TEST_F(GameManagerTest, FirstLaunchSetsCardBackFromRemoteConfig) {
    struct Case {
        bool present;
        std::string value;
        int expected;
    };
    // Spaces around a number are accepted, so " 7 " gives 7, while "3.5" and "" fail to parse and
    // give 0. In the last case the value is ignored: the default "0" is parsed instead.
    const Case cases[] = {{true, "3", 3},   {true, "x", 0}, {true, " 7 ", 7},
                          {true, "3.5", 0}, {true, "", 0},  {false, "", 0}};
    launchCount = 1;
    for (const Case& c : cases) {
        hasBackStyle = c.present;
        backStyle = c.value;
        cardBacks.clear();
        SceneManager::LoadScene("N4");
        Engine::Instance().RunFrame();
        EXPECT_EQ(cardBacks, std::vector<int>{c.expected}) << "\"" << c.value << "\"";
        // The launch work runs only on a manager's first load, so each case needs a new manager.
        // The scene is registered again for the next pass.
        Engine::Instance().Reset();
        SingletonBase::ResetFlags();
        SceneManager::Register("N4", [this] { BuildTable(); });
    }
}

TEST_F(GameManagerTest, CardBackErrorsDoNotStopTheStart) {
    launchCount = 1;
    // Start swallows this exception. The menu call and the flag come earlier in Start, so both
    // must show their effect although no card back is set.
    services.remoteGet = [](const std::string&, const std::string&) -> std::string {
        throw std::runtime_error("remote store not ready");
    };
    SceneManager::LoadScene("N4");
    Engine::Instance().RunFrame();
    EXPECT_FALSE(managers[0]->isFirstLoad);
    EXPECT_EQ(menus[0]->shown, 1);
}

TEST_F(GameManagerTest, ChangeDesignClearsLocalsAndStartsAfresh) {
    SceneManager::LoadScene("N4");
    Engine::Instance().RunFrame();
    LocalSingletonsRemover::Instance();
    GameManager* first = managers[0];

    // The change is made from another object during a frame, as in play, because it ends the life
    // of the manager it is called on.
    GameObject::Create("click")->AddComponent<InFrame>(
        [first] { first->ChangeDesign(GameDesign::New_2); });
    // One frame covers the click, the clearing and the load of the new scene. The new manager's
    // Start is checked only after the next frame.
    Engine::Instance().RunFrame();
    EXPECT_EQ(stored, std::vector<GameDesign>{GameDesign::New_2});
    ASSERT_EQ(managers.size(), 2u);
    // Compares addresses only; the first manager must not be dereferenced from here on.
    EXPECT_NE(GameManager::Instance(), first);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "N2");
    EXPECT_EQ(alive, 1);  // the old listener went with its manager
    EXPECT_EQ(created, 2);
    Engine::Instance().RunFrame();
    EXPECT_EQ(GameManager::Instance(), managers[1]);
    EXPECT_EQ(menus[1]->shown, 1);  // the new design's manager starts as a first load
}

// A manager given no services (one a lookup creates, or a test's) reads the preferences and the
// built-in design table itself and starts no listener.
TEST_F(GameManagerTest, WithNoServicesEachFallbackApplies) {
    // Unlike the tests that go through callbacks, this one writes real preferences, so it sets up
    // a data folder first.
    engine::TestingDataFolder folder;
    // Emptied before the load, so the manager's copy has no callbacks and the fixture's counters
    // must stay untouched.
    services = {};
    platform::PlayerPrefs::SetInt("launch_count", 2);
    SceneManager::LoadScene("N4");
    int requests = 0;
    managers[0]->onRequestRate.Add([&] { ++requests; });
    Engine::Instance().RunFrame();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(managers[0]->analytics, nullptr);
    EXPECT_EQ(created, 0);

    GameManager* first = managers[0];
    GameObject::Create("click")->AddComponent<InFrame>(
        [first] { first->ChangeDesign(GameDesign::New_2); });
    Engine::Instance().RunFrame();
    // The design is stored as its number, so New_2 reads back as 2; -1 would mean that nothing was
    // written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("gametype", -1), static_cast<int>(GameDesign::New_2));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "N2");
    EXPECT_TRUE(stored.empty());
}

TEST_F(GameManagerTest, QuitDropsRateSubscribers) {
    SceneManager::LoadScene("N4");
    GameManager* manager = managers[0];
    int requests = 0;
    manager->onRequestRate.Add([&] { ++requests; });
    manager->QuitGame();
    EXPECT_TRUE(Engine::Instance().IsQuitting());
    // No frame runs after QuitGame, so the subscriber must already be gone when the call returns.
    manager->onRequestRate.Raise();
    EXPECT_EQ(requests, 0);
}

TEST(GameManagerParseTest, BackStyleParsing) {
    EXPECT_EQ(GameManager::ParseBackStyle("12"), 12);
    EXPECT_EQ(GameManager::ParseBackStyle("-2"), -2);
    EXPECT_EQ(GameManager::ParseBackStyle("+4"), 4);
    // One sign is allowed, two are not.
    EXPECT_EQ(GameManager::ParseBackStyle("+-4"), 0);
    // Too large for an int: the result is 0, not the largest int.
    EXPECT_EQ(GameManager::ParseBackStyle("99999999999"), 0);
    EXPECT_EQ(GameManager::ParseBackStyle("4x"), 0);
}

}  // namespace foundation::game_manager_test
