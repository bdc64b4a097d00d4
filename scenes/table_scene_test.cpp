/*
 * Loads the table scene through the scene manager, as the app does, and checks that the finished
 * table is wired together. The tests share a process-wide engine and singletons, so each one
 * clears the singleton flags and the engine before it registers the scene, and again at its end.
 * Two helper templates gather the components of a kind and demand that they hold one shared
 * instance, which is how the hooks and the ads port are checked. Fakes for the ad layer and the
 * calendar stand in for the outside world. The later tests step frames of a sixtieth of a second,
 * so their frame counts are also times.
 */
#include "scenes/table_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/afk_manager.h"
#include "engine/card.h"
#include "engine/deck.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/table_ports.h"
#include "engine/team_score.h"
#include "engine/testing_data_folder.h"
#include "foundation/ads_port.h"
#include "foundation/game_manager.h"
#include "foundation/game_manager_services.h"
#include "foundation/haptic_manager.h"
#include "foundation/singleton_base.h"
#include "foundation/sound_manager.h"
#include "menus/league_menu.h"
#include "menus/modifications_manager.h"
#include "menus/statistics_panel.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"
#include "scenes/table_layout.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "table/drop_down_scores_panel.h"
#include "table/features/admin_panel.h"
#include "table/features/reward_bid_button.h"
#include "table/features/seeds_handler.h"
#include "table/features/tutorial_manager.h"
#include "table/particles_spawner.h"
#include "table/played_card_panel_controller.h"
#include "table/scores_button_controller.h"
#include "table/table_controller.h"
#include "table/table_hooks.h"
#include "table/team_base_stats_panel_handler.h"

