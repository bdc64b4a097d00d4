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
#include "foundation/device_orientation_handler.h"
#include "foundation/game_manager.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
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
#include "table/played_card_panel_controller.h"
#include "table/save_failure_notice.h"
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

// Follows a window turned from landscape to portrait or back, once its new shape has held for
// the orientation handler's settle time: a resize dragged through the square turns the table
// once, when the drag ends. The team intro flies the plates about, so a turn waits for its end.
class TableTurner : public platform::Component {
public:
    bool landscape = true;  // the shape the table is laid out for
    std::shared_ptr<const table::TableHooks> hooks;  // the table's, for the intro in progress
    std::function<void(bool landscape)> turn;

    void LateUpdate() override {
        const glm::vec2 screen = platform::Canvas::ScreenSize();
        const bool now = screen.x >= screen.y;
        if (now == landscape) {
            held_ = 0.0f;
            return;
        }
        held_ += platform::Time::UnscaledDeltaTime();
        if (held_ < foundation::DeviceOrientationHandler::DELAY_IN_SECONDS ||
            (hooks != nullptr && hooks->IsIntroRunning()))
            return;
        held_ = 0.0f;
        landscape = now;
        if (turn) turn(landscape);
    }

private:
    float held_ = 0.0f;
};

// The shadow is painted a little larger than the card, and falls down to the right.
void ShadeCard(engine::Card* c, glm::vec2 card) {
    if (auto* shadowRect = dynamic_cast<platform::RectTransform*>(c->shadow)) {
        shadowRect->SetSizeDelta(card * (2.0f / 14.0f));
        shadowRect->SetAnchoredPosition({3.0f, -5.0f});
    }
}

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
table::TableController* BuildBackground(GameObject* table, bool landscape) {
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
    for (const char* which : {"origin", "skin"})
        PanelKit::AddImage(PanelKit::Stretch(which, header), platform::kWhite);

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

void LayHeader(GameObject* header, const TableLayout& layout, bool landscape) {
    header->rectTransform()->SetSizeDelta({0.0f, layout.headerHeight});
    const std::string shape = landscape ? "landscape" : "portrait";
    for (const char* which : {"origin", "skin"})
        if (GameObject* bar = header->Find(which))
            bar->GetComponent<platform::Image>()->SetSprite(
                platform::MakeSprite("table_header/" + std::string(which) + "/" + shape));
}

platform::Text* Label(const std::string& name, GameObject* parent, const std::string& text,
                      int fontSize, platform::Color color, bool bold) {
    return PanelKit::Label(name, parent, glm::vec2(0.0f), glm::vec2(0.0f), text, fontSize, color,
                           platform::TextAnchor::MiddleCenter, bold);
}

void Place(GameObject* go, glm::vec2 position, glm::vec2 size) {
    go->rectTransform()->SetAnchoredPosition(position);
    go->rectTransform()->SetSizeDelta(size);
}

void Place(platform::Component* part, glm::vec2 position, glm::vec2 size) {
    Place(part->gameObject(), position, size);
}

// A seat's objects whose place and size the layout sets. All of them lie under the table's
// root, so they last as long as the table does.
struct SeatViews {
    engine::Player* seat = nullptr;
    GameObject* pin = nullptr;
    GameObject* root = nullptr;
    GameObject* tip = nullptr;  // South's only
    GameObject* panelBid = nullptr;
    platform::Image* plate = nullptr;
    GameObject* nil = nullptr;
    GameObject* hand = nullptr;
    GameObject* play = nullptr;
    platform::Image* outline = nullptr;
    platform::Image* bubble = nullptr;
    table::BidMessageController* message = nullptr;
};

SeatViews BuildSeat(const SeatPlace& place, GameObject* seats, GameObject* tableCentre) {
    SeatViews views;
    // The seat itself is where its name plate is: the deck is set down there for the deal.
    views.pin = Pinned(std::string(place.name) + "Place", seats, place.anchor);
    GameObject* root = views.root = Child(place.name, views.pin, place.panel);
    const bool human = place.position == PlayerPosition::South;
    engine::Player* seat = nullptr;
    if (human) {
        auto* h = root->AddComponent<engine::Human>();
        views.tip = Child("Tip", root, glm::vec2(0.0f), {10.0f, 10.0f});
        h->tipTransform = views.tip->transform();
        h->_hintHandler = root->AddComponent<table::HintHandler>();
        seat = h;
    } else {
        seat = root->AddComponent<engine::Bot>();
    }
    views.seat = seat;
    seat->position = place.position;
    seat->defaultName = engine::DefaultSeatName(place.position);

    // Won tricks shrink away under the seat's name plate.
    seat->discardPile = Child("DiscardPile", root, glm::vec2(0.0f), {10.0f, 10.0f})->transform();

    // The name plate: the rename button carries the name and the tricks over the bid, so the
    // trick winner's pulse and the intro's flight move the whole plate.
    views.panelBid = Child("PanelBid", root, glm::vec2(0.0f));
    seat->panelBid = views.panelBid;
    GameObject* buttonGo = PanelKit::Stretch("EditNameButton", views.panelBid);
    views.plate = PanelKit::AddImage(buttonGo, platform::kWhite, true);
    seat->editNameButton = buttonGo->AddComponent<platform::Button>();
    seat->nameText = Label("NameText", buttonGo, seat->defaultName, 30, PanelKit::kText, true);
    seat->scoresText = Label("ScoresText", buttonGo, "", 28, PanelKit::kTitle, true);

    views.nil = Child("NilPanel", views.panelBid, glm::vec2(0.0f));
    seat->nilPanel = PanelKit::AddImage(views.nil, platform::kWhite);
    views.nil->SetActive(false);

    // The hand's rect is the row the cards spread along; its height is a card's. Drawn over
    // the plate, so a deck set down on the plate shows.
    views.hand = Child("Hand", root, glm::vec2(0.0f));
    auto* hand = views.hand->AddComponent<engine::Hand>();
    hand->isHuman = human;
    seat->hand = hand;
    if (!human) views.hand->AddComponent<CardScaleZone>()->showShadows = false;

    views.play = Child("PlayPoint", tableCentre, glm::vec2(0.0f));
    auto* playPoint = views.play->AddComponent<engine::PlayingCardAreaHandler>();
    views.play->AddComponent<CardScaleZone>()->cardScale = engine::CardViewSettings::Scale();
    // The outline that invites the player to drop the raised card there.
    GameObject* playImage = Child("Image", views.play, glm::vec2(0.0f));
    views.outline = PanelKit::AddImage(playImage, platform::kWhite, true);
    playPoint->image = playImage;
    seat->playPoint = playPoint;

    GameObject* bubbleGo = Child("BidMessage", root, glm::vec2(0.0f));
    views.bubble = PanelKit::AddImage(bubbleGo, platform::kWhite);
    auto* bubble = bubbleGo->AddComponent<table::BidMessageController>();
    bubble->messageText = Label("Text", bubbleGo, "", 32, kInk, true);
    PanelKit::OverTheCards(bubbleGo);
    bubbleGo->SetActive(false);
    seat->bidMessage = bubble;
    views.message = bubble;
    return views;
}

// Puts a seat's things where `place` says, at the layout's sizes, for cards of size `card`.
void LaySeat(const SeatViews& views, const SeatPlace& place, const TableLayout& layout,
             glm::vec2 card) {
    const auto at = [&place](glm::vec2 p) { return p - place.panel; };
    engine::Player* seat = views.seat;
    views.pin->rectTransform()->SetAnchors(place.anchor, place.anchor);
    views.root->rectTransform()->SetAnchoredPosition(place.panel);
    if (views.tip != nullptr) views.tip->rectTransform()->SetAnchoredPosition(layout.tip);

    const glm::vec2 panel = layout.panelSize;
    views.panelBid->rectTransform()->SetSizeDelta(panel);
    PanelKit::PaintPlate(views.plate, panel, 18, kPlateFill, kPlateRim, 3, true);
    const glm::vec2 line(panel.x - 20.0f, panel.y * 0.42f);
    Place(seat->nameText, {0.0f, panel.y * 0.2f}, line);
    Place(seat->scoresText, {0.0f, -panel.y * 0.22f}, line);
    Place(views.nil, {0.0f, -panel.y * 0.5f - 8.0f}, {panel.x - 30.0f, 8.0f});

    Place(views.hand, at(place.hand), {place.handWidth, card.y});
    Turn(views.hand, place.handAngle);
    if (auto* zone = views.hand->GetComponent<CardScaleZone>())
        zone->cardScale = layout.botCardScale;

    Place(views.play, place.play, card);
    Turn(views.play, place.playAngle);
    const glm::vec2 outline = card * engine::CardViewSettings::Scale() + glm::vec2(16.0f);
    views.outline->gameObject()->rectTransform()->SetSizeDelta(outline);
    PanelKit::PaintPlate(views.outline, outline, 14, platform::Color32(255, 255, 255, 40),
                         platform::Color32(255, 240, 190, 170), 4, false);

    const glm::vec2 bubble = layout.bubbleSize;
    Place(views.bubble, at(place.bubble), bubble);
    const std::string tail = place.tail;
    views.bubble->SetSprite(platform::MakeSprite(BidBubbleSprite(tail, Pixels(bubble))));
    // The text sits in the bubble's body, clear of the tail.
    const float tailRoom = bubble.y * 0.2f;
    glm::vec2 textPos(0.0f);
    glm::vec2 textSize = bubble - glm::vec2(24.0f, tailRoom + 8.0f);
    if (tail == "down") textPos.y = tailRoom * 0.5f;
    if (tail == "up") textPos.y = -tailRoom * 0.5f;
    if (tail == "left" || tail == "right") {
        textSize = bubble - glm::vec2(tailRoom + 24.0f, 16.0f);
        textPos.x = tail == "left" ? tailRoom * 0.5f : -tailRoom * 0.5f;
    }
    Place(views.message->messageText, textPos, textSize);
}

// A team plate's objects whose place and size the layout sets.
struct PlateViews {
    engine::TeamScore* plate = nullptr;
    GameObject* shine = nullptr;  // ours only
    platform::Image* art = nullptr;
    platform::Text* team = nullptr;
};

PlateViews BuildPlate(const std::string& name, engine::Team::SideType side, GameObject* header,
                      std::vector<engine::Player*> seats) {
    const bool us = side == engine::Team::SideType::Us;
    PlateViews views;
    GameObject* go = Child(name, header, glm::vec2(0.0f));
    auto* plate = views.plate = go->AddComponent<engine::TeamScore>();
    plate->sideType = side;
    plate->players = std::move(seats);
    if (us) {
        // A warm glow behind the plate while our bid is met.
        views.shine = Child("Shine", go, glm::vec2(0.0f));
        PanelKit::AddImage(views.shine, platform::Color32(255, 214, 102, 200))
            ->SetSprite(platform::MakeSprite("effect/spark"));
        views.shine->SetActive(false);
        plate->usShine = views.shine;
    }
    views.art = PanelKit::AddImage(PanelKit::Stretch("Plate", go), platform::kWhite);
    views.team =
        Label("Team", go, us ? "US" : "THEM", 24, platform::Color32(255, 255, 255, 200), true);
    plate->textBid = Label("TextBid", go, "", 24, PanelKit::kTitle, false);
    plate->textScore = Label("TextScore", go, "", 42, PanelKit::kText, true);
    plate->textCountBid = Label("TextCountBid", go, "", 42, PanelKit::kText, true);
    return views;
}

// A plate the game has moved out of sight (while the bids are placed) stays out of sight.
void LayPlate(const PlateViews& views, const TableLayout& layout) {
    const glm::vec2 size = layout.plateSize;
    engine::TeamScore* plate = views.plate;
    const bool us = plate->sideType == engine::Team::SideType::Us;
    plate->gameObject()->rectTransform()->SetSizeDelta(size);
    plate->Rest({layout.plateShift + (us ? -layout.plateX : layout.plateX), -2.0f});
    if (views.shine != nullptr)
        views.shine->rectTransform()->SetSizeDelta(size * glm::vec2(1.35f, 1.8f));
    views.art->SetSprite(platform::MakeSprite(ScorePlateSprite(us, Pixels(size))));
    Place(views.team, {-size.x * 0.33f, size.y * 0.2f}, {size.x * 0.3f, size.y * 0.4f});
    Place(plate->textBid, {size.x * 0.14f, size.y * 0.2f}, {size.x * 0.62f, size.y * 0.4f});
    Place(plate->textScore, {0.0f, -size.y * 0.2f}, {size.x - 24.0f, size.y * 0.5f});
    Place(plate->textCountBid, {0.0f, -size.y * 0.2f}, {size.x - 24.0f, size.y * 0.5f});
}

// What the table's shape decides, kept to lay it out again when the window turns.
struct TableViews {
    platform::CanvasScaler* scaler = nullptr;
    platform::Canvas* canvas = nullptr;
    table::TableController* background = nullptr;
    GameObject* header = nullptr;
    engine::Deck* deck = nullptr;
    CardArtSizer* sizer = nullptr;
    std::array<SeatViews, 4> seats;
    std::array<engine::Player*, 4> players{};
    PlateViews us;
    PlateViews them;
    table::SpadesStartAnimHandler* intro = nullptr;
    // On the interface canvas, apart from the table: held weakly.
    platform::WeakRef<table::PlayedCardPanelController> playedCards;
    platform::WeakRef<table::SaveFailureNotice> saveFailure;
};

// The deck's card size for a window of that shape.
glm::vec2 CardUnits(const engine::Deck& deck, bool landscape) {
    return landscape ? deck.horizontallOrientationCardsSize : deck.verticalOrientationCardsSize;
}

// Lays the built table out for a landscape window or a portrait one: what the build does
// once, and what a turned window asks for again.
void LayTable(const TableViews& views, bool landscape) {
    const TableLayout& layout = landscape ? kLandscape : kPortrait;
    views.scaler->SetReferenceResolution(layout.reference);
    views.canvas->Refit();
    LayHeader(views.header, layout, landscape);

    const glm::vec2 card = CardUnits(*views.deck, landscape);
    views.deck->gameObject()->rectTransform()->SetSizeDelta(card);
    const glm::vec2 shown = card * engine::CardViewSettings::Scale();
    views.sizer->cardUnits = shown;
    SetTableCardPixels(shown, views.canvas->scaleFactor());
    for (std::size_t i = 0; i < views.seats.size(); ++i)
        LaySeat(views.seats[i], layout.seats[i], layout, card);
    LayPlate(views.us, layout);
    LayPlate(views.them, layout);
}

// Lays out again what the build laid out for the other shape: the table's layout, the cards
// (held, played or won), the felt, the intro's panels and the interface's shape-bound parts.
void TurnTable(const TableViews& views, bool landscape) {
    const TableLayout& layout = landscape ? kLandscape : kPortrait;
    LayTable(views, landscape);
    const glm::vec2 card = CardUnits(*views.deck, landscape);
    views.deck->SetCardSize(card);
    for (engine::Card* c : views.deck->GetDefaultCards())
        if (c != nullptr) ShadeCard(c, card);
    for (const SeatViews& seat : views.seats) {
        seat.seat->hand->SetCardSize(card);
        seat.seat->playPoint->SetSize(card);
    }
    PlaceHintButton(dynamic_cast<engine::Human*>(views.seats[0].seat));
    PlaceAvatars(views.players, views.scaler->gameObject());
    views.background->FollowShape(landscape);
    table::TeamIntroViews::FollowPlates(views.intro, layout.introLeft, layout.introRight);
    if (table::PlayedCardPanelController* played = views.playedCards.Get())
        played->LayOut(landscape);
    if (table::SaveFailureNotice* notice = views.saveFailure.Get()) notice->LayOut(landscape);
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
    hooks->isIntroRunning = [core] {
        const engine::Spades* game = core.Get();
        if (game == nullptr) return false;
        const engine::GameStates state = game->FsmState();
        return state == engine::GameStates::Init || state == engine::GameStates::Prepare;
    };
    // The live options, without creating the settings container where none exists yet.
    const auto liveOptions = &engine::GameplaySettingsManager::LiveGameSettings;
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
    TableViews views;

    // The table is a canvas of its own below the interface's; world space is screen pixels.
    GameObject* table = GameObject::Create("Table", nullptr, true);
    auto* canvas = views.canvas = table->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(0);
    auto* scaler = views.scaler = table->AddComponent<platform::CanvasScaler>();
    scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);

    table::TableController* background = views.background = BuildBackground(table, landscape);
    GameObject* header = views.header = background->headerBackground.Get();
    RegisterTableArt(background);
    GameObject* centre = Child("TableCentre", table, glm::vec2(0.0f));

    GameObject* deckGo = Child("Deck", table, glm::vec2(0.0f));
    auto* deck = views.deck = deckGo->AddComponent<engine::Deck>();
    const glm::vec2 card = CardUnits(*deck, landscape);
    deckGo->AddComponent<CardScaleZone>()->cardScale = engine::CardViewSettings::Scale();
    views.sizer = table->AddComponent<CardArtSizer>();
    views.sizer->canvas = canvas;
    for (int i = 0; i < engine::Deck::kCardCount; ++i) {
        engine::Card* c = engine::Card::CreateTemplate(deckGo, "Card" + std::to_string(i));
        c->rotateRoot->SetLocalScale(glm::vec3(engine::CardViewSettings::Scale()));
        ShadeCard(c, card);
        if (auto* shadow = c->shadow->gameObject()->GetComponent<platform::Image>()) {
            shadow->SetColor(platform::kWhite);
            shadow->SetSprite(platform::MakeSprite("card_shadow"));
        }
    }

    GameObject* seatsRoot = PanelKit::Stretch("Seats", table);
    std::array<engine::Player*, 4> seats{};
    for (std::size_t i = 0; i < layout.seats.size(); ++i) {
        views.seats[i] = BuildSeat(layout.seats[i], seatsRoot, centre);
        seats[i] = views.players[i] = views.seats[i].seat;
    }

    GameObject* plates = PanelKit::Stretch("TeamScores", header);
    plates->rectTransform()->SetPivot({0.5f, 1.0f});
    views.us = BuildPlate("TeamScoreUs", engine::Team::SideType::Us, plates, {seats[0], seats[2]});
    views.them =
        BuildPlate("TeamScoreThem", engine::Team::SideType::Them, plates, {seats[1], seats[3]});
    engine::TeamScore* us = views.us.plate;
    engine::TeamScore* them = views.them.plate;
    LayTable(views, landscape);

    GameObject* intro = GameObject::Create("SpadesStartAnimHandler", table);
    auto* introHandler = views.intro = intro->AddComponent<table::SpadesStartAnimHandler>();
    table::TeamIntroViews::Build(introHandler, centre, us->gameObject()->rectTransform(),
                                 them->gameObject()->rectTransform(), layout.introLeft,
                                 layout.introRight);

    GameObject* controllerGo = GameObject::Create("Spades", table);
    auto* spades = controllerGo->AddComponent<engine::Spades>(MakeTablePorts());
    spades->deck = deck;
    spades->spadesStartAnimHandler = introHandler;
    spades->players = seats;
    spades->teamScores = {us, them};
    us->spades = spades;
    them->spades = spades;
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
    const std::shared_ptr<const table::TableHooks> hooks = MakeTableHooks(spades, seats);
    parts.ui = table::BuildTableUi(nullptr, us, hooks);

    platform::Engine::BuildScope scope;
    InstallAds(parts);
    InstallFeatures(parts);
    InstallTableExtras(parts);
    InstallCustomization(parts);
    InstallSettings(parts);
    InstallOutreach(parts);
    views.playedCards = parts.playedCards;
    views.saveFailure = parts.saveFailure;
    auto* turner = table->AddComponent<TableTurner>();
    turner->landscape = landscape;
    turner->hooks = hooks;
    turner->turn = [views](bool toLandscape) { TurnTable(views, toLandscape); };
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
