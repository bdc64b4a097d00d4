#include "app/autoplay_tapper.h"

#include <algorithm>

#include "engine/card.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/playing_card_area_handler.h"
#include "engine/round.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "foundation/back_key_closer.h"
#include "foundation/game_events_logger.h"
#include "foundation/session_logger.h"
#include "foundation/simple_dialog.h"
#include "platform/ads_sdk.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/live_list.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle.h"
#include "services/rate_controller.h"
#include "table/bid_button.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/end_hand_stats_expanded_controller_ui.h"
#include "table/end_hand_stats_shrink_controller_ui.h"
#include "table/quit_panel.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/settings_logic.h"
#include "table/win_lose_panel_controller_ui.h"

namespace app {

using table::BidButton;
using table::BidTypeSelectionPanelControllerUI;
using table::ChangePlayerNameControllerUI;
using table::EndHandPanelControllerUI;
using table::QuitPanel;
using table::ScoresPanelControllerUI;
using table::SetBidPanelControllerUI;
using table::WinLosePanelControllerUI;

namespace {

// A button a person could press now.
platform::GameObject* Pressable(platform::Button* button) {
    if (button == nullptr || !button->gameObject()->activeInHierarchy() ||
        !button->IsInteractable())
        return nullptr;
    return button->gameObject();
}

platform::GameObject* Pressable(const platform::WeakRef<platform::Button>& button) {
    return Pressable(button.Get());
}

// The active panels of a type, oldest first, from the panels' own list (a search of the world
// per choice would cost more than the rest of a frame).
template <class Panel>
std::vector<Panel*> PanelsOf() {
    std::vector<Panel*> live;
    for (Panel* panel : platform::LiveList<Panel>::All())
        if (!panel->IsBeingDestroyed() && panel->isActiveAndEnabled()) live.push_back(panel);
    return live;
}

// The first active panel of a type that is showing (not on its way out).
template <class Panel>
Panel* ShowingPanel() {
    for (Panel* panel : PanelsOf<Panel>())
        if (panel->IsActive()) return panel;
    return nullptr;
}

}  // namespace

AutoplayTapper* AutoplayTapper::Install(platform::InputPump* pump) {
    platform::GameObject* object = platform::GameObject::Create("AutoplayTapper");
    platform::Object::DontDestroyOnLoad(object);
    auto* tapper = object->AddComponent<AutoplayTapper>();
    tapper->pump = pump;
    return tapper;
}

void AutoplayTapper::Start() {
    if (explorePerHand_ <= 0) return;
    // Each hand, and each game a restart begins, has its own share of explorer taps.
    auto refill = [this] { exploreLeft_ = explorePerHand_; };
    handEvents_.push_back(engine::Spades::roundEndedEvent.Subscribe(refill));
    handEvents_.push_back(engine::Spades::gameStartedEvent.Subscribe(refill));
    // A rule change logs its event once, when the player confirms it.
    handEvents_.push_back(
        foundation::GameEventsLogger::OnEventLogged().Subscribe([this](const std::string& name) {
            if (name == table::SettingsLogic::kBlindNilEvent ||
                name == table::SettingsLogic::kMatchScoreEvent ||
                name == table::SettingsLogic::kSandbagEvent)
                ++ruleRestarts_;
        }));
}

void AutoplayTapper::Update() {
    if (announced_) {
        if (pump->pointerReleases() > releasesBefore_) {
            announced_ = false;
            ++tapsReached_;
        } else if (platform::Time::UnscaledNow() - announcedAt_ > kAnnouncedTapPatience) {
            announced_ = false;  // lost on the way: choose again
        } else {
            return;
        }
    }
    if (pending_) return;  // the last tap has not been delivered yet
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    // Its taps keep missing for a screen left open over the table: a person closes it.
    if (missedSince_ >= 0 &&
        platform::Time::FrameCount() - missedSince_ >= kCoveredPatienceFrames &&
        foundation::BackKeyCloser::Top() != nullptr) {
        missedSince_ = -1;
        PressBackKey(false);
        return;
    }
    if (ExploreStep()) return;
    // Choosing a target commits to it (the hint counts as pressed), so it is sent at once.
    if (platform::GameObject* target = ChooseTarget()) SendTap(target);
}

bool AutoplayTapper::Settled(const platform::Component* panel) {
    if (settlingPanel_.Get() != panel) {
        settlingPanel_ = const_cast<platform::Component*>(panel);
        settledFrames_ = 0;
        hintTapped_ = false;
        turnCard_ = nullptr;
        watchedFrames_ = 0;
    }
    ++settledFrames_;
    return settledFrames_ > kSettleFrames;
}

platform::GameObject* AutoplayTapper::ChooseTarget() {
    // An ad covers everything: a person waits for its close button and closes it.
    if (platform::FullScreenAd* ad = platform::AdsSdk::ShowingAd()) {
        platform::GameObject* overlay = ad->overlay();
        if (overlay == nullptr) return nullptr;
        for (platform::Button* button : overlay->GetComponentsInChildren<platform::Button>())
            if (button->gameObject()->name() == "AdCloseButton") return Pressable(button);
        return nullptr;
    }
    // Asked for a rating: not now.
    for (services::RateController* rate : PanelsOf<services::RateController>()) {
        platform::GameObject* panel = rate->_ratePanel.Get();
        if (panel == nullptr || !panel->activeInHierarchy()) continue;
        return Settled(rate) ? Pressable(rate->_notNowButton) : nullptr;
    }
    // A player who goes on keeps playing and leaves a rename as it was.
    for (QuitPanel* quit : PanelsOf<QuitPanel>())
        return Settled(quit) ? Pressable(quit->keepPlayingButton) : nullptr;
    if (auto* rename = ShowingPanel<ChangePlayerNameControllerUI>())
        return Settled(rename) ? Pressable(rename->cancelButton) : nullptr;
    for (foundation::SimpleDialog* dialog : PanelsOf<foundation::SimpleDialog>()) {
        if (!dialog->IsActive()) continue;
        return Settled(dialog) ? Pressable(dialog->okButton) : nullptr;
    }
    if (auto* bidType = ShowingPanel<BidTypeSelectionPanelControllerUI>())
        return Settled(bidType) ? BidTypeTarget(bidType) : nullptr;
    if (auto* bid = ShowingPanel<SetBidPanelControllerUI>()) {
        if (bid->HasAnswered()) return nullptr;
        return Settled(bid) ? BidPanelTarget(bid) : nullptr;
    }
    if (auto* result = ShowingPanel<WinLosePanelControllerUI>()) {
        if (!Settled(result)) return nullptr;
        EndHandPanelControllerUI* inner = result->endHandPanelControllerUI.Get();
        if (inner != nullptr && inner->IsIntroRunning()) {
            watchedFrames_ = 0;
            return nullptr;
        }
        // The coins fly after the intro; a person watches them before playing again.
        if (++watchedFrames_ < kResultWatchFrames) return nullptr;
        return Pressable(result->playAgainButton);
    }
    for (EndHandPanelControllerUI* end : PanelsOf<EndHandPanelControllerUI>()) {
        if (!end->IsActive() || !end->isEndRoundPanel) continue;
        if (!Settled(end) || end->IsIntroRunning()) return nullptr;
        if (auto* shrink = end->shrinkStatsPanel.Get())
            if (platform::GameObject* b = Pressable(shrink->continueButton)) return b;
        if (auto* expanded = end->expandedStatsPanel.Get())
            if (platform::GameObject* b = Pressable(expanded->continueButton)) return b;
        return nullptr;
    }
    if (auto* sheet = ShowingPanel<ScoresPanelControllerUI>())
        return Settled(sheet) ? Pressable(sheet->closeButton) : nullptr;
    return CardTarget();
}

platform::GameObject* AutoplayTapper::BidTypeTarget(
    BidTypeSelectionPanelControllerUI* panel) const {
    return Pressable(bidsBlindNil ? panel->blindNilButton : panel->seeCardsButton);
}

platform::GameObject* AutoplayTapper::BidPanelTarget(SetBidPanelControllerUI* panel) {
    // First the hint, as a person unsure of the hand would; then Play with its choice.
    if (!hintTapped_) {
        if (platform::GameObject* hint = Pressable(panel->hintButton)) {
            hintTapped_ = true;
            return hint;
        }
        hintTapped_ = true;
        // No hint on offer: pick the size the hint would have picked.
        engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
        engine::Player* south = helper != nullptr ? helper->Human() : nullptr;
        if (south != nullptr) {
            const int size = south->FindBestBidSize();
            for (auto& ref : panel->bidButtons) {
                BidButton* button = ref.Get();
                if (button != nullptr && button->BidSize() == size)
                    if (platform::GameObject* b = Pressable(button)) return b;
            }
        }
    }
    if (platform::GameObject* play = Pressable(panel->playButton)) return play;
    // A panel without Play answers with the bid button itself.
    for (auto& ref : panel->bidButtons) {
        BidButton* button = ref.Get();
        if (button != nullptr && button->BidSize() == panel->CachedBid)
            if (platform::GameObject* b = Pressable(button)) return b;
    }
    return nullptr;
}

platform::GameObject* AutoplayTapper::CardTarget() {
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
    auto* human = helper != nullptr ? dynamic_cast<engine::Human*>(helper->Human()) : nullptr;
    if (human == nullptr || !human->IsSelectingAllowed || human->isCardSumbitted) {
        settlingPanel_ = nullptr;
        return nullptr;
    }
    if (!Settled(human)) return nullptr;
    engine::Card* card = turnCard_.Get();
    const auto& legal = human->LegalCards();
    if (card == nullptr || std::find(legal.begin(), legal.end(), card) == legal.end()) {
        engine::Round* round = helper->CurrentRound();
        engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
        card = trick != nullptr
                   ? human->FindBestPlayingCard(trick->GetBook(), trick->IsSpadesBroken())
                   : nullptr;
        if (card == nullptr || std::find(legal.begin(), legal.end(), card) == legal.end())
            card = legal.empty() ? nullptr : legal.front();
        turnCard_ = card;
    }
    if (card == nullptr) return nullptr;
    // With confirmation on, the first tap raises the card and offers the play area; a tap
    // there plays it (a second tap on the card would lower it again).
    engine::PlayingCardAreaHandler* area = human->playPoint;
    if (human->selectedCard == card && area != nullptr && area->IsShown())
        return area->gameObject();
    return card->gameObject();
}

void AutoplayTapper::SendTap(platform::GameObject* target, bool ownMove) {
    ++tapsSent_;
    lastTarget_ = target->name();
    cooldown_ = kTapGapFrames;
    if (pump == nullptr) {
        TapDone(platform::EventSystem::Tap(target), ownMove);
        return;
    }
    if (announce) {
        glm::vec2 centre(0.0f);
        if (!platform::EventSystem::ScreenCenter(target, centre)) return;
        announced_ = true;
        announcedAt_ = platform::Time::UnscaledNow();
        releasesBefore_ = pump->pointerReleases();
        announce(pump->ToWindow(centre));
        return;
    }
    pending_ = true;
    platform::WeakRef<AutoplayTapper> self(this);
    pump->InjectTap(target, [self, ownMove](bool reached) {
        AutoplayTapper* tapper = self.Get();
        if (tapper == nullptr) return;
        tapper->pending_ = false;
        tapper->TapDone(reached, ownMove);
    });
}

void AutoplayTapper::TapDone(bool reached, bool ownMove) {
    if (reached) ++tapsReached_;
    // The explorer's taps reach what is on top; they say nothing of what covers the game.
    if (!ownMove) return;
    if (reached)
        missedSince_ = -1;
    else if (missedSince_ < 0)
        missedSince_ = platform::Time::FrameCount();
}

// ---- The UI explorer ----------------------------------------------------------------------

namespace {

std::string PathOf(const platform::GameObject* object) {
    std::string path = object->name();
    for (const platform::GameObject* o = object->parent(); o != nullptr; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// Where an object stands in the scene: its place among its siblings at each level from the
// root, then (for roots, which have no siblings to count) the order the objects were made in.
std::vector<int> PlaceOf(const platform::GameObject* object) {
    std::vector<int> place;
    for (const platform::GameObject* o = object; o != nullptr; o = o->parent())
        place.insert(place.begin(), o->GetSiblingIndex());
    place.push_back(object->GetInstanceID());
    return place;
}

// Taps the explorer leaves to the player: leaving the program ends the run it explores.
bool EndsTheRun(const platform::GameObject* object) {
    return object->name() == "QuitButton";
}

// The offers every run must tap.
constexpr const char* kPowerHandOffer = "RootPowerHandButton";
constexpr const char* kSaveNilOffer = "SaveNilPanel";

// The kind of rewarded offer (power hand, new deal, lower bid, save nil) a widget belongs to, or
// none. An offer is up only for a moment now and then, so each is drawn far more often than a
// widget that is always there.
const char* OfferKind(const std::string& path) {
    for (const char* offer :
         {kPowerHandOffer, "RootChangeHandButton", "RewardBidButton", kSaveNilOffer})
        if (path.find(offer) != std::string::npos) return offer;
    return nullptr;
}

bool IsOffer(const std::string& path) {
    return OfferKind(path) != nullptr;
}

}  // namespace

void AutoplayTapper::Explore(int perHand, std::uint64_t seed) {
    explorePerHand_ = std::max(0, perHand);
    exploreLeft_ = explorePerHand_;
    exploreRandom_.Seed(seed);
    exploreWait_ = exploreRandom_.Range(kExploreGapMin, kExploreGapMax);
}

std::vector<platform::GameObject*> AutoplayTapper::TappableNow(
    const std::function<bool(const std::string& path)>& only) {
    std::vector<platform::GameObject*> found;
    // Whatever a tap is delivered to, as the event system finds it: buttons, toggles and tabs,
    // grid cells, cards, the play area.
    for (platform::IPointerClickHandler* handler :
         platform::LiveList<platform::IPointerClickHandler>::All()) {
        const auto* component = dynamic_cast<const platform::Component*>(handler);
        if (component == nullptr || component->IsBeingDestroyed() ||
            !component->isActiveAndEnabled())
            continue;
        platform::GameObject* object = component->gameObject();
        // A switched-off button or toggle ignores the tap.
        const auto* widget = dynamic_cast<const platform::Selectable*>(handler);
        if ((widget != nullptr && !widget->IsInteractable()) || EndsTheRun(object) ||
            std::find(found.begin(), found.end(), object) != found.end())
            continue;
        if (only && !only(PathOf(object))) continue;
        glm::vec2 centre(0.0f);
        const glm::vec2 screen = platform::Canvas::ScreenSize();
        if (!platform::EventSystem::ScreenCenter(object, centre) || centre.x < 0.0f ||
            centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y)
            continue;
        // What a finger there would reach: the widget itself, not something drawn over it.
        platform::GameObject* hit = platform::EventSystem::Raycast(centre);
        if (hit == nullptr ||
            platform::EventSystem::GetEventHandler<platform::IPointerClickHandler>(hit) != object)
            continue;
        found.push_back(object);
    }
    // The draw depends on what is on screen, never on how it was found: by path, and objects
    // of one path by their place in the scene.
    struct Keyed {
        std::string path;
        platform::GameObject* object;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(found.size());
    for (platform::GameObject* object : found)
        keyed.push_back({PathOf(object), object});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.path != b.path) return a.path < b.path;
        return PlaceOf(a.object) < PlaceOf(b.object);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        found[i] = keyed[i].object;
    return found;
}

void AutoplayTapper::LogExplore(const std::string& what) {
    foundation::SessionLogger::Log("explore " + what);
}

void AutoplayTapper::PressBackKey(bool explorer) {
    ruleAsked_ = false;  // a question it answers with no
    if (explorer) {
        LogExplore("key Escape");
        escapePressed_ = true;
    }
    if (pump != nullptr)
        pump->InjectKey(platform::KeyCode::Escape);
    else
        platform::Input::PressKey(platform::KeyCode::Escape);
    cooldown_ = kTapGapFrames;
}

bool AutoplayTapper::ExploreStep() {
    if (explorePerHand_ <= 0) return false;
    ++sinceExplore_;
    // A full-screen ad takes every input; the autopilot closes it as a person would.
    if (platform::AdsSdk::ShowingAd() != nullptr) return false;
    // A screen it opened stays up too long (the hand's share is spent): Escape closes it.
    if (foundation::BackKeyCloser::Top() != nullptr && sinceExplore_ > kExploreRecoverFrames) {
        sinceExplore_ = 0;
        PressBackKey(true);
        return true;
    }
    if (++sinceOfferLook_ >= kOfferLookFrames) {
        sinceOfferLook_ = 0;
        for (platform::GameObject* widget : TappableNow(IsOffer)) {
            const std::string path = PathOf(widget);
            const char* kind = OfferKind(path);  // never none: only offers are listed
            if (OfferTapped(kind)) continue;
            offersTapped_.emplace_back(kind);
            ++exploreTaps_;
            sinceExplore_ = 0;
            LogExplore("tap " + path);
            SendTap(widget);
            return true;
        }
    }
    if (exploreLeft_ <= 0 || --exploreWait_ > 0) return false;
    const std::vector<platform::GameObject*> widgets = TappableNow();
    platform::GameObject* target = nullptr;
    bool backKey = false;
    if (Steering()) {
        target = SteerStep(widgets, backKey);
        // Half-way there (a screen it opened is still coming up): wait for the next step.
        if (target == nullptr && !backKey && steerPatience_ > 0) {
            --steerPatience_;
            exploreWait_ = 1;
            return false;
        }
    }
    const bool steered = target != nullptr || backKey;
    // A person following a way through taps on at once; otherwise a random pause.
    steerPatience_ = steered ? kSteerPatienceFrames : 0;
    exploreWait_ = steered ? kExploreGapMin : exploreRandom_.Range(kExploreGapMin, kExploreGapMax);
    if (!steered) {
        // Offers on screen weigh more; one share past the widgets is the back key.
        std::vector<int> weights;
        int total = 0;
        for (const platform::GameObject* widget : widgets) {
            const int weight = IsOffer(PathOf(widget)) ? kOfferWeight : 1;
            weights.push_back(weight);
            total += weight;
        }
        int draw = exploreRandom_.Range(0, total + 1);
        std::size_t pick = 0;
        while (pick < widgets.size() && draw >= weights[pick])
            draw -= weights[pick++];
        if (pick < widgets.size())
            target = widgets[pick];
        else
            backKey = true;
    }
    --exploreLeft_;
    ++exploreTaps_;
    sinceExplore_ = 0;
    if (backKey) {
        PressBackKey(true);
        return true;
    }
    const std::string path = PathOf(target);
    ruleAsked_ = path.find("/Rules/") != std::string::npos;
    LogExplore("tap " + path);
    // A tap of its own says nothing about the autopilot's pending moves.
    SendTap(target, false);
    return true;
}

// ---- What every explored run reaches ------------------------------------------------------

bool AutoplayTapper::OfferTapped(const char* kind) const {
    return std::find(offersTapped_.begin(), offersTapped_.end(), kind) != offersTapped_.end();
}

std::optional<bool> AutoplayTapper::WantedBlindNil() const {
    // South answers the blind-nil question before the bid panel, where the power hand is.
    if (!OfferTapped(kPowerHandOffer)) return false;
    // Save nil is offered to a nil that takes a trick: a blind nil every hand.
    if (bidsBlindNil && !OfferTapped(kSaveNilOffer)) return true;
    return std::nullopt;
}

namespace {

engine::SpadesSettings* LiveRules() {
    engine::GameplaySettingsManager* manager = engine::GameplaySettingsManager::Existing();
    return manager != nullptr ? manager->GetSettings().gameSettings.get() : nullptr;
}

}  // namespace

bool AutoplayTapper::Steering() const {
    if (!escapePressed_ || ruleRestarts_ < kSteeredRuleRestarts) return true;
    const std::optional<bool> wanted = WantedBlindNil();
    const engine::SpadesSettings* rules = LiveRules();
    return wanted && rules != nullptr && rules->BlindNil() != *wanted;
}

platform::GameObject* AutoplayTapper::SteerStep(const std::vector<platform::GameObject*>& widgets,
                                                bool& backKey) {
    backKey = false;
    const auto settingsButton = [&widgets]() -> platform::GameObject* {
        for (platform::GameObject* widget : widgets)
            if (widget->name() == "SettingsButton") return widget;
        return nullptr;
    };
    // Once a run, a screen it opened (the settings) is closed with the back key.
    if (!escapePressed_) {
        backKey = foundation::BackKeyCloser::Top() != nullptr;
        return backKey ? nullptr : settingsButton();
    }
    // The rules are the way to a restart and to the blind-nil rule the run needs; the
    // tutorial has none.
    if (engine::SpadesManagerHelper::IsTutorialGame()) return nullptr;
    if (ruleAsked_) {
        // The rule change it asked for: yes.
        for (platform::GameObject* widget : widgets)
            if (widget->name() == "YesButton") return widget;
    }
    const std::optional<bool> wanted = WantedBlindNil();
    const engine::SpadesSettings* live = LiveRules();
    const bool blindNilFirst = wanted && live != nullptr && live->BlindNil() != *wanted;
    std::vector<platform::GameObject*> switches;
    for (platform::GameObject* widget : widgets) {
        if (PathOf(widget).find("/Rules/") == std::string::npos) continue;
        const auto* toggle = widget->GetComponent<platform::Toggle>();
        if (toggle == nullptr) continue;
        const bool blindNil = widget->name() == "BlindNil";
        // A choice already made changes nothing; the blind-nil switch only toward the
        // rule the run needs.
        if (toggle->group() != nullptr && toggle->isOn()) continue;
        if (blindNil && wanted && toggle->isOn() == *wanted) continue;
        if (blindNilFirst && !blindNil) continue;
        switches.push_back(widget);
    }
    if (!switches.empty())
        return switches[static_cast<std::size_t>(
            exploreRandom_.Range(0, static_cast<int>(switches.size())))];
    return settingsButton();
}

}  // namespace app
