/*
 * Adds the played-cards panel, save-failure notice, hint button, busted-nil banner and idle nudge
 * to a table scene that is already built. InstallTableExtras drives it: pieces that need the
 * canvas come first, then those that need a human in seat 0. The helpers build the objects, and
 * the installer stores them in the scene parts, the UI hub or the human, through which the rest of
 * the game reaches them. Listeners and data sources hold weak references and look up live state
 * when called, so they fall back to doing nothing or to an empty answer once their target is gone.
 */
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/afk_manager.h"
#include "engine/card.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/round.h"
#include "engine/spades.h"
#include "engine/spades_settings.h"
#include "engine/trick.h"
#include "foundation/art/widget_art.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/hidden_under_dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/weak_ref.h"
#include "scenes/table_scene_parts.h"
#include "table/panel_kit.h"
#include "table/played_card_panel_controller.h"
#include "table/save_failure_notice.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/shake.h"
#include "table/ui_manager.h"

namespace scenes {

namespace {

using platform::GameObject;
using table::PanelKit;

constexpr float kHintButtonSize = 112.0f;
constexpr glm::vec2 kNilBannerSize{820.0f, 170.0f};
// How much a hint button out of play is faded.
constexpr float kIdleHintAlpha = 0.45f;

// A button out of play looks it: the hint stays on the table but fades while it cannot be used.
class HintButtonLook : public platform::Component {
public:
    // Weak, so LateUpdate simply does nothing once either the button or its group is gone.
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::CanvasGroup> group;