namespace scenes {
namespace {

// Counts starts through a pointer to the test's own counter, since the shell takes ownership of
// the listener and the test keeps no handle to it. The counter has to outlive the listener.
struct CountedListener : foundation::IAnalyticService {
    explicit CountedListener(int* active) : active_(active) {}
    void Active() override { ++*active_; }
    int* active_;
};

// The app shell of the table gets the services the scene was registered with; a reload's copy
// starts no second listener.
TEST(TableSceneTest, TheShellGetsTheServicesTheSceneWasRegisteredWith) {
    engine::TestingDataFolder folder;
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    int created = 0, active = 0, launchReads = 0;
    foundation::GameManagerServices services;
    // Both services capture the test's locals by reference, so the shell must have finished with
    // them before the test returns; the engine is reset while the counters are still alive.
    services.createAnalyticService = [&]() -> std::unique_ptr<foundation::IAnalyticService> {
        ++created;
        return std::make_unique<CountedListener>(&active);
    };
    services.launchCount = [&] {
        ++launchReads;
        return 0;
    };
    RegisterTableScene(services);
    // The second round is the reload. With a single load, counts of 1 would say nothing about
    // whether a second shell repeats the work; here a repeat would give 2.
    for (int load = 0; load < 2; ++load) {
        platform::SceneManager::LoadScene(kTableSceneName);
        platform::Engine::Instance().RunFrame();
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(launchReads, 1);
    foundation::GameManager* shell = foundation::GameManager::Existing();
    ASSERT_NE(shell, nullptr);
    // The counts don't tell which shell remained, so the one still registered is also checked to
    // hold its listener.
    EXPECT_NE(shell->analytics, nullptr);
    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
}

// The scene's components (inactive ones too) that are a `U`.
template <class U>
std::vector<const U*> ComponentsThatAre() {
    std::vector<const U*> found;
    // Searches by the component base and then casts, so U can be a plain mix-in class that the
    // scene search knows nothing of. The pointers returned are borrowed from the scene and go
    // stale when it is unloaded.
    for (platform::Component* c : platform::FindObjectsOfType<platform::Component>(true))
        if (auto* user = dynamic_cast<const U*>(c)) found.push_back(user);
    return found;
}

// The one instance every user holds in `member`; null when there is none or they differ.
template <class U, class T>
std::shared_ptr<const T> OneShared(const std::vector<const U*>& users,
                                   std::shared_ptr<const T> U::*member) {
    // No users counts as a failure: the caller's null check then catches a scene whose users have
    // gone missing, instead of passing for want of anything to compare.
    if (users.empty()) return nullptr;
    const std::shared_ptr<const T> first = users.front()->*member;
    // Compares the pointers, not what they point to, so two separate but identical sets are a
    // mismatch. A single user left without an instance also gives null, whichever place it has in
    // the list.
    for (const U* user : users)
        if (user->*member != first) return nullptr;
    return first;
}

// Goes from the seats to the hooks, the controller's ports, the ads port, the parts handed their
// sources, and the names. The fake ad layer stays attached from the banner check to the end of the
// ads checks, so its counts add up across those steps.
TEST(TableSceneTest, BuildsTheWiredTable) {
    engine::TestingDataFolder folder;
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    RegisterTableScene();
    platform::SceneManager::LoadScene(kTableSceneName);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), kTableSceneName);

    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    ASSERT_NE(spades, nullptr);
    // An index into the controller's players is a seat number in this order. Partners sit two
    // apart, so 0 and 2 make up the first team, which the score plate check below depends on.
    const engine::PlayerPosition order[] = {
        engine::PlayerPosition::South, engine::PlayerPosition::West, engine::PlayerPosition::North,
        engine::PlayerPosition::East};
    for (int i = 0; i < 4; ++i) {
        engine::Player* seat = spades->players[i];
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->Position(), order[i]);
        EXPECT_NE(seat->hand, nullptr);
        EXPECT_NE(seat->discardPile, nullptr);
        EXPECT_NE(seat->playPoint, nullptr);
        EXPECT_NE(seat->nameText, nullptr);
        EXPECT_NE(seat->scoresText, nullptr);
        EXPECT_NE(seat->bidMessage, nullptr);
    }
    EXPECT_TRUE(spades->players[0]->IsHuman());
    // South's hint highlight has its owner on the seat, and the controller has the teams' intro.
    const auto* south = dynamic_cast<const engine::Human*>(spades->players[0]);
    ASSERT_NE(south, nullptr);
    ASSERT_NE(south->_hintHandler, nullptr);
    EXPECT_EQ(south->_hintHandler->gameObject(), south->gameObject());
    EXPECT_NE(spades->spadesStartAnimHandler, nullptr);
    ASSERT_NE(spades->deck, nullptr);
    // The search includes inactive objects, so cards that are hidden at this point still count
    // towards the 52.
    EXPECT_EQ(spades->deck->gameObject()->GetComponentsInChildren<engine::Card>(true).size(), 52u);
    ASSERT_NE(spades->teamScores[0], nullptr);
    ASSERT_NE(spades->teamScores[1], nullptr);
    EXPECT_EQ(spades->teamScores[0]->Players(),
              (std::vector<engine::Player*>{spades->players[0], spades->players[2]}));
    EXPECT_EQ(spades->teamScores[1]->sideType, engine::Team::SideType::Them);
    EXPECT_EQ(engine::SpadesManagerHelper::Instance()->SpadesCore(), spades);

