#include "app/autoplay_tapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/card.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "engine/team_score.h"
#include "engine/testing_data_folder.h"
#include "foundation/simple_dialog.h"
#include "foundation/singleton_base.h"
#include "menus/modification_item_view.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "scenes/table_scene.h"
#include "table/features/tutorial_manager.h"
#include "table/features/tutorial_views.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/table_ui_builder.h"
#include "table/ui_manager.h"

namespace app {
namespace {

using namespace table;

constexpr const char* kScene = "TapperTable";

// The table scene with its interface, as the program builds it.
void BuildTableWithInterface() {
    scenes::BuildTableScene();
    // An interface already present, even an inactive one, is kept, so the table never gets a
    // second one from here.
    if (platform::FindObjectOfType<UIManager>(true) != nullptr) return;
    // Stays null when no plate belongs to our side; with several, the last one found is used.
    engine::TeamScore* us = nullptr;
    for (engine::TeamScore* plate : platform::FindObjectsOfType<engine::TeamScore>(true))
        if (plate->sideType == engine::Team::SideType::Us) us = plate;
    BuildTableUi(nullptr, us);
}

class AutoplayTapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        platform::Input::Reset();
        platform::Random::Seed(7);
        engine::Spades::isReloaded = false;
        platform::Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
        if (!platform::SceneManager::IsRegistered(kScene))
            platform::SceneManager::Register(kScene, &BuildTableWithInterface);
        pump.Install();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        subs.clear();
        engine::Spades::cheeringEvent = nullptr;
        foundation::SingletonBase::ResetFlags();
    }

    void Load() {
        platform::SceneManager::LoadScene(kScene);
        tapper = AutoplayTapper::Install(&pump);
        // One frame runs before the human is looked up and the recorders are attached, so events
        // raised during the load or this frame are not recorded.
        platform::Engine::Instance().RunFrame();
        human = dynamic_cast<engine::Human*>(engine::SpadesManagerHelper::Existing()->Human());
        ASSERT_NE(human, nullptr);
        subs.push_back(
            human->clickedCard.Subscribe([this](engine::Card* c) { tapped.push_back(c); }));
        subs.push_back(
            human->onSelectedCard.Subscribe([this](engine::CardData d) { played.push_back(d); }));
        subs.push_back(engine::Human::selectBidSizeEvent.Subscribe(
            [this](engine::Human*, engine::Human::BidSizeContinuation) { ++bidRequests; }));
    }

    // The condition is checked before each frame and once more after the last, so success on the
    // final frame still counts. Limits are in frames: 60 * 60 allows 3600 of them.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            platform::Engine::Instance().RunFrame();
        }
        return done();
    }

    engine::TestingDataFolder folder;
    // The tapper gets this pump and no announce function, so its taps go through InjectTap and not
    // straight to the widgets.
    platform::InputPump pump;
    AutoplayTapper* tapper = nullptr;
    engine::Human* human = nullptr;
    std::vector<platform::Subscription> subs;
    // Plain pointers to cards in the scene, to be read only while that table is up; played holds
    // card data instead.
    std::vector<engine::Card*> tapped;
    std::vector<engine::CardData> played;
    int bidRequests = 0;
};

TEST_F(AutoplayTapperTest, BidsByTappingTheHintAndPlay) {
    // Marks the tutorial as done before the scene loads, so the first bid request is answered in
    // the bid panel and not in the tutorial's dialog.
    platform::PlayerPrefs::SetInt(TutorialManager::tutorialDealFinishedPPKey, 1);
    Load();
    ASSERT_TRUE(RunUntil([&] { return bidRequests == 1; }, 60 * 60));
    auto* bidPanel = platform::FindObjectOfType<SetBidPanelControllerUI>(true);
    ASSERT_NE(bidPanel, nullptr);
    // Nobody but the tapper acts: only its taps on the panel answer the request.
    ASSERT_TRUE(RunUntil([&] { return bidPanel->HasAnswered(); }, 60 * 10));
    // Each tap that reaches a widget is counted, so exactly 2 also rules out a stray tap on
    // something else before the bid.
    EXPECT_EQ(tapper->tapsReached(), 2);  // Hint, then Play
    EXPECT_EQ(human->Container()->PlayerBid, human->FindBestBidSize());
}