    // Polls the button's state each frame, so code that switches the hint on or off need not know
    // about the fade. The alpha is written only when it differs from the wanted value.
    void LateUpdate() override {
        platform::Button* b = button.Get();
        platform::CanvasGroup* g = group.Get();
        if (b == nullptr || g == nullptr) return;
        const float alpha = b->interactable() ? 1.0f : kIdleHintAlpha;
        if (g->alpha() != alpha) g->SetAlpha(alpha);
    }
};

// "nilbanner/red": the ribbon behind the busted-nil banner.
platform::Bitmap PaintNilBanner(const std::string& /*key*/) {
    // The key is ignored, so whatever follows "nilbanner/" paints this same ribbon. The bitmap is
    // 820 by 170, the size the sprite is made with in BuildBustedNilPanel.
    return foundation::art::WidgetArt::PaintBanner(foundation::art::Rgba::Hex(0xC03A3A),
                                                   static_cast<int>(kNilBannerSize.x),
                                                   static_cast<int>(kNilBannerSize.y));
}

// The round play-hint button beside South's hand, mirroring the seat's name plate.
platform::Button* BuildHintButton(engine::Human* human) {
    GameObject* seat = human->gameObject();
    // The button becomes a sibling of the seat, so both positions are measured in the same parent
    // and PlaceHintButton can mirror one into the other. A seat without a parent holds the button
    // itself.
    GameObject* pin = seat->parent() != nullptr ? seat->parent() : seat;
    const glm::vec2 size(kHintButtonSize);
    // Half of 112 is 56, which rounds the square plate into a full circle.
    const int radius = static_cast<int>(kHintButtonSize * 0.5f);
    GameObject* go = PanelKit::Rect("HintButton", pin, size);
    // Must be added before the group is fetched for HintButtonLook below, or the look would get
    // null and never fade the button.
    go->AddComponent<platform::CanvasGroup>();
    // Sits 6 units lower than the face, so a darker rim shows beneath it.
    PanelKit::Plate("Lip", go, size, glm::vec2(0.0f, -6.0f), radius,
                    platform::Color32(140, 100, 30));
    PanelKit::AddPlate(PanelKit::Stretch("Face", go), size, radius, PanelKit::kTitle,
                       platform::Color32(255, 246, 214), 4, true, true);
    PanelKit::Label("Label", go, size, glm::vec2(0.0f, 2.0f), "HINT", 28,
                    platform::Color32(60, 40, 10), platform::TextAnchor::MiddleCenter, true);
    auto* button = go->AddComponent<platform::Button>();
    auto* look = go->AddComponent<HintButtonLook>();
    look->button = button;
    look->group = go->GetComponent<platform::CanvasGroup>();
    go->AddComponent<platform::HiddenUnderDialogs>();
    return button;
}

}  // namespace

void PlaceHintButton(engine::Human* human) {
    // The human must already own the button, so InstallTableExtras stores it before calling here.
    // Otherwise the call does nothing.
    if (human == nullptr || human->hintButton == nullptr) return;
    // Across the hand from South's name plate.
    const glm::vec2 plate = human->gameObject()->rectTransform()->anchoredPosition();
    // Only x changes sign: a plate at (-500, 40) puts the button at (500, 40). The position is
    // worked out once, so call this again if the plate moves.
    human->hintButton->gameObject()->rectTransform()->SetAnchoredPosition({-plate.x, plate.y});
}

namespace {

// The banner that tells the player their nil is busted; it never takes a tap.
platform::CanvasGroup* BuildBustedNilPanel(GameObject* canvasRoot) {
    // The registered name is the part before the slash in the sprite name used below.
    platform::TextureRegistry::RegisterProvider("nilbanner", PaintNilBanner);
    GameObject* root =
        PanelKit::Rect("BustedNilPanel", canvasRoot, kNilBannerSize, glm::vec2(0.0f, -70.0f));
    auto* group = root->AddComponent<platform::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    PanelKit::AddImage(PanelKit::Stretch("Ribbon", root), platform::kWhite)
        ->SetSprite(platform::MakeSprite("nilbanner/red", kNilBannerSize));
    PanelKit::Label("Text", root, glm::vec2(kNilBannerSize.x - 200.0f, 100.0f),
                    glm::vec2(0.0f, 6.0f), "NIL BUSTED!", 60, PanelKit::kText,
                    platform::TextAnchor::MiddleCenter, true);
    // Built hidden; the human gets the group and shows the banner when a nil is lost.
    root->SetActive(false);
    return group;
}

// Nudges the hint the player can use right now: the bid dialog's while it asks for the bid,
// South's own during a card turn. Both stop when the idle time ends.
void ConnectIdleNudge(GameObject* host, engine::Human* human, platform::Button* hintButton,
                      platform::Button* bidHintButton) {
    // Both listeners below copy this list, so it must be complete before they are added.
    std::vector<std::pair<platform::WeakRef<platform::Button>, platform::WeakRef<table::Shake>>>
        nudges;
    // Either button may be null: a scene without a bid panel passes no bid hint, and the other one
    // is still nudged.
    for (platform::Button* button : {hintButton, bidHintButton}) {
        if (button == nullptr) continue;
        // Reuses a Shake that is already there, so a button never gets a second one from here.
        table::Shake* shake = button->gameObject()->GetComponent<table::Shake>();
        if (shake == nullptr) shake = button->gameObject()->AddComponent<table::Shake>();
        shake->afkTimeSource = &engine::AFKManager::AfkTimeSec;
        nudges.emplace_back(button, shake);
    }
    GameObject* go = GameObject::Create("AFKManager", host, true);
    auto* afk = go->AddComponent<engine::AFKManager>();
    afk->_human = human;
    afk->onAfkStart.AddPersistentListener([nudges] {
        for (const auto& [buttonRef, shakeRef] : nudges) {
            platform::Button* button = buttonRef.Get();
            table::Shake* shake = shakeRef.Get();
            if (button == nullptr || shake == nullptr) continue;
            // Interactable alone is not enough, because the bid hint may be enabled inside a
            // closed dialog. The check runs once, when the idle time starts.
            if (button->interactable() && button->gameObject()->activeInHierarchy()) shake->Run();
        }
    });
    // Stops without asking whether the button is usable, so a shake also ends on a button that was
    // disabled or hidden after it began.
    afk->onAfkEnd.AddPersistentListener([nudges] {
        for (const auto& [buttonRef, shakeRef] : nudges)
            if (table::Shake* shake = shakeRef.Get()) shake->Stop();
    });
}

// The played-cards panel reads the running game's seats, its trick on the table, its tutorial
// flag and the live option.
void FillPlayedCardsSources(table::PlayedCardPanelController* played, engine::Spades* spades) {
    // The panel may outlive the game, so every source that reads the game goes through this weak
    // reference.
    platform::WeakRef<engine::Spades> core(spades);
    played->seats = [core] {
        std::vector<engine::Player*> out;
        if (engine::Spades* game = core.Get())
            for (engine::Player* seat : game->Players())
                out.push_back(seat);
        return out;
    };
    played->trickCards = [core] {
        std::vector<engine::CardData> out;
        engine::Spades* game = core.Get();
        // With no game, round or trick the list is empty, so the panel can ask between rounds too.
        engine::Round* round = game != nullptr ? game->CurrentRound() : nullptr;
        engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
        if (trick == nullptr) return out;
        for (engine::Card* card : trick->GetPlayedCards())
            if (card != nullptr) out.push_back(card->GetData());
        return out;
    };
    played->isTutorialGame = [core] {
        engine::Spades* game = core.Get();
        return game != nullptr && game->GetData().IsTutorial;
    };
    played->isOptionOn = [] {
        // Looked up on each call, so switching the option during a game takes effect without
        // rebuilding the panel.
        const engine::SpadesSettings* options = engine::GameplaySettingsManager::LiveGameSettings();
        return options != nullptr && options->PlayedCards();
    };
}

}  // namespace

void InstallTableExtras(TableSceneParts& parts) {
    // Without a canvas the panel, the notice and the banner are left out, but the hint button and
    // the nudge are still built because they hang on the seat and table.
    GameObject* uiRoot = parts.ui.canvas != nullptr ? parts.ui.canvas->gameObject() : nullptr;
    if (uiRoot != nullptr) {
        table::PlayedCardPanelController* played = table::PlayedCardPanelController::Create(uiRoot);
        FillPlayedCardsSources(played, parts.spades);
        if (parts.ui.hub != nullptr) parts.ui.hub->playedCardsPanel = played;
        parts.playedCards = played;
        parts.saveFailure = table::SaveFailureNotice::Create(uiRoot);
    }

    // The cast gives null both for an empty seat and for a seat that is no human. The canvas
    // pieces above stay installed in either case.
    auto* human = dynamic_cast<engine::Human*>(parts.seats[0]);
    if (human == nullptr) return;
    platform::Button* hint = BuildHintButton(human);
    human->hintButton = hint;
    PlaceHintButton(human);
    if (uiRoot != nullptr) human->bustedNilPanel = BuildBustedNilPanel(uiRoot);
    platform::Button* bidHint =
        parts.ui.bidPanel != nullptr ? parts.ui.bidPanel->hintButton.Get() : nullptr;
    // The idle manager lives under the table, or under the human when there is no table object.
    ConnectIdleNudge(parts.table != nullptr ? parts.table : human->gameObject(), human, hint,
                     bidHint);
}

}  // namespace scenes
