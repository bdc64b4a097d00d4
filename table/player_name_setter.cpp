/*
 * Writes a seat's name into a label on each enable, leaving the label's text as it is when the
 * hooks know no name for the seat.
 */
#include "table/player_name_setter.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "table/table_hooks.h"

namespace table {

void PlayerNameSetter::Awake() {
    if (playerName.Get() == nullptr) playerName = gameObject()->GetComponent<platform::Text>();
}

void PlayerNameSetter::OnEnable() {
    platform::Text* label = playerName.Get();
    if (label == nullptr) return;
    std::optional<std::string> name = Hooks().SeatName(position);
    if (!name) return;
    label->SetRichText(false);
    label->SetText(*name);
}

}  // namespace table