    // Every panel that reads the table's hooks has the scene's one set, filled where the table
    // cannot reach by itself.
    const std::shared_ptr<const table::TableHooks> hooks =
        OneShared(ComponentsThatAre<table::TableHooksUser>(), &table::TableHooksUser::hooks);
    // Null here means either that no component uses the hooks or that two of them hold different
    // sets.
    ASSERT_NE(hooks, nullptr);
    // Every hook is filled: an empty one would only give its default.
    EXPECT_TRUE(hooks->showBanner);
    // These lines tell only that a hook has a target. What the target does is checked by calling
    // it, as done below for the game data, the banner and the seat names.
    EXPECT_TRUE(hooks->gameData);
    EXPECT_TRUE(hooks->matchScore);
    EXPECT_TRUE(hooks->isTutorialDealFinished);
    EXPECT_TRUE(hooks->bidHintEnabled);
    EXPECT_TRUE(hooks->northBid);
    EXPECT_TRUE(hooks->requestBidHint);
    EXPECT_TRUE(hooks->seatName);
    EXPECT_TRUE(hooks->editSeatName);
    EXPECT_TRUE(hooks->isIntroRunning);
    // Compares addresses: the hook has to lead to the controller's own data, as a copy would stop
    // following the game.
    EXPECT_EQ(hooks->GameData(), &spades->GetData());
    // The banner hook reaches the ad layer.
    ASSERT_TRUE(hooks->showBanner);
    services::testing::FakeAdsManager layer;
    // The provider outlives this test while the layer is a local, so the layer has to be detached
    // before it goes out of scope.
    services::AdsProvider::Instance()->AttachAdsManager(&layer);
    hooks->showBanner();
    EXPECT_EQ(layer.bannerShows, 1);
    // The controller gets every port filled, each reaching the part of the table it names.
    const engine::TablePorts& ports = spades->Ports();
    EXPECT_TRUE(ports.runInterstitial);
    EXPECT_TRUE(ports.hideBanner);
    EXPECT_TRUE(ports.spawnParticles);
    EXPECT_TRUE(ports.isTutorialDealFinished);
    EXPECT_TRUE(ports.tutorialSeed);
    EXPECT_TRUE(ports.fetchConfigsIntoStorages);
    EXPECT_TRUE(ports.isRewardBidActive);

    layer.banner = true;
    ports.HideBanner();
    EXPECT_EQ(layer.bannerHides, 1);
    // A day on, past any cooldown, the interstitial shows.
    platform::Clocks::SetCalendar(std::make_unique<platform::FakeCalendarClock>(
        std::chrono::system_clock::now() + std::chrono::hours(24)));
    ports.RunInterstitial("round_ended");
    EXPECT_EQ(layer.interstitialShows, 1);
    // Puts the ordinary clock back, so the steps that follow don't run a day ahead.
    platform::Clocks::Reset();

    // The spawn counts are static and may hold earlier spawns. Clearing them makes the 1 below
    // come from this call alone.
    table::ParticlesSpawner::ClearSpawns();
    ports.SpawnParticles(table::ParticlesSpawner::kSpades, glm::vec3(0.0f));
    EXPECT_EQ(table::ParticlesSpawner::SpawnCount(table::ParticlesSpawner::kSpades), 1);
    // The same object is expected, not an equal seed, so a change made to the handler's seed is
    // seen through the port.
    EXPECT_EQ(&ports.TutorialSeed(), &table::SeedsHandler::TutorialSeed());
    // Tries both values, because a port that returned a constant would pass with either one alone.
    // The reward bid flag below gets the same treatment and is left false, as it is static and
    // outlasts the scene.
    table::TutorialManager::SetIsTutorialDealFinished(false);
    EXPECT_FALSE(ports.IsTutorialDealFinished());
    table::TutorialManager::SetIsTutorialDealFinished(true);
    EXPECT_TRUE(ports.IsTutorialDealFinished());
    table::RewardBidButton::isActive = true;
    EXPECT_TRUE(ports.IsRewardBidActive());
    table::RewardBidButton::isActive = false;
    EXPECT_FALSE(ports.IsRewardBidActive());

