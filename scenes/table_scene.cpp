#include "scenes/table_scene.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/bot.h"
#include "engine/card.h"
#include "engine/deck.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/table_feedback.h"
#include "engine/team_score.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/bid_message_controller.h"
#include "table/features/tutorial_manager.h"
#include "table/spades_start_anim_handler.h"

namespace scenes {

namespace {

using engine::PlayerPosition;
using platform::GameObject;

// Table layout in world units: a 1280 x 720 table centred on the origin, y up.
struct SeatLayout {
    PlayerPosition position;
    const char* name;
    const char* defaultName;
    glm::vec3 place;      // the seat's anchor (its hand)
    glm::vec3 playPoint;  // where its card lands, relative to the table centre
    glm::vec2 handSize;
};

constexpr std::array<SeatLayout, 4> kSeats = {{
    {PlayerPosition::South,
     "South",
     "You",
     {0.0f, -270.0f, 0.0f},
     {0.0f, -70.0f, 0.0f},
     {620.0f, 190.0f}},
    {PlayerPosition::West,
     "West",
     "West",
     {-520.0f, 20.0f, 0.0f},
     {-110.0f, 0.0f, 0.0f},
     {160.0f, 120.0f}},
    {PlayerPosition::North,
     "North",
     "North",
     {0.0f, 300.0f, 0.0f},
     {0.0f, 70.0f, 0.0f},
     {300.0f, 120.0f}},
    {PlayerPosition::East,
     "East",
     "East",
     {520.0f, 20.0f, 0.0f},
     {110.0f, 0.0f, 0.0f},
     {160.0f, 120.0f}},
}};

GameObject* Child(const std::string& name, GameObject* parent, glm::vec3 localPosition,
                  glm::vec2 size = glm::vec2(0.0f)) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->transform()->SetLocalPosition(localPosition);
    if (size != glm::vec2(0.0f)) go->rectTransform()->SetSizeDelta(size);
    return go;
}

platform::Text* Label(const std::string& name, GameObject* parent, glm::vec3 localPosition,
                      const std::string& text = "") {
    GameObject* go = Child(name, parent, localPosition, glm::vec2(160.0f, 32.0f));
    auto* label = go->AddComponent<platform::Text>();
    label->SetText(text);
    return label;
}

engine::Player* BuildSeat(const SeatLayout& layout, GameObject* seats, GameObject* tableCentre) {
    GameObject* root = Child(layout.name, seats, layout.place);
    engine::Player* seat = nullptr;
    if (layout.position == PlayerPosition::South) {
        auto* human = root->AddComponent<engine::Human>();
        human->tipTransform = Child("Tip", root, {0.0f, 160.0f, 0.0f})->transform();
        seat = human;
    } else {
        seat = root->AddComponent<engine::Bot>();
    }
    seat->position = layout.position;
    seat->defaultName = layout.defaultName;

    GameObject* handGo = Child("Hand", root, glm::vec3(0.0f), layout.handSize);
    auto* hand = handGo->AddComponent<engine::Hand>();
    hand->isHuman = layout.position == PlayerPosition::South;
    seat->hand = hand;

    seat->discardPile = Child("DiscardPile", root, {0.0f, 0.0f, 0.0f})->transform();

    GameObject* playGo = Child("PlayPoint", tableCentre, layout.playPoint, {100.0f, 140.0f});
    auto* playPoint = playGo->AddComponent<engine::PlayingCardAreaHandler>();
    GameObject* playImage = Child("Image", playGo, glm::vec3(0.0f), {100.0f, 140.0f});
    playImage->AddComponent<platform::Image>();
    playPoint->image = playImage;
    seat->playPoint = playPoint;

    GameObject* panelBid = Child("PanelBid", root, {0.0f, 110.0f, 0.0f}, {170.0f, 70.0f});
    seat->panelBid = panelBid;
    seat->nameText = Label("NameText", panelBid, {0.0f, 16.0f, 0.0f}, layout.defaultName);
    seat->scoresText = Label("ScoresText", panelBid, {0.0f, -16.0f, 0.0f});

    GameObject* buttonGo = Child("EditNameButton", panelBid, glm::vec3(0.0f), {170.0f, 70.0f});
    buttonGo->AddComponent<platform::Image>();
    seat->editNameButton = buttonGo->AddComponent<platform::Button>();

    GameObject* nilGo = Child("NilPanel", panelBid, {0.0f, -34.0f, 0.0f}, {170.0f, 6.0f});
    seat->nilPanel = nilGo->AddComponent<platform::Image>();
    nilGo->SetActive(false);

    GameObject* bubbleGo = Child("BidMessage", root, {0.0f, 170.0f, 0.0f}, {150.0f, 48.0f});
    auto* bubble = bubbleGo->AddComponent<table::BidMessageController>();
    bubble->messageText = Label("Text", bubbleGo, glm::vec3(0.0f));
    bubbleGo->SetActive(false);
    seat->bidMessage = bubble;
    return seat;
}

engine::TeamScore* BuildPlate(const std::string& name, engine::Team::SideType side, glm::vec3 place,
                              GameObject* parent, std::vector<engine::Player*> seats) {
    GameObject* go = Child(name, parent, place, {220.0f, 90.0f});
    auto* plate = go->AddComponent<engine::TeamScore>();
    plate->sideType = side;
    plate->players = std::move(seats);
    plate->textBid = Label("TextBid", go, {0.0f, 26.0f, 0.0f});
    plate->textScore = Label("TextScore", go, {0.0f, -8.0f, 0.0f});
    plate->textCountBid = Label("TextCountBid", go, {0.0f, -8.0f, 0.0f});
    return plate;
}

}  // namespace

