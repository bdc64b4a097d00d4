// Every screen and dialog a player can reach, at the window sizes the game is played in, with
// the longest names a player may type, checked as a player would look at them (see
// layout_audit.h). The game runs in this process as `spades --headless --autoplay` would, so
// the widgets themselves can be measured; the autopilot plays on between the visits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/autoplay_tapper.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "engine/spades.h"
#include "foundation/device_orientation_handler.h"
#include "foundation/singleton_base.h"
#include "menus/avatar_controller.h"
#include "menus/customization_panel_controller_ui.h"
#include "menus/icon_avatar.h"
#include "menus/rules_panel.h"
#include "menus/statistics_panel.h"
#include "platform/ads_sdk.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input_pump.h"
#include "platform/input/screen.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/save_status.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"
#include "services/ad_mob_manager.h"
#include "services/ads_provider.h"
#include "services/interstitial_ad_service.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/features/ad_offer_kit.h"
#include "table/features/power_hand_storage.h"
#include "table/features/reward_bid_button.h"
#include "table/features/reward_bid_button_ui_controller.h"
#include "table/features/root_change_hand_button.h"
#include "table/features/root_power_hand_button.h"
#include "table/features/save_nil_panel_view.h"
#include "table/played_card_panel_controller.h"
#include "table/save_failure_notice.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/ui_manager.h"
#include "table/ui_manager_interfaces.h"
#include "table/win_lose_panel_controller_ui.h"
#include "tests/layout_audit.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;

struct WindowSize {
    int width;
    int height;
};

std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A name as long as the rename dialog accepts, with wide letters.
constexpr const char* kLongName = "Wilhelmus";

// The longest names the rename dialog accepts, on every seat.
void WriteLongNames(const fs::path& data) {
    nlohmann::json names = nlohmann::json::object();
    for (const char* seat : {"South", "West", "North", "East"})
        names[std::string(seat) + "_name"] = kLongName;
    ASSERT_TRUE(SetPrefs(data, names));
}

// One launch of the game in this process, headless on the virtual clock, autoplayed.
class InProcessGame {
public:
    InProcessGame(const fs::path& data, WindowSize size) {
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        platform::DataFolder::Set(data.string());
        platform::Random::Seed(3);
        platform::Clocks::SetMonotonic(std::make_unique<platform::VirtualMonotonicClock>());
        platform::Clocks::SetCalendar(
            std::make_unique<platform::VirtualCalendarClock>(std::chrono::system_clock::now()));
        platform::Screen::SetSize(size.width, size.height);
        platform::Canvas::SetScreenSize(glm::vec2(size.width, size.height));
        renderer_ = platform::Renderer::CreateHeadless(size.width, size.height);
        input_ = std::make_unique<platform::InputPump>(nullptr);
        input_->Install();
        scenes::RegisterScenes(scenes::MakeShellServices());
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        session_ = std::make_unique<app::GameSession>(options, input_.get());
        started_ = scenes::LoadFirstScene();
    }
    ~InProcessGame() {
        platform::Engine::Instance().Pause(true);
        platform::Engine::Instance().Quit();
        platform::PlayerPrefs::Save();
        session_.reset();
        input_.reset();
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        renderer_.reset();
    }

    bool started() const { return started_; }

    // The window resized as a player drags its corner: a new frame of the new size, which
    // tells the screen and the canvases.
    void Resize(WindowSize size) {
        renderer_ = platform::Renderer::CreateHeadless(size.width, size.height);
    }
    platform::Renderer& renderer() { return *renderer_; }

    void Frame() { platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep); }

    // The autopilot stops tapping while the test shows screens of its own.
    static void Autopilot(bool on) {
        if (auto* tapper = platform::FindObjectOfType<app::AutoplayTapper>(true))
            tapper->gameObject()->SetActive(on);
    }

private:
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<platform::InputPump> input_;
    std::unique_ptr<app::GameSession> session_;
    bool started_ = false;
};

// Runs the game and audits the screen every few frames. Something moving is not a fault: a
// fault counts once the same fault is seen at two audits in a row.
class Walk {
public:
    explicit Walk(InProcessGame& game) : game_(game) {}

    static constexpr int kAuditGap = 10;

