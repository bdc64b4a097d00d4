#include "scenes/table_scene.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bots/bot_table_logic.h"
#include "engine/bot.h"
#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/deck.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "engine/table_feedback.h"
#include "engine/team_score.h"
#include "foundation/game_manager.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"
#include "scenes/card_scale_zone.h"
#include "scenes/table_art.h"
#include "scenes/table_layout.h"
#include "scenes/table_ports.h"
#include "scenes/table_scene_parts.h"
#include "services/ads_provider.h"
#include "table/bid_message_controller.h"
#include "table/features/tutorial_manager.h"
#include "table/hint_handler.h"
#include "table/panel_kit.h"
#include "table/spades_start_anim_handler.h"
#include "table/table_controller.h"
#include "table/table_hooks.h"
#include "table/table_ui_builder.h"
#include "table/team_intro_views.h"

namespace scenes {

namespace {

using engine::PlayerPosition;
using platform::GameObject;
using table::PanelKit;

// Repaints the cards at their new size on screen when the window is resized.
class CardArtSizer : public platform::Component {
public:
    glm::vec2 cardUnits{0.0f};
    platform::Canvas* canvas = nullptr;  // the table's, on the same object

    void LateUpdate() override {
        if (canvas == nullptr || canvas->scaleFactor() == lastFactor_) return;
        lastFactor_ = canvas->scaleFactor();
        SetTableCardPixels(cardUnits, lastFactor_);
    }

private:
    float lastFactor_ = 0.0f;
};

glm::ivec2 Pixels(glm::vec2 size) {
    return glm::ivec2(static_cast<int>(size.x), static_cast<int>(size.y));
}

GameObject* Child(const std::string& name, GameObject* parent, glm::vec2 position,
                  glm::vec2 size = glm::vec2(0.0f)) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->rectTransform()->SetAnchoredPosition(position);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

// A rect pinned to a point of its parent's rect.
GameObject* Pinned(const std::string& name, GameObject* parent, glm::vec2 anchor,
                   glm::vec2 size = glm::vec2(0.0f)) {
    GameObject* go = Child(name, parent, glm::vec2(0.0f), size);
    go->rectTransform()->SetAnchors(anchor, anchor);
    return go;
}

void Turn(GameObject* go, float degrees) {
    go->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
}

// The felt (phone and tablet art, one shown by the table controller) and the header bar (the
// controller's headerBackground).
table::TableController* BuildBackground(GameObject* table, const TableLayout& layout,
                                        bool landscape) {
    GameObject* felt = PanelKit::Stretch("TableBackground", table);
    // The controller shows child 0 of its object for the original skin, child 1 for the others;
    // both are the felt here, the skin's art does the rest.
    PanelKit::Stretch("Origin", felt);
    PanelKit::Stretch("Skin", felt);
    GameObject* phone = PanelKit::Stretch("PhoneLayout", table);
    auto* phoneImage = phone->AddComponent<platform::RawImage>();
    phoneImage->SetRaycastTarget(false);
    GameObject* tablet = PanelKit::Stretch("TabletLayout", table);
    auto* tabletImage = tablet->AddComponent<platform::RawImage>();
    tabletImage->SetRaycastTarget(false);

    GameObject* header = Pinned("HeaderBackground", table, {0.5f, 1.0f});
    platform::RectTransform* rt = header->rectTransform();
    rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetSizeDelta({0.0f, layout.headerHeight});
    const std::string shape = landscape ? "landscape" : "portrait";
    for (const char* which : {"origin", "skin"}) {
        GameObject* bar = PanelKit::Stretch(which, header);
        auto* image = PanelKit::AddImage(bar, platform::kWhite);
        image->SetSprite(platform::MakeSprite("table_header/" + std::string(which) + "/" + shape));
    }

    auto* controller = felt->AddComponent<table::TableController>();
    controller->phoneLayout = phone;
    controller->tabletLayout = tablet;
    controller->phoneImage = phoneImage;
    controller->tabletImage = tabletImage;
    controller->headerBackground = header;
    // The felt follows the window's shape: a landscape window always shows the landscape art.
    controller->isOnlyPhone = !landscape;
    if (!landscape) tablet->SetActive(false);
    return controller;
}

platform::Text* Label(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos,
                      const std::string& text, int fontSize, platform::Color color, bool bold) {
    return PanelKit::Label(name, parent, size, pos, text, fontSize, color,
                           platform::TextAnchor::MiddleCenter, bold);
}

engine::Player* BuildSeat(const SeatPlace& place, const TableLayout& layout, glm::vec2 card,
                          GameObject* seats, GameObject* tableCentre) {
    // The seat itself is where its name plate is: the deck is set down there for the deal.
    GameObject* pin = Pinned(std::string(place.name) + "Place", seats, place.anchor);
    GameObject* root = Child(place.name, pin, place.panel);
    const auto at = [&place](glm::vec2 p) { return p - place.panel; };
    const bool human = place.position == PlayerPosition::South;
    engine::Player* seat = nullptr;
    if (human) {
        auto* h = root->AddComponent<engine::Human>();
        h->tipTransform = Child("Tip", root, layout.tip, {10.0f, 10.0f})->transform();
        h->_hintHandler = root->AddComponent<table::HintHandler>();
        seat = h;
    } else {
        seat = root->AddComponent<engine::Bot>();
    }
    seat->position = place.position;
    seat->defaultName = engine::DefaultSeatName(place.position);

    // Won tricks shrink away under the seat's name plate.
    seat->discardPile = Child("DiscardPile", root, glm::vec2(0.0f), {10.0f, 10.0f})->transform();

    // The name plate: the rename button carries the name and the tricks over the bid, so the
    // trick winner's pulse and the intro's flight move the whole plate.
    GameObject* panelBid = Child("PanelBid", root, glm::vec2(0.0f), layout.panelSize);
    seat->panelBid = panelBid;
    GameObject* buttonGo = PanelKit::Stretch("EditNameButton", panelBid);
    PanelKit::AddPlate(buttonGo, layout.panelSize, 18, kPlateFill, kPlateRim, 3, true, true);
    seat->editNameButton = buttonGo->AddComponent<platform::Button>();
    const glm::vec2 line(layout.panelSize.x - 20.0f, layout.panelSize.y * 0.42f);
    seat->nameText = Label("NameText", buttonGo, line, {0.0f, layout.panelSize.y * 0.2f},
                           seat->defaultName, 30, PanelKit::kText, true);
    seat->scoresText = Label("ScoresText", buttonGo, line, {0.0f, -layout.panelSize.y * 0.22f}, "",
                             28, PanelKit::kTitle, true);

    GameObject* nilGo = Child("NilPanel", panelBid, {0.0f, -layout.panelSize.y * 0.5f - 8.0f},
                              {layout.panelSize.x - 30.0f, 8.0f});
    seat->nilPanel = PanelKit::AddImage(nilGo, platform::kWhite);
    nilGo->SetActive(false);

    // The hand's rect is the row the cards spread along; its height is a card's. Drawn over
    // the plate, so a deck set down on the plate shows.
    GameObject* handGo = Child("Hand", root, at(place.hand), {place.handWidth, card.y});
    Turn(handGo, place.handAngle);
    auto* hand = handGo->AddComponent<engine::Hand>();
    hand->isHuman = human;
    seat->hand = hand;
    if (!human) {
        auto* zone = handGo->AddComponent<CardScaleZone>();
        zone->cardScale = layout.botCardScale;
        zone->showShadows = false;
    }

    GameObject* playGo = Child("PlayPoint", tableCentre, place.play, card);
    Turn(playGo, place.playAngle);
    auto* playPoint = playGo->AddComponent<engine::PlayingCardAreaHandler>();
    playGo->AddComponent<CardScaleZone>()->cardScale = engine::CardViewSettings::Scale();
    // The outline that invites the player to drop the raised card there.
    const glm::vec2 outline = card * engine::CardViewSettings::Scale() + glm::vec2(16.0f);
    GameObject* playImage = Child("Image", playGo, glm::vec2(0.0f), outline);
    PanelKit::AddPlate(playImage, outline, 14, platform::Color32(255, 255, 255, 40),
                       platform::Color32(255, 240, 190, 170), 4, false, true);
    playPoint->image = playImage;
    seat->playPoint = playPoint;

    GameObject* bubbleGo = Child("BidMessage", root, at(place.bubble), layout.bubbleSize);
    const std::string tail = place.tail;
    PanelKit::AddImage(bubbleGo, platform::kWhite)
        ->SetSprite(platform::MakeSprite(BidBubbleSprite(tail, Pixels(layout.bubbleSize))));
    auto* bubble = bubbleGo->AddComponent<table::BidMessageController>();
    // The text sits in the bubble's body, clear of the tail.
    const float tailRoom = layout.bubbleSize.y * 0.2f;
    glm::vec2 textPos(0.0f);
    glm::vec2 textSize = layout.bubbleSize - glm::vec2(24.0f, tailRoom + 8.0f);
    if (tail == "down") textPos.y = tailRoom * 0.5f;
    if (tail == "up") textPos.y = -tailRoom * 0.5f;
    if (tail == "left" || tail == "right") {
        textSize = layout.bubbleSize - glm::vec2(tailRoom + 24.0f, 16.0f);
        textPos.x = tail == "left" ? tailRoom * 0.5f : -tailRoom * 0.5f;
    }
    bubble->messageText = Label("Text", bubbleGo, textSize, textPos, "", 32, kInk, true);
    PanelKit::OverTheCards(bubbleGo);
    bubbleGo->SetActive(false);
    seat->bidMessage = bubble;
    return seat;
}

engine::TeamScore* BuildPlate(const std::string& name, engine::Team::SideType side, float x,
                              const TableLayout& layout, GameObject* header,
                              std::vector<engine::Player*> seats) {
    const bool us = side == engine::Team::SideType::Us;
    const glm::vec2 size = layout.plateSize;
    GameObject* go = Child(name, header, {x, -2.0f}, size);
    auto* plate = go->AddComponent<engine::TeamScore>();
    plate->sideType = side;
    plate->players = std::move(seats);
    if (us) {
        // A warm glow behind the plate while our bid is met.
        GameObject* shine = Child("Shine", go, glm::vec2(0.0f), size * glm::vec2(1.35f, 1.8f));
        PanelKit::AddImage(shine, platform::Color32(255, 214, 102, 200))
            ->SetSprite(platform::MakeSprite("effect/spark"));
        shine->SetActive(false);
        plate->usShine = shine;
    }
    PanelKit::AddImage(PanelKit::Stretch("Plate", go), platform::kWhite)
        ->SetSprite(platform::MakeSprite(ScorePlateSprite(us, Pixels(size))));
    Label("Team", go, {size.x * 0.3f, size.y * 0.4f}, {-size.x * 0.33f, size.y * 0.2f},
          us ? "US" : "THEM", 24, platform::Color32(255, 255, 255, 200), true);
    plate->textBid = Label("TextBid", go, {size.x * 0.62f, size.y * 0.4f},
                           {size.x * 0.14f, size.y * 0.2f}, "", 24, PanelKit::kTitle, false);
    plate->textScore = Label("TextScore", go, {size.x - 24.0f, size.y * 0.5f},
                             {0.0f, -size.y * 0.2f}, "", 42, PanelKit::kText, true);
    plate->textCountBid = Label("TextCountBid", go, {size.x - 24.0f, size.y * 0.5f},
                                {0.0f, -size.y * 0.2f}, "", 42, PanelKit::kText, true);
    return plate;
}

// What the table's panels read from the running game and the seats, and the banner ad they
// bring back. Weak references: a panel may hold these after the seats are gone.
std::shared_ptr<const table::TableHooks> MakeTableHooks(
    engine::Spades* spades, const std::array<engine::Player*, 4>& seats) {
    auto hooks = std::make_shared<table::TableHooks>();
    std::array<platform::WeakRef<engine::Player>, 4> weakSeats;
    for (engine::Player* seat : seats)
        if (seat != nullptr) weakSeats[static_cast<std::size_t>(seat->position)] = seat;
    const auto seatAt = [weakSeats](PlayerPosition position) {
        return weakSeats[static_cast<std::size_t>(position)].Get();
    };
    platform::WeakRef<engine::Spades> core(spades);
    hooks->showBanner = [] { services::AdsProvider::ShowBanner(); };
    hooks->gameData = [core]() -> const engine::SpadesData* {
        engine::Spades* game = core.Get();
        return game != nullptr ? &game->GetData() : nullptr;
    };
    // The live options, without creating the settings container where none exists yet.
    const auto liveOptions = []() -> engine::SpadesSettings* {
        engine::GameplaySettingsManager* manager = engine::GameplaySettingsManager::Existing();
        return manager != nullptr ? manager->GetSettings().gameSettings.get() : nullptr;
    };
    hooks->matchScore = [core, liveOptions] {
        // The running game's own options fix its match score.
        if (const engine::Spades* game = core.Get()) {
            const int score = game->GetSettings().matchScore;
            if (score > 0) return score;
        }
        engine::SpadesSettings* live = liveOptions();
        return live != nullptr ? live->MatchScore() : 500;
    };
    hooks->isTutorialDealFinished = [] { return table::TutorialManager::IsTutorialDealFinished(); };
    hooks->bidHintEnabled = [core, liveOptions] {
        if (const engine::Spades* game = core.Get()) return game->GetSettings().BidHint();
        engine::SpadesSettings* live = liveOptions();
        return live != nullptr ? live->BidHint() : true;
    };
    hooks->northBid = [seatAt] { return table::TableHooks::BidOf(seatAt(PlayerPosition::North)); };
    hooks->requestBidHint = [seatAt](std::function<void(std::optional<int>)> callback) {
        return table::TableHooks::RequestBidHintOf(seatAt(PlayerPosition::South), callback);
    };
    hooks->seatName = [seatAt](PlayerPosition position) -> std::optional<std::string> {
        engine::Player* seat = seatAt(position);
        if (seat == nullptr) return std::nullopt;
        return seat->Name();
    };
    hooks->editSeatName = [seatAt](PlayerPosition position) {
        if (engine::Player* seat = seatAt(position)) seat->OnEditNameButton();
    };
    return hooks;
}

}  // namespace

void BuildTableScene(const foundation::GameManagerServices& services) {
    // Services the table reads first; as singletons they are kept across loads, and the
    // copies a reload brings remove themselves.
    GameObject::Create("GameplaySettingsManager")->AddComponent<engine::GameplaySettingsManager>();
    GameObject::Create("SpadesManagerHelper")->AddComponent<engine::SpadesManagerHelper>();
    bots::InstallBotTableLogic(*engine::SpadesManagerHelper::Instance());
    GameObject::Create("TutorialManager")->AddComponent<table::TutorialManager>();
    GameObject::Create("HapticManager")->AddComponent<foundation::HapticManager>();
    // The application shell: the start menu, the rate request, the game-result listener.
    // A reload's copy removes itself when it wakes; the kept one has the services already.
    GameObject::Create("GameManager")->AddComponent<foundation::GameManager>(services);

    const glm::vec2 screen = platform::Canvas::ScreenSize();
    const bool landscape = screen.x >= screen.y;
    const TableLayout& layout = landscape ? kLandscape : kPortrait;

    // The table is a canvas of its own below the interface's; world space is screen pixels.
    GameObject* table = GameObject::Create("Table", nullptr, true);
    auto* canvas = table->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(0);
    auto* scaler = table->AddComponent<platform::CanvasScaler>();
    scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(layout.reference);
    scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
    canvas->Refit();

    table::TableController* background = BuildBackground(table, layout, landscape);
    GameObject* header = background->headerBackground.Get();
    RegisterTableArt(background);
    GameObject* centre = Child("TableCentre", table, glm::vec2(0.0f));

    GameObject* deckGo = Child("Deck", table, glm::vec2(0.0f));
    auto* deck = deckGo->AddComponent<engine::Deck>();
    const glm::vec2 card =
        landscape ? deck->horizontallOrientationCardsSize : deck->verticalOrientationCardsSize;
    deckGo->rectTransform()->SetSizeDelta(card);
    deckGo->AddComponent<CardScaleZone>()->cardScale = engine::CardViewSettings::Scale();
    SetTableCardPixels(card * engine::CardViewSettings::Scale(), canvas->scaleFactor());
    auto* sizer = table->AddComponent<CardArtSizer>();
    sizer->cardUnits = card * engine::CardViewSettings::Scale();
    sizer->canvas = canvas;
    // The shadow is painted a little larger than the card, and falls down to the right.
    const glm::vec2 shadowSpread = card * (2.0f / 14.0f);
    for (int i = 0; i < engine::Deck::kCardCount; ++i) {
        engine::Card* c = engine::Card::CreateTemplate(deckGo, "Card" + std::to_string(i));
        c->rotateRoot->SetLocalScale(glm::vec3(engine::CardViewSettings::Scale()));
        if (auto* shadowRect = dynamic_cast<platform::RectTransform*>(c->shadow)) {
            shadowRect->SetSizeDelta(shadowSpread);
            shadowRect->SetAnchoredPosition({3.0f, -5.0f});
        }
        if (auto* shadow = c->shadow->gameObject()->GetComponent<platform::Image>()) {
            shadow->SetColor(platform::kWhite);
            shadow->SetSprite(platform::MakeSprite("card_shadow"));
        }
    }

    GameObject* seatsRoot = PanelKit::Stretch("Seats", table);
    std::array<engine::Player*, 4> seats{};
    for (std::size_t i = 0; i < layout.seats.size(); ++i)
        seats[i] = BuildSeat(layout.seats[i], layout, card, seatsRoot, centre);

    GameObject* plates = PanelKit::Stretch("TeamScores", header);
    plates->rectTransform()->SetPivot({0.5f, 1.0f});
    auto* us = BuildPlate("TeamScoreUs", engine::Team::SideType::Us,
                          layout.plateShift - layout.plateX, layout, plates, {seats[0], seats[2]});
    auto* them =
        BuildPlate("TeamScoreThem", engine::Team::SideType::Them, layout.plateShift + layout.plateX,
                   layout, plates, {seats[1], seats[3]});

    GameObject* intro = GameObject::Create("SpadesStartAnimHandler", table);
    auto* introHandler = intro->AddComponent<table::SpadesStartAnimHandler>();
    table::TeamIntroViews::Build(introHandler, centre, us->gameObject()->rectTransform(),
                                 them->gameObject()->rectTransform(), layout.introLeft,
                                 layout.introRight);

    GameObject* controllerGo = GameObject::Create("Spades", table);
    auto* spades = controllerGo->AddComponent<engine::Spades>(MakeTablePorts());
    spades->deck = deck;
    spades->spadesStartAnimHandler = introHandler;
    spades->players = seats;
    spades->teamScores = {us, them};
    deck->players = seats;
    // The deal and the seats' rename buttons vibrate through the haptics manager.
    const engine::TableFeedback::HapticSink haptics = [](engine::TableFeedback::Impact impact) {
        using foundation::HapticManager;
        HapticManager* manager = HapticManager::Instance();
        if (manager == nullptr) return;
        manager->Play(impact == engine::TableFeedback::Impact::Light
                          ? HapticManager::HapticTypes::LightImpact
                          : HapticManager::HapticTypes::MediumImpact);
    };
    deck->haptics = haptics;
    for (engine::Player* seat : seats)
        seat->haptics = haptics;

    // The interface's own canvas, above the table.
    TableSceneParts parts;
    parts.table = table;
    parts.tableCanvas = canvas;
    parts.background = background;
    parts.centre = centre;
    parts.deck = deck;
    parts.seats = seats;
    parts.us = us;
    parts.them = them;
    parts.spades = spades;
    parts.ui = table::BuildTableUi(nullptr, us, MakeTableHooks(spades, seats));

    platform::Engine::BuildScope scope;
    InstallAds(parts);
    InstallFeatures(parts);
    InstallTableExtras(parts);
    InstallCustomization(parts);
    InstallSettings(parts);
    InstallOutreach(parts);
    // The sound switches are the gameplay settings' own record, read at every use.
    if (foundation::SoundManager* sound = foundation::SoundManager::Instance())
        sound->settingsSource = &engine::GameplaySettingsManager::SoundSwitches;
}

void RegisterTableScene(foundation::GameManagerServices services) {
    if (platform::SceneManager::IsRegistered(kTableSceneName)) return;
    platform::SceneManager::Register(
        kTableSceneName, [services = std::move(services)] { BuildTableScene(services); });
}

}  // namespace scenes