    // The offers, the debug view and the customization collections ask for their ads through
    // the scene's one port, every call filled, and it reaches the ad layer.
    std::vector<const foundation::AdsPortUser*> askers =
        ComponentsThatAre<foundation::AdsPortUser>();
    ASSERT_FALSE(askers.empty());
    menus::ModificationsManager* collections = menus::ModificationsManager::Existing();
    ASSERT_NE(collections, nullptr);
    // The collections are reached through their manager, so they are added to the search result by
    // hand. One that was already in the list would do no harm, as only the pointers held are
    // compared.
    askers.insert(askers.end(),
                  {&collections->TableCollection(), &collections->FrontsCardCollection(),
                   &collections->CardBackCollection(), &collections->MusicCollection(),
                   &collections->AvatarModification()});
    const std::shared_ptr<const foundation::AdsPort> ads =
        OneShared(askers, &foundation::AdsPortUser::ads);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->isRewardedReady);
    EXPECT_TRUE(ads->isExtraRewardedReady);
    EXPECT_TRUE(ads->runRewarded);
    EXPECT_TRUE(ads->runExtraRewarded);
    EXPECT_TRUE(ads->runInterstitial);
    layer.rewardedReady = true;
    layer.extraReady = true;
    EXPECT_TRUE(ads->IsRewardedReady());
    EXPECT_TRUE(ads->IsExtraRewardedReady());
    int rewards = 0;
    // The first ad is finished before the second is requested. The source number 7 has to arrive
    // unchanged, while the extra ad takes no source and is recorded as -1, giving {7, -1}. Each
    // finished ad pays its own callback once, so rewards reaches 2.
    ads->RunRewarded(7, [&rewards] { ++rewards; });
    layer.FinishAd();
    ads->RunExtraRewarded([&rewards] { ++rewards; });
    layer.FinishAd();
    EXPECT_EQ(layer.shownSources, (std::vector<int>{7, -1}));
    EXPECT_EQ(rewards, 2);
    platform::Clocks::SetCalendar(std::make_unique<platform::FakeCalendarClock>(
        std::chrono::system_clock::now() + std::chrono::hours(24)));
    ads->RunInterstitial("customization");
    // The total runs on from the controller's port above: one interstitial there and one here make
    // 2.
    EXPECT_EQ(layer.interstitialShows, 2);
    platform::Clocks::Reset();

    services::AdsProvider::Instance()->AttachAdsManager(nullptr);
    // The parts below the panels are handed what they read, nothing looks it up.
    for (engine::TeamScore* plate : spades->teamScores)
        EXPECT_EQ(plate->spades.Get(), spades);
    auto* afk = platform::FindObjectOfType<engine::AFKManager>(true);
    ASSERT_NE(afk, nullptr);
    // South was shown above to be a Human, so the cast gives a real object and the two sides can't
    // match by both being null.
    EXPECT_EQ(afk->_human, dynamic_cast<engine::Human*>(spades->players[0]));
    auto* admin = platform::FindObjectOfType<table::Admin>(true);
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->spades.Get(), spades);
    auto* statistics = platform::FindObjectOfType<menus::StatisticsPanel>(true);
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->saveGame);
    auto* played = platform::FindObjectOfType<table::PlayedCardPanelController>(true);
    ASSERT_NE(played, nullptr);
    // Asserted rather than expected because it is called a few lines down, and calling an empty
    // function throws.
    ASSERT_TRUE(played->seats);
    EXPECT_TRUE(played->trickCards);
    EXPECT_TRUE(played->isTutorialGame);
    EXPECT_TRUE(played->isOptionOn);
    EXPECT_EQ(played->seats(),
              (std::vector<engine::Player*>(spades->players.begin(), spades->players.end())));

    // The seats show one set of names, and the panels read the seats.
    const char* names[] = {"You", "West", "North", "East"};
    // Three readings of a name must agree: the seat's own, its label and the hook's answer for
    // that position. For i = 1 all three give "West".
    for (int i = 0; i < 4; ++i) {
        engine::Player* seat = spades->players[i];
        EXPECT_EQ(seat->Name(), names[i]);
        EXPECT_EQ(seat->nameText->text(), names[i]);
        EXPECT_EQ(hooks->SeatName(seat->Position()), seat->Name());
    }

    // The teams' totals sit in the drop-down under the score button.
    table::ScoresButtonController* scores =
        platform::FindObjectOfType<table::ScoresButtonController>(true);
    ASSERT_NE(scores, nullptr);
    auto* dropDown = scores->gameObject()->GetComponentInChildren<table::DropDownScoresPanel>(true);
    ASSERT_NE(dropDown, nullptr);
    // Each row looks upwards for its panel and must reach the very one found by searching down
    // from the score button. A row placed under another panel, or under none, fails.
    for (const auto& [side, row] : scores->statsUIDictionary)
        EXPECT_EQ(row->gameObject()->GetComponentInParent<table::DropDownScoresPanel>(true),
                  dropDown);

    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
}