// With and without the confirmation step: the card, then the play area when it is offered.
class AutoplayCardTest : public AutoplayTapperTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoplayCardTest, PlaysTheHintedCardByTaps) {
    platform::PlayerPrefs::SetInt(TutorialManager::tutorialDealFinishedPPKey, 1);
    Load();
    engine::SpadesSettings* options = engine::GameplaySettingsManager::LiveGameSettings();
    ASSERT_NE(options, nullptr);
    options->EnableConfirmCardSelection(GetParam());
    int areaTaps = 0;
    subs.push_back(human->playPoint->clicked.Subscribe([&] { ++areaTaps; }));
    ASSERT_TRUE(RunUntil([&] { return !played.empty(); }, 60 * 180));
    // The card that went to the table is the one South tapped last.
    ASSERT_FALSE(tapped.empty());
    // Suit and rank are compared because the played event carries card data, not the card object.
    // Taps on the play area go to areaTaps, so the last entry in tapped is still the card itself.
    EXPECT_EQ(tapped.back()->GetData().Suit, played.front().Suit);
    EXPECT_EQ(tapped.back()->GetData().Rank, played.front().Rank);
    // The run stops at the first card played: without confirmation the card tap alone plays it (0
    // area taps), with it one area tap follows.
    EXPECT_EQ(areaTaps, GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Confirmation, AutoplayCardTest, ::testing::Bool());

// The tutorial hand and a whole game, every request answered through its panel by a tap:
// the end-of-hand dialogs, the result dialog's play again and the next game's first bid.
TEST_F(AutoplayTapperTest, PlaysTheTutorialAndAWholeGameThroughThePanels) {
    int gamesStarted = 0;
    // Subscribed before Load, unlike the fixture's recorders, so that a game starting during the
    // load is counted.
    subs.push_back(engine::Spades::gameStartedEvent.Subscribe([&] { ++gamesStarted; }));
    Load();
    const int finished = engine::Spades::FinishedGames();
    // The finished count is static, so it is measured from a baseline. The tutorial hand and the
    // whole game make two finishes, and play again makes the third start.
    ASSERT_TRUE(RunUntil(
        [&] { return engine::Spades::FinishedGames() >= finished + 2 && gamesStarted == 3; },
        60 * 60 * 90));
    // Taken once the third game has started, so the next rise is a new request.
    const int bids = bidRequests;
    ASSERT_TRUE(RunUntil([&] { return bidRequests > bids; }, 60 * 60));
    auto* bidPanel = platform::FindObjectOfType<SetBidPanelControllerUI>(true);
    ASSERT_NE(bidPanel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bidPanel->HasAnswered(); }, 60 * 30));
    EXPECT_GT(tapper->tapsSent(), 0);
    // A tap counts as sent when chosen and as reached only on delivery, so equality means none was
    // lost, covered or still under way.
    EXPECT_EQ(tapper->tapsReached(), tapper->tapsSent());
}

TEST_F(AutoplayTapperTest, TutorialBidIsTappedInItsDialog) {
    Load();
    ASSERT_TRUE(RunUntil([&] { return bidRequests == 1; }, 60 * 60));
    auto* dialog = platform::FindObjectOfType<foundation::SimpleDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return tapper->lastTarget() == "BidButton"; }, 60 * 10));
    // lastTarget is set when the tap is sent, before it arrives, so the bid itself needs its own
    // wait.
    ASSERT_TRUE(RunUntil([&] { return human->Container()->PlayerBid == 4; }, 60 * 10));
}

