/*
 * Builds the row of three seat bubbles and returns the view whose pointers reach their
 * controllers. Each slot holds a name label, a faint waiting plate and the bubble itself, which
 * starts inactive so that the plate shows until the bubble is switched on. No bid is filled in
 * here; the controllers are only wired up for the view to use.
 */
#include "table/players_bids_row.h"

#include <string>

#include "engine/player_position.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "table/bid_message_controller.h"
#include "table/panel_kit.h"
#include "table/player_name_setter.h"
#include "table/players_bids_view.h"
#include "table/table_hooks.h"

namespace table {

namespace {

// One of the bubbles repeating an earlier bid: the seat's name over it.
BidMessageController* MakeBidBubble(platform::GameObject* parent, engine::PlayerPosition seat,
                                    glm::vec2 pos) {
    // Offsets inside the slot are from its centre: the name spans -190 to 10 and the bubble 15 to
    // 155, so a full-width name still stops 5 units short.
    platform::GameObject* slot = PanelKit::Rect(std::string(engine::PositionName(seat)) + "Bid",
                                                parent, glm::vec2(380.0f, 70.0f), pos);
    // Room for the longest name a player may type, right up to the bubble.
    platform::Text* name = PanelKit::Label("Name", slot, glm::vec2(200.0f, 70.0f),
                                           glm::vec2(-90.0f, 0.0f), engine::DefaultSeatName(seat), 28,
                                           PanelKit::kMuted, platform::TextAnchor::MiddleRight);
    // A typed name may contain characters that look like markup; with rich text off they are drawn
    // as typed.
    name->SetRichText(false);
    auto* setter = name->gameObject()->AddComponent<PlayerNameSetter>();
    setter->position = seat;
    setter->playerName = name;
    // Where the bubble appears once the seat has bid.
    platform::GameObject* empty =
        PanelKit::Rect("Waiting", slot, glm::vec2(140.0f, 60.0f), glm::vec2(85.0f, 0.0f));
    PanelKit::AddPlate(empty, glm::vec2(140.0f, 60.0f), 14, platform::Color32(255, 255, 255, 28));
    PanelKit::Label("Text", empty, glm::vec2(140.0f, 60.0f), glm::vec2(0.0f), "...", 30,
                    PanelKit::kMuted);
    // Takes the size and offset of the waiting plate, so it covers the plate instead of standing
    // beside it.
    platform::GameObject* bubble =
        PanelKit::Rect("Bubble", slot, glm::vec2(140.0f, 60.0f), glm::vec2(85.0f, 0.0f));
    PanelKit::AddPlate(bubble, glm::vec2(140.0f, 60.0f), 14, platform::Color32(250, 250, 245));
    platform::Text* text =
        PanelKit::Label("Text", bubble, glm::vec2(140.0f, 60.0f), glm::vec2(0.0f), "", 32,
                        platform::Color32(25, 35, 50), platform::TextAnchor::MiddleCenter, true);
    auto* controller = bubble->AddComponent<BidMessageController>();
    controller->messageText = text;
    // The bare placeholder, with no words around it.
    controller->bidTemplate = "{0}";
    bubble->SetActive(false);
    return controller;
}

}  // namespace

PlayersBidsView* CreatePlayersBidsRow(platform::GameObject* parent, glm::vec2 pos) {
    platform::GameObject* row =
        PanelKit::Rect("PlayersBids", parent, glm::vec2(1180.0f, 80.0f), pos);
    auto* bids = row->AddComponent<PlayersBidsView>();
    // Slots 380 wide stand 390 apart, which leaves gaps of 10 and puts the outer edges at 580
    // either side, inside the row's 590.
    bids->west = MakeBidBubble(row, engine::PlayerPosition::West, glm::vec2(-390.0f, 0.0f));
    bids->north = MakeBidBubble(row, engine::PlayerPosition::North, glm::vec2(0.0f, 0.0f));
    bids->east = MakeBidBubble(row, engine::PlayerPosition::East, glm::vec2(390.0f, 0.0f));
    return bids;
}

}  // namespace table