// Calls `act` once, from inside a frame, as a tap would.
class InFrame : public platform::Component {
public:
    std::function<void()> act;
    void Update() override {
        // The function is moved out and the member cleared before the call. It therefore runs once
        // and not on every frame, and it lives in a temporary, so an action that loads a scene and
        // destroys this component doesn't destroy the function while it is running.
        if (act) std::exchange(act, nullptr)();
    }
};

// A restart keeps the sound manager, a design change replaces it with the collections: either
// way the table that follows hands it the live settings and its own music, and its background
// its own table skins.
TEST(TableSceneTest, EveryNewTableHandsItsPartsTheirSources) {
    engine::TestingDataFolder folder;
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    RegisterTableScene();
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    };
    // Puts a fresh object into the current scene and runs one frame, in which its Update fires the
    // action. The scene change is thus requested in the middle of a frame, with the old table
    // still present.
    const auto inFrame = [&frames](std::function<void()> act) {
        platform::GameObject::Create("Tap")->AddComponent<InFrame>()->act = std::move(act);
        frames(1);
    };
    // The rows run in order and each starts from the table the one before left behind. The flag
    // tells whether the sound manager must be a different object from that of the previous row.
    const struct {
        const char* name;
        std::function<void()> load;
        bool newSoundManager;
    } loads[] = {
        {"first", [] { platform::SceneManager::LoadScene(kTableSceneName); }, true},
        {"restart", [&] { inFrame([] { platform::SceneManager::LoadScene(kTableSceneName); }); },
         false},
        {"design change",
         [&] {
             inFrame([] {
                 foundation::GameManager::Instance()->ChangeDesign(foundation::GameDesign::New_4);
             });
         },
         true},
    };
    // Held weakly because a design change replaces the manager between rounds. It starts out
    // empty, so in the first round null differs from the new manager, which matches that row's
    // true.
    platform::WeakRef<foundation::SoundManager> previous;
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        load.load();
        frames(3);
        foundation::SoundManager* sound = foundation::SoundManager::Existing();
        menus::ModificationsManager* collections = menus::ModificationsManager::Existing();
        auto* background = platform::FindObjectOfType<table::TableController>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(collections, nullptr);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(previous.Get() != sound, load.newSoundManager);
        previous = sound;
        EXPECT_TRUE(sound->LiveSettings().has_value()) << "the sound switches are not heard";
        ASSERT_TRUE(sound->startMusic);
        EXPECT_EQ(sound->startMusic(), collections->MusicCollection().Items()[2].value.audio);
        // Both the collection the background reads and the one it listens to must belong to the
        // current manager. One left from before a design change has another address and fails.
        EXPECT_EQ(background->Collection(), &collections->TableCollection().AsTableCollection());
        EXPECT_EQ(background->subscribedCollection(), background->Collection());
        // The deal and each seat's rename button vibrate through the haptics manager.
        auto* deck = platform::FindObjectOfType<engine::Deck>();
        ASSERT_NE(deck, nullptr);
        // The count is static and keeps growing over the loads, so the check is relative: one
        // vibration from the deck and one from each of the four seats add 5.
        const int vibrations = foundation::HapticManager::PlayedCount();
        engine::TableFeedback::PlayHaptic(deck->haptics, engine::TableFeedback::Impact::Light);
        for (engine::Player* seat : deck->players) {
            ASSERT_NE(seat, nullptr);
            engine::TableFeedback::PlayHaptic(seat->haptics, engine::TableFeedback::Impact::Medium);
        }
        EXPECT_EQ(foundation::HapticManager::PlayedCount(), vibrations + 5);
    }

    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
}