    void Frames(int count, const std::string& stage) {
        for (int i = 0; i < count; ++i) {
            game_.Frame();
            if (++frame_ % kAuditGap == 0) Audit(stage);
        }
    }
    // Runs frames unchecked: what shows while the game waits on purpose (a turned window, before
    // the table follows it) is not a fault. Faults seen before do not pair with later ones.
    void Unchecked(int count) {
        for (int i = 0; i < count; ++i) {
            game_.Frame();
            ++frame_;
        }
        last_.clear();
    }
    // Runs until `done` holds (tested every frame) or `limit` frames have passed.
    bool Until(const std::function<bool()>& done, int limit, const std::string& stage) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1, stage);
        }
        return done();
    }
    // Shows a screen the autopilot would not open, lets it settle, audits it and closes it.
    void Visit(const std::string& stage, const std::function<void()>& open,
               const std::function<void()>& close, int settleFrames = 60) {
        InProcessGame::Autopilot(false);
        open();
        Frames(settleFrames, stage);
        Reached(stage);
        if (close) close();
        Frames(40, stage + " (closing)");
        InProcessGame::Autopilot(true);
    }
    // Marks a screen as seen; with SPADES_KEEP_SCREENSHOTS=DIR its picture is kept there.
    void Reached(const std::string& stage) {
        visited_.insert(stage);
        if (const char* keep = std::getenv("SPADES_KEEP_SCREENSHOTS")) {
            const glm::ivec2 size = game_.renderer().OutputSize();
            std::string file = std::to_string(size.x) + "x" + std::to_string(size.y) + " " + stage;
            std::replace_if(
                file.begin(), file.end(), [](char c) { return !std::isalnum(c); }, '_');
            game_.renderer().Invalidate();
            game_.renderer().Draw();
            game_.renderer().SaveScreenshot((fs::path(keep) / (file + ".png")).string());
        }
    }

    const std::set<std::string>& visited() const { return visited_; }
    std::vector<std::string> Faults() const {
        std::vector<std::string> out;
        for (const auto& [fault, stage] : confirmed_)
            out.push_back(stage + ": " + fault);
        return out;
    }

private:
    void Audit(const std::string& stage) {
        const LayoutFaults now = AuditLayout(game_.renderer());
        std::set<std::string> seen(now.begin(), now.end());
        for (const std::string& fault : seen)
            if (last_.count(fault) != 0 && confirmed_.count(fault) == 0) confirmed_[fault] = stage;
        last_ = std::move(seen);
    }

    InProcessGame& game_;
    long long frame_ = 0;
    std::set<std::string> last_;
    std::map<std::string, std::string> confirmed_;
    std::set<std::string> visited_;
};

// Frames a turned window takes to be followed: its new shape has held for the orientation
// handler's settle time, with a little to spare.
constexpr double kTurnSettleFrames =
    foundation::DeviceOrientationHandler::DELAY_IN_SECONDS / platform::Time::kHeadlessStep + 10;

engine::Spades* Table() {
    return platform::FindObjectOfType<engine::Spades>();
}
table::UIManager* Hub() {
    return platform::FindObjectOfType<table::UIManager>();
}

bool Showing(const std::string& name) {
    GameObject* o = platform::EventSystem::FindByName(name);
    return o != nullptr && o->activeInHierarchy();
}

void Report(const Walk& walk) {
    const std::vector<std::string> faults = walk.Faults();
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << all;
}

class LayoutCheck : public ::testing::TestWithParam<WindowSize> {};

// The first launch: the team intro and the tutorial hand with its tips.
TEST_P(LayoutCheck, TutorialHand) {
    TempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    WriteLongNames(data);
    InProcessGame game(data, GetParam());
    ASSERT_TRUE(game.started());
    Walk walk(game);
    const bool tip = walk.Until([] { return Showing("TutorialMessage"); }, 6000, "tutorial hand");
    EXPECT_TRUE(tip) << "no tutorial tip showed";
    walk.Frames(30, "tutorial tip");
    walk.Reached("tutorial tip");
    const bool finished =
        walk.Until([] { return engine::Spades::FinishedGames() >= 1; }, 9000, "tutorial hand");
    EXPECT_TRUE(finished);
    Report(walk);
}

engine::Human* South() {
    engine::Spades* spades = Table();
    return spades != nullptr ? dynamic_cast<engine::Human*>(spades->players[0]) : nullptr;
}

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Tap(const std::string& name) {
    GameObject* o = platform::EventSystem::FindByName(name);
    if (o == nullptr) {
        ADD_FAILURE() << "nothing named " << name << " to tap";
        return;
    }
    platform::EventSystem::Tap(o);
}

