#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/player_position.h"
#include "platform/ui/color.h"

namespace scenes {

// The table's layout values, one set per window shape; the table scene's builder reads them.

// Where one seat's things sit. The seat's root is pinned to a point of the table's rect
// (`anchor`, fractions of its size), so the seats keep to the edges whatever the window's
// shape; the rest is in table units from that point. Play points are from the table's centre.
struct SeatPlace {
    engine::PlayerPosition position;
    const char* name;
    glm::vec2 anchor;
    glm::vec2 hand;
    float handAngle;  // about z: each hand's cards point their tops at the table's middle
    float handWidth;
    glm::vec2 panel;  // the name plate; the seat's won tricks are swept under it
    glm::vec2 bubble;
    const char* tail;  // the bubble's tail points at the plate
    glm::vec2 play;
    float playAngle;
};

struct TableLayout {
    glm::vec2 reference;  // table units that fill the screen (the whole area stays visible)
    float headerHeight;
    glm::vec2 plateSize;
    float plateX;      // the two plates sit at -plateX (us) and +plateX (them) from the centre...
    float plateShift;  // ...moved right by this, clear of the score button at the top left
    glm::vec2 panelSize;
    glm::vec2 bubbleSize;
    float botCardScale;
    // Where the tutorial's tips grow out of, from South's name plate: in open felt beside the
    // trick, so that neither the cards played nor South's hand are covered.
    glm::vec2 tip;
    // Where the team intro's name plates start from the middle of the table. They ride on the
    // team panel while it grows to 1.8 times its size, so they end up 1.8 times as far out:
    // clear of the panel, with room for the avatar each plate carries on its inner side.
    glm::vec2 introLeft;
    glm::vec2 introRight;
    std::array<SeatPlace, 4> seats;
};

// A landscape window (the tablet table) and a portrait one (the phone table).
extern const TableLayout kLandscape;
extern const TableLayout kPortrait;

// The seats' name plates, and the ink of the bid bubbles' text.
inline constexpr platform::Color kPlateFill = platform::Color32(14, 30, 52, 215);
inline constexpr platform::Color kPlateRim = platform::Color32(212, 170, 72);
inline constexpr platform::Color kInk = platform::Color32(34, 38, 48);

}  // namespace scenes