// A window turned from landscape to portrait lays the table out for its new shape once the
// shape has held a second; a corner dragged back and forth through the square turns nothing
// until the drag rests.
TEST(TableSceneTest, TheTableTurnsWithTheWindowOnceItsShapeHolds) {
    engine::TestingDataFolder folder;
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    platform::EventSystem::Reset();
    // A fixed seed makes the random choices repeat, so the game takes the same course to the play
    // phase on each run.
    platform::Random::Seed(11);
    // The screen and the canvas each keep a size of their own, so both are set together; changing
    // one alone would leave them disagreeing about the window's shape.
    const auto window = [](int width, int height) {
        platform::Screen::SetSize(width, height);
        platform::Canvas::SetScreenSize(glm::vec2(width, height));
    };
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    };
    // Set before the scene loads, so the table is first laid out as landscape. The plate's
    // starting size below relies on that.
    window(1280, 720);
    platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);
    RegisterTableScene();
    platform::SceneManager::LoadScene(kTableSceneName);
    frames(1);
    for (menus::LeagueMenu* menu : platform::FindObjectsOfType<menus::LeagueMenu>())
        if (platform::Button* play = menu->playButton.Get())
            platform::EventSystem::Tap(play->gameObject());
    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    ASSERT_NE(spades, nullptr);
    // Waits for the state rather than a fixed time, as bidding takes many frames. The limit of
    // 1200 frames is 20 seconds of game time, after which the assertion fails instead of the loop
    // running on.
    for (int i = 0; i < 1200 && spades->FsmState() != engine::GameStates::PlayRound; ++i)
        frames(1);
    ASSERT_EQ(spades->FsmState(), engine::GameStates::PlayRound);

    // South's name plate has the size of the layout the table is laid out for.
    const platform::RectTransform* plate = spades->players[0]->panelBid->rectTransform();
    int turns = 0;
    glm::vec2 last = plate->sizeDelta();
    ASSERT_EQ(last, kLandscape.panelSize);
    // Looks at the plate after each frame and counts changes of size, so turning away and back
    // counts as 2 even though the end size is the same. The last size carries over between calls,
    // so a change is not missed at their borders.
    const auto watch = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (plate->sizeDelta() != last) ++turns;
            last = plate->sizeDelta();
        }
    };
    // The window flips between 700x760 and 760x700, and each shape lasts 20 frames, a third of a
    // second. The whole drag takes 240 frames, or 4 seconds, so a timer that did not start again
    // at each flip would run out and turn the table.
    for (int drag = 0; drag < 12; ++drag) {
        window(drag % 2 == 0 ? 700 : 760, drag % 2 == 0 ? 760 : 700);
        watch(20);
    }
    // The drag ended on 760x700, a landscape shape, so the portrait hold starts here. After 50
    // frames it has lasted about 0.83 seconds and nothing may have moved; 30 more bring it to
    // about 1.33, past the second.
    window(720, 1280);
    watch(50);
    EXPECT_EQ(turns, 0) << "the table turned before the window's shape held a second";
    watch(30);
    // Exactly 1 also means that the plate takes its new size in a single step; a size that slid
    // there over several frames would be counted on each of them.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(plate->sizeDelta(), kPortrait.panelSize);
    // The deck keeps a card size for each orientation, and the turn has to switch it along with
    // the plates, or the cards would keep the size of the old layout.
    EXPECT_EQ(spades->deck->CardSize, spades->deck->verticalOrientationCardsSize);

    window(1280, 720);
    // The way back needs the same hold, and 80 frames cover it in one go. The counter still
    // includes the first turn, so 2 means one more.
    watch(80);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(plate->sizeDelta(), kLandscape.panelSize);
    EXPECT_EQ(spades->deck->CardSize, spades->deck->horizontallOrientationCardsSize);
    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
}

}  // namespace
}  // namespace scenes