void BuildTableScene() {
    // The deck and the seats name their sounds and vibrations; they go to the managers.
    engine::TableFeedback::SetSoundSink([](const std::string& name) {
        if (auto se = foundation::SoundManager::FromName(name)) foundation::SoundManager::Play(*se);
    });
    engine::TableFeedback::SetHapticSink([](engine::TableFeedback::Impact impact) {
        using foundation::HapticManager;
        HapticManager::Play(impact == engine::TableFeedback::Impact::Light
                                ? HapticManager::HapticTypes::LightImpact
                                : HapticManager::HapticTypes::MediumImpact);
    });
    // Services the table reads first; as singletons they are kept across loads, and the
    // copies a reload brings remove themselves.
    GameObject::Create("GameplaySettingsManager")->AddComponent<engine::GameplaySettingsManager>();
    GameObject::Create("SpadesManagerHelper")->AddComponent<engine::SpadesManagerHelper>();
    GameObject::Create("TutorialManager")->AddComponent<table::TutorialManager>();

    GameObject* table = GameObject::Create("Table", nullptr, true);
    table->rectTransform()->SetSizeDelta({1280.0f, 720.0f});
    GameObject* centre = Child("TableCentre", table, glm::vec3(0.0f));
    GameObject* seatsRoot = Child("Seats", table, glm::vec3(0.0f));

    std::array<engine::Player*, 4> seats{};
    for (std::size_t i = 0; i < kSeats.size(); ++i)
        seats[i] = BuildSeat(kSeats[i], seatsRoot, centre);

    GameObject* deckGo = Child("Deck", table, glm::vec3(0.0f));
    auto* deck = deckGo->AddComponent<engine::Deck>();
    for (int i = 0; i < engine::Deck::kCardCount; ++i)
        engine::Card::CreateTemplate(deckGo, "Card" + std::to_string(i));

    GameObject* plates = Child("TeamScores", table, glm::vec3(0.0f));
    auto* us = BuildPlate("TeamScoreUs", engine::Team::SideType::Us, {-500.0f, 300.0f, 0.0f},
                          plates, {seats[0], seats[2]});
    auto* them = BuildPlate("TeamScoreThem", engine::Team::SideType::Them, {500.0f, 300.0f, 0.0f},
                            plates, {seats[1], seats[3]});

    GameObject* intro = GameObject::Create("SpadesStartAnimHandler", table);
    auto* introHandler = intro->AddComponent<table::SpadesStartAnimHandler>();

    GameObject* controllerGo = GameObject::Create("Spades", table);
    auto* spades = controllerGo->AddComponent<engine::Spades>();
    spades->deck = deck;
    spades->spadesStartAnimHandler = introHandler;
    spades->players = seats;
    spades->teamScores = {us, them};
}

void RegisterTableScene() {
    if (platform::SceneManager::IsRegistered(kTableSceneName)) return;
    platform::SceneManager::Register(kTableSceneName, &BuildTableScene);
}

}  // namespace scenes
