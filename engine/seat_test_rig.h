/*
 * Builds a complete seat for tests without loading the table scene: the constructor creates the
 * object tree, installs the bots' logic and wires each view into the seat component. Tests then
 * fill the hand through Deal, which parses short card names, and move time forward with RunFrames.
 * The public pointers only observe the engine's objects, and the rig itself destroys none of them.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bots/bot_table_logic.h"
#include "engine/card.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades_manager_helper.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/bid_message_controller.h"

namespace engine {

// Tests: a seat with every view it drives, wired as the table scene wires it.
template <class Seat>
struct SeatRig {
    static constexpr glm::vec2 kCardSize{100.0f, 140.0f};

    Seat* seat = nullptr;
    engine::Hand* hand = nullptr;
    table::BidMessageController* bubble = nullptr;
    platform::Text* scores = nullptr;
    platform::Text* name = nullptr;
    platform::Image* nil = nullptr;
    PlayingCardAreaHandler* playPoint = nullptr;
    platform::Transform* discardPile = nullptr;

    explicit SeatRig(PlayerPosition position, std::string defaultName = "Seat") {
        // Declared first and alive until the constructor returns, so the scope covers the creation
        // of every object as well as the wiring of the seat's fields at the end.
        platform::Engine::BuildScope scope;
        platform::GameObject* root = platform::GameObject::Create("Seat", nullptr, true);
        platform::GameObject* handObject = platform::GameObject::Create("Hand", root, true);
        handObject->rectTransform()->SetSizeDelta({600.0f, 200.0f});
        hand = handObject->AddComponent<engine::Hand>();
        // Only a rig built for South gets a human hand; the other positions are computer seats.
        hand->isHuman = position == PlayerPosition::South;

        platform::GameObject* bubbleObject = platform::GameObject::Create("Bubble", root, true);
        bubble = bubbleObject->AddComponent<table::BidMessageController>();
        bubble->messageText = platform::GameObject::Create("Text", bubbleObject, true)
                                  ->AddComponent<platform::Text>();
        bubbleObject->SetActive(false);

        scores = platform::GameObject::Create("Scores", root, true)->AddComponent<platform::Text>();
        name = platform::GameObject::Create("Name", root, true)->AddComponent<platform::Text>();
        nil = platform::GameObject::Create("Nil", root, true)->AddComponent<platform::Image>();
        nil->gameObject()->SetActive(false);

        platform::GameObject* area = platform::GameObject::Create("PlayPoint", root, true);
        area->transform()->SetPosition({0.0f, 300.0f, 0.0f});
        playPoint = area->AddComponent<PlayingCardAreaHandler>();
        playPoint->image = platform::GameObject::Create("Image", area, true);

        discardPile = platform::GameObject::Create("Discard", root, true)->transform();
        discardPile->SetPosition({500.0f, 500.0f, 7.0f});

        // The seats reason with the bots' logic, as the table scene hands it.
        bots::InstallBotTableLogic(*SpadesManagerHelper::Instance());

        // Added after the bots' logic is installed, and wired while the build scope is still open.
        // The facade instance is dereferenced just above, so it must exist before a rig is
        // constructed.
        seat = root->AddComponent<Seat>();
        seat->position = position;
        seat->defaultName = std::move(defaultName);
        seat->hand = hand;
        seat->bidMessage = bubble;
        seat->scoresText = scores;
        seat->nameText = name;
        seat->nilPanel = nil;
        seat->playPoint = playPoint;
        seat->discardPile = discardPile;
    }

    // A table card of the given value, not yet in any hand.
    Card* MakeCard(Suits suit, Ranks rank) {
        // Every call makes a separate card object, so asking twice for the same value gives two
        // cards. Init takes the rank before the suit, the reverse of this method's parameters.
        Card* card = Card::CreateTemplate(seat->gameObject());
        card->Init(rank, suit, nullptr, nullptr, kCardSize);
        return card;
    }
    // Deals `cards` ("D5", "SA"...) into the seat's hand.
    void Deal(const std::vector<std::string>& cards) {
        // The first character is the suit and the rest is the rank, so "D10" splits into 'D' and
        // "10". An empty string throws, because substr(1) starts past its end.
        for (const std::string& text : cards)
            seat->AddCard(MakeCard(ParseSuit(text[0]), ParseRank(text.substr(1))));
    }
    static Suits ParseSuit(char c) {
        switch (c) {
            case 'C':
                return Suits::CLUBS;
            case 'H':
                return Suits::HEARTS;
            case 'S':
                return Suits::SPADES;
            // Not only 'D' ends up here: any other character, including a lower-case suit letter,
            // also gives diamonds.
            default:
                return Suits::DIAMONDS;
        }
    }
    static Ranks ParseRank(const std::string& r) {
        if (r == "J") return Ranks::JACK;
        if (r == "Q") return Ranks::QUEEN;
        if (r == "K") return Ranks::KING;
        if (r == "A") return Ranks::ACE;
        // Number ranks rely on the enumerators having their face value, so "5" becomes the value
        // 5. Text that does not start with a number makes stoi throw, and the range is not
        // checked.
        return static_cast<Ranks>(std::stoi(r));
    }
};

// Steps the one shared engine, so every rig alive in it advances together. Zero or a negative
// count runs no frame.
inline void RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        platform::Engine::Instance().RunFrame();
}

}  // namespace engine