// The rename dialog for `seat`, holding the longest name it accepts.
void OpenRenameDialog(table::UIManager* hub, engine::PlayerPosition seat) {
    engine::EditNameEventArgs args;
    args.PlayerPosition = seat;
    args.CurrentName = kLongName;
    hub->OnEditName(nullptr, args);
}

// The rename dialog with more typed than its field holds: the field keeps it inside.
void VisitLongTyping(Walk& walk, table::UIManager* hub) {
    walk.Visit(
        "rename dialog, long typing",
        [hub] {
            OpenRenameDialog(hub, engine::PlayerPosition::East);
            for (int i = 0; i < 30; ++i)
                platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
            platform::InputField* field = platform::InputField::Focused();
            ASSERT_NE(field, nullptr) << "the rename dialog does not take typing";
            field->TypeText(" Maximilian of Orange-Nassau");
        },
        [hub] { SetShown(hub->changePlayerNamePanelController->gameObject(), false); });
}

// The avatar picker, then Customize as the settings open it: the one grid on screen is its
// tab's, and a tap on another tab reaches the tab.
void VisitAvatarPickerThenCustomize(Walk& walk, table::UIManager* hub) {
    auto* avatars = platform::FindObjectOfType<menus::AvatarController>(true);
    ASSERT_NE(avatars, nullptr);
    menus::IconAvatar* icon = nullptr;
    for (const auto& ref : avatars->avatars)
        if (ref.Get() != nullptr && ref->isClick && icon == nullptr) icon = ref.Get();
    ASSERT_NE(icon, nullptr) << "no avatar opens the picker";
    auto* panel = avatars->customizationPanelController.Get();
    ASSERT_NE(panel, nullptr);
    walk.Visit(
        "avatar picker", [avatars, icon] { avatars->Click(icon); }, [panel] { panel->Hide(); });
    walk.Visit(
        "customization after the avatar picker",
        [hub] {
            hub->ShowCustomizationPanel();
            platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
        },
        [hub, panel] {
            Tap("CardFrontToggle");
            EXPECT_EQ(panel->current(), panel->cardFrontPanel.Get())
                << "a tap on the Cards tab does not show the card faces";
            EXPECT_FALSE(panel->avatarPanel->gameObject()->activeInHierarchy());
            hub->HideCustomizationPanel();
        });
}

// A save that fails while the table plays: the strip that tells it hides no plate, no card
// and no control, for the seconds it stays up.
void VisitSaveFailure(Walk& walk, const std::string& where = "") {
    auto* notice = platform::FindObjectOfType<table::SaveFailureNotice>(true);
    ASSERT_NE(notice, nullptr);
    walk.Visit(
        "save failure strip" + where,
        [notice] {
            platform::SaveStatus::Reset();
            platform::SaveStatus::ReportFailure("the disk is full");
            EXPECT_TRUE(notice->strip->activeInHierarchy()) << "no strip tells the failure";
        },
        [notice] { SetShown(notice->strip.Get(), false); });
}

// The played-cards list opened while the table plays: it stays clear of the seats' plates and
// cards it is drawn beside.
void VisitPlayedCards(Walk& walk, const std::string& where = "") {
    auto* played = platform::FindObjectOfType<table::PlayedCardPanelController>(true);
    ASSERT_NE(played, nullptr);
    walk.Visit(
        "played-cards panel" + where, [played] { played->ShowPanel(true); },
        [played] { played->ShowPanel(false); });
}

// The window turned from its shape to the other one (a standard size of that shape) and back
// to `size`: the table follows each turn once the window has held its new shape for a second,
// and is checked then; `inEach` looks at more in each shape.
void TurnWindow(Walk& walk, InProcessGame& game, WindowSize size, const std::string& what,
                const std::function<void(const std::string& stage)>& inEach = nullptr) {
    const bool wide = size.width >= size.height;
    const WindowSize turned = wide ? WindowSize{720, 1280} : WindowSize{1280, 720};
    for (const auto& [to, stage] : {std::pair{turned, what + "window turned"},
                                    std::pair{size, what + "window turned back"}}) {
        InProcessGame::Autopilot(false);
        game.Resize(to);
        walk.Unchecked(static_cast<int>(kTurnSettleFrames));
        walk.Frames(60, stage);
        walk.Reached(stage);
        InProcessGame::Autopilot(true);
        if (inEach) inEach(stage);
    }
}