// A dialog made while the game runs is answered as soon as it has settled, however long the
// tapper has been watching the table before it came.
TEST_F(AutoplayTapperTest, AnswersADialogMadeAfterItStartedWatching) {
    platform::PlayerPrefs::SetInt(TutorialManager::tutorialDealFinishedPPKey, 1);
    Load();
    ASSERT_TRUE(RunUntil([&] { return bidRequests == 1; }, 60 * 60));
    auto* canvas = platform::FindObjectOfType<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    foundation::SimpleDialog* dialog = TutorialViews::CreateBidDialog(canvas->gameObject());
    // Over the bid panel, which waits for South.
    auto* layer = dialog->gameObject()->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(1000);
    bool answered = false;
    dialog->SubscribeOnAction([&answered] { answered = true; });
    dialog->gameObject()->SetActive(true);
    dialog->Show();
    EXPECT_TRUE(RunUntil([&] { return answered; }, 3 * AutoplayTapper::kSettleFrames));
}

// What the explorer may tap is whatever a tap there would reach: on the customization screen,
// every tab, the cells of the grid shown and the close button, and nothing of the table it covers.
TEST_F(AutoplayTapperTest, ExplorerReachesEveryTabAndTheGridCellsOfTheCustomizationScreen) {
    platform::PlayerPrefs::SetInt(TutorialManager::tutorialDealFinishedPPKey, 1);
    Load();
    auto* hub = platform::FindObjectOfType<UIManager>();
    ASSERT_NE(hub, nullptr);
    hub->ShowCustomizationPanel();
    RunUntil([] { return false; }, 60);  // shown and settled
    const std::vector<platform::GameObject*> widgets = AutoplayTapper::TappableNow();
    auto onScreen = [](const platform::GameObject* o) {
        for (; o != nullptr; o = o->parent())
            if (o->name() == "CustomizationPanel") return true;
        return false;
    };
    auto found = [&](const std::string& name) {
        return std::any_of(widgets.begin(), widgets.end(), [&](const platform::GameObject* w) {
            return w->name() == name && onScreen(w);
        });
    };
    for (const char* name :
         {"TableToggle", "CardFrontToggle", "CardBackToggle", "MusicToggle", "CloseButton"})
        EXPECT_TRUE(found(name)) << name;
    EXPECT_GT(std::count_if(widgets.begin(), widgets.end(),
                            [](platform::GameObject* w) {
                                return w->GetComponent<menus::ModificationItemView>() != nullptr;
                            }),
              0)
        << "no grid cell";
    EXPECT_TRUE(std::all_of(widgets.begin(), widgets.end(), onScreen)) << "the table is covered";
}

// The explorer draws from this list by position, so widgets of one path come in their place in
// the scene, whatever order a search finds them in (here the one made last stands first).
TEST(ExplorerWidgets, WidgetsOfOnePathComeInTheirPlaceInTheScene) {
    platform::Engine::Instance().Reset();
    platform::EventSystem::Reset();
    platform::Canvas::SetScreenSize(glm::vec2(1000.0f, 1000.0f));
    platform::GameObject* canvas = platform::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<platform::Canvas>();
    auto twin = [canvas](float x) {
        platform::GameObject* o = platform::GameObject::Create("Twin", canvas, true);
        platform::RectTransform* rt = o->rectTransform();
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt->SetSizeDelta(glm::vec2(100.0f));
        rt->SetAnchoredPosition(glm::vec2(x, 500.0f));
        o->AddComponent<platform::Image>();
        o->AddComponent<platform::Button>();
        return o;
    };
    platform::GameObject* madeFirst = twin(200.0f);
    platform::GameObject* madeLast = twin(600.0f);
    madeLast->SetSiblingIndex(0);
    EXPECT_EQ(AutoplayTapper::TappableNow(),
              (std::vector<platform::GameObject*>{madeLast, madeFirst}));
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace app
