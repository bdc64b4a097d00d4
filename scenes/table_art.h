#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/weak_ref.h"

namespace table {
class TableController;
}  // namespace table

namespace scenes {

// The table's pictures, painted by code on demand and cached by the renderer:
//   "card_front/<design>/<card>" (the deck's face names, e.g. "card_front/0/SA"),
//   "card_back/<design>", "card_shadow",
//   "table_header/<origin|skin>/<landscape|portrait>",
//   "score_plate/<us|them>/<w>x<h>", "bid_bubble/<down|up|left|right>/<w>x<h>",
// plus the effect sprites and felts of table/table_effects_art.h and the panel plates of
// table/panel_art.h. Cards are painted at the size they show on screen. The skin's header bar is
// that of `background`'s current table skin (the default skin without one). Safe to call often.
void RegisterTableArt(platform::WeakRef<table::TableController> background = {});

// Pixel size the cards are painted at: the table's card size on the current screen.
// `cardUnits` is the deck's card size in table units, `unitsToPixels` the table canvas scale.
void SetTableCardPixels(glm::vec2 cardUnits, float unitsToPixels);
glm::ivec2 TableCardPixels();

std::string ScorePlateSprite(bool us, glm::ivec2 size);
std::string BidBubbleSprite(const std::string& tail, glm::ivec2 size);

}  // namespace scenes