// A later launch: the rate request, the team intro, a whole hand with its dialogs, and between
// South's turns every screen a player can open from the table.
TEST_P(LayoutCheck, GameAndScreens) {
    TempFolder folder;
    const fs::path data = folder / "data";
    // The tutorial hand, played by the program itself, makes this the second launch.
    const RunResult tutorial = RunHeadless(3, data, folder / "tutorial.log", {"--games", "1"});
    ASSERT_EQ(tutorial.exitCode, 0) << tutorial.err;
    WriteLongNames(data);
    InProcessGame game(data, GetParam());
    ASSERT_TRUE(game.started());
    Walk walk(game);

    // The rate dialog waits for the team intro.
    ASSERT_TRUE(walk.Until([] { return Table() != nullptr; }, 600, "start"));
    walk.Frames(100, "team intro");
    walk.Reached("team intro");
    ASSERT_TRUE(walk.Until(
        [] {
            const bool rate = Showing("RatePanel");
            const engine::GameStates state = Table()->FsmState();
            const bool intro =
                state == engine::GameStates::Init || state == engine::GameStates::Prepare;
            if (rate) {
                EXPECT_FALSE(intro) << "the rate dialog shows over the team intro";
            }
            return rate;
        },
        1200, "team intro"));
    walk.Reached("rate dialog");
    ASSERT_TRUE(walk.Until([] { return !Showing("RatePanel"); }, 600, "rate dialog"));

    // South's bid, then South's first card: the table waits while the screens are looked at.
    ASSERT_TRUE(walk.Until(
        [] {
            return Hub()->bidPanelController.Get() != nullptr &&
                   Hub()->bidPanelController->gameObject()->activeInHierarchy();
        },
        2400, "deal"));
    walk.Frames(40, "bid panel");
    walk.Reached("bid panel");
    // Turned while South bids: the panel stays up and the hand stays readable in each shape.
    TurnWindow(walk, game, GetParam(), "bid panel, ");

    // The bid panel's offers: the power hand while it may be used, the change hand once it is
    // over, and the rewarded test ad a tap on the offer brings up.
    auto* power = platform::FindObjectOfType<table::RootPowerHandButton>(true);
    auto* change = platform::FindObjectOfType<table::RootChangeHandButton>(true);
    ASSERT_NE(power, nullptr);
    ASSERT_NE(change, nullptr);
    walk.Visit(
        "power-hand offer",
        [power, change] {
            change->Hide();
            // No cooldown: the offer is up whatever the uses before.
            const int interval = table::PowerHandStorage::TimerInterval;
            table::PowerHandStorage::TimerInterval = 0;
            EXPECT_TRUE(power->TryInit([] {}));
            table::PowerHandStorage::TimerInterval = interval;
        },
        nullptr);
    walk.Visit(
        "change-hand offer",
        [power, change] {
            power->Deinit();
            change->TryInit();
            EXPECT_TRUE(change->IsShown());
        },
        nullptr);
    ASSERT_TRUE(walk.Until([] { return services::AdsProvider::IsRewardedReady(); }, 600,
                           "change-hand offer"));
    walk.Visit(
        "rewarded ad",
        [change] { platform::EventSystem::Tap(change->adsChangeButton->gameObject()); },
        [] {
            EXPECT_TRUE(Showing("AdOverlay")) << "no rewarded ad showed";
            Tap("AdCloseButton");
        },
        // Past the countdown, when the close button works.
        static_cast<int>(platform::FullScreenAd::kRewardedCountdown * 60) + 30);
    EXPECT_EQ(platform::AdsSdk::ShowingAd(), nullptr) << "the rewarded ad did not close";
    ASSERT_TRUE(walk.Until([] { return !table::IsHandRedealRunning(); }, 1200, "change hand"));
    ASSERT_TRUE(walk.Until([] { return South()->IsSelectingAllowed; }, 2400, "table"));
    walk.Frames(30, "South's turn");
    walk.Reached("table in play");

    table::UIManager* hub = Hub();
    EXPECT_TRUE(Showing("TestBanner")) << "the banner does not show over the table";
    walk.Visit(
        "score drop-down", [] { Tap("DropDownToggle"); }, [] { Tap("DropDownToggle"); });
    walk.Visit(
        "interstitial ad",
        [] {
            auto* ads = dynamic_cast<services::AdMobManager*>(
                services::AdsProvider::Instance()->currentAdsManager());
            ASSERT_TRUE(ads != nullptr && ads->interstitialService() != nullptr);
            // However soon after the last one.
            services::InterstitialAdService* service = ads->interstitialService();
            const int delay = service->interDelay();
            service->SetInterDelay(0);
            ads->ShowInterstitialAd("round_ended", {});
            service->SetInterDelay(delay);
        },
        [] {
            EXPECT_TRUE(Showing("AdOverlay")) << "no interstitial showed";
            Tap("AdCloseButton");
        },
        // Past the delay before the close button works.
        static_cast<int>(platform::FullScreenAd::kInterstitialCloseDelay * 60) + 30);
    EXPECT_EQ(platform::AdsSdk::ShowingAd(), nullptr) << "the interstitial did not close";
    walk.Visit(
        "blind-nil question",
        [hub] { hub->ShowSelectBidTypePanel(South(), [](engine::BidType) {}); },
        [hub] { SetShown(hub->bidTypeSelectionPanelController->gameObject(), false); });
    walk.Visit(
        "settings and names panel", [hub] { hub->ShowSettingsPanel(); },
        [hub] { hub->HideSettingsPanel(); });
    walk.Visit(
        "rename dialog", [hub] { OpenRenameDialog(hub, engine::PlayerPosition::West); },
        [hub] { SetShown(hub->changePlayerNamePanelController->gameObject(), false); });
    walk.Visit(
        "statistics",
        [] {
            SetShown(platform::FindObjectOfType<menus::StatisticsPanel>(true)->gameObject(), true);
        },
        [] {
            SetShown(platform::FindObjectOfType<menus::StatisticsPanel>(true)->gameObject(), false);
        });
    walk.Visit(
        "rules",
        [] { SetShown(platform::FindObjectOfType<menus::RulesPanel>(true)->gameObject(), true); },
        [] { SetShown(platform::FindObjectOfType<menus::RulesPanel>(true)->gameObject(), false); });
    for (const char* tab : {"TableToggle", "CardFrontToggle", "CardBackToggle", "MusicToggle"}) {
        walk.Visit(
            std::string("customization ") + tab,
            [hub, tab] {
                hub->ShowCustomizationPanel();
                platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
                Tap(tab);
            },
            [hub] { hub->HideCustomizationPanel(); });
    }
    VisitLongTyping(walk, hub);
    VisitAvatarPickerThenCustomize(walk, hub);
    VisitSaveFailure(walk);
    VisitPlayedCards(walk);
    walk.Visit(
        "save-nil offer",
        [] {
            if (auto* offer = platform::FindObjectOfType<table::SaveNilPanelView>(true)) {
                offer->gameObject()->SetActive(true);
                offer->Show();
            }
        },
        [] {
            if (auto* offer = platform::FindObjectOfType<table::SaveNilPanelView>(true))
                offer->Hide();
        });
    walk.Visit(
        "quit panel", [hub] { hub->ShowQuitPanel(); },
        [hub] { SetShown(hub->quitPanel.Get(), false); });
    walk.Visit(
        "score sheet", [hub] { hub->ShowScoresPanel(); }, nullptr);
    walk.Visit(
        "score sheet, earlier page",
        [hub] {
            if (auto* prev = hub->scoresPanelController->prevButton.Get())
                platform::EventSystem::Tap(prev->gameObject());
        },
        [hub] { hub->HideScoresPanel(); });
    for (const bool win : {true, false}) {
        walk.Visit(
            win ? "win dialog" : "lose dialog",
            [hub, win] {
                engine::Spades::Data* record = &Table()->GetData();
                if (win)
                    hub->OnGameWin(record, [] {});
                else
                    hub->OnGameLose(record, [] {});
            },
            [hub] { SetShown(hub->winLosePanelControll->gameObject(), false); }, 300);
    }

    // The window shrunk to the smallest size the game allows while the hand is played, and
    // grown back: everything that depends on the size is laid out again.
    const WindowSize size = GetParam();
    walk.Visit(
        "window shrunk",
        [&game] {
            game.Resize({platform::Screen::kMinimumWidth, platform::Screen::kMinimumHeight});
        },
        [&game, size] { game.Resize(size); });
    walk.Frames(30, "window grown back");
    walk.Reached("window grown back");

    // The window turned to the other shape while the hand is played, and back, with the
    // played-cards list and the save-failure strip opened in each shape.
    TurnWindow(walk, game, size, "", [&walk](const std::string& stage) {
        VisitPlayedCards(walk, ", " + stage);
        VisitSaveFailure(walk, ", " + stage);
    });

    // Near the end of the hand, on South's turn with two cards left, the reward-bid offer.
    ASSERT_TRUE(walk.Until(
        [] {
            engine::Human* south = South();
            return south->IsSelectingAllowed && south->Hand()->Cards.size() <= 2;
        },
        20000, "hand in play"));
    auto* reward = platform::FindObjectOfType<table::RewardBidButton>(true);
    ASSERT_NE(reward, nullptr);
    walk.Visit(
        "reward-bid offer",
        [reward] {
            reward->uiController->UpdateBidText(3);
            reward->ShowRewardContent();
        },
        [reward] { reward->HideRewardContent(); });

    // The rest of the hand as the autopilot plays it, and the end-of-hand dialog, short and
    // then expanded.
    auto* endHand = hub->endHandPanelControll.Get();
    ASSERT_NE(endHand, nullptr);
    ASSERT_TRUE(walk.Until([endHand] { return endHand->gameObject()->activeInHierarchy(); }, 20000,
                           "hand in play"));
    InProcessGame::Autopilot(false);
    walk.Frames(200, "end of hand");
    walk.Reached("end of hand");
    walk.Visit(
        "end of hand, expanded", [endHand] { endHand->OnExpandButton(); }, nullptr);

    for (const char* stage :
         {"rate dialog", "bid panel", "bid panel, window turned back", "power-hand offer",
          "change-hand offer", "rewarded ad", "table in play", "score drop-down", "interstitial ad",
          "window shrunk", "window grown back", "window turned", "window turned back",
          "reward-bid offer", "end of hand"})
        EXPECT_EQ(walk.visited().count(stage), 1u) << stage << " was not reached";
    Report(walk);
}

// The sizes desktop players have, portrait windows and the smallest window the game allows.
std::vector<WindowSize> StandardSizes() {
    return {{1280, 720},
            {1024, 768},
            {1920, 1080},
            {720, 1280},
            {1366, 768},
            {1536, 864},
            {2560, 1440},
            {3440, 1440},
            {800, 600},
            {600, 1000},
            {platform::Screen::kMinimumWidth, platform::Screen::kMinimumHeight}};
}

// The sizes named in SPADES_LAYOUT_SIZES ("1600x900,1360x768"), to try one without a change
// here; what does not read as WxH goes to `bad`.
std::vector<WindowSize> ExtraSizes(std::vector<std::string>* bad = nullptr) {
    const char* extra = std::getenv("SPADES_LAYOUT_SIZES");
    std::string list = extra != nullptr ? extra : "";
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream words(list);
    std::vector<WindowSize> sizes;
    for (std::string word; words >> word;) {
        WindowSize size{0, 0};
        char x = 0;
        std::istringstream in(word);
        if (in >> size.width >> x >> size.height && x == 'x' && size.width > 0 && size.height > 0 &&
            in.peek() == EOF)
            sizes.push_back(size);
        else if (bad != nullptr)
            bad->push_back(word);
    }
    return sizes;
}

std::vector<WindowSize> SizesToCheck() {
    std::vector<WindowSize> sizes = StandardSizes();
    for (const WindowSize& extra : ExtraSizes()) {
        const bool known = std::any_of(sizes.begin(), sizes.end(), [&](const WindowSize& s) {
            return s.width == extra.width && s.height == extra.height;
        });
        if (!known) sizes.push_back(extra);
    }
    return sizes;
}

TEST(LayoutSizes, ExtraSizesReadAsWidthByHeight) {
    std::vector<std::string> bad;
    ExtraSizes(&bad);
    for (const std::string& word : bad)
        ADD_FAILURE() << "SPADES_LAYOUT_SIZES names '" << word << "', not a size WxH";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutCheck, ::testing::ValuesIn(SizesToCheck()), SizeName);

}  // namespace
}  // namespace tests
