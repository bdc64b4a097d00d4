/*
 * Builds a table row with a seat label, a name label and an edit button, and turns a click into an
 * event carrying the row's seat. Create lays out the strip and fills in the members, Awake binds
 * the click, and Init fetches the name through the hooks. Awake wires only a button that is
 * already set, and Create sets it after adding the component, so Awake has to wait until Create is
 * done.
 */
#include "table/player_name_change_item_ui.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"

namespace table {

void PlayerNameChangeItemUI::Init() {
    // The default replaces a missing name only; a seat whose name is empty shows an empty label.
    std::optional<std::string> name = Hooks().SeatName(position);
    SetName(name ? *name : std::string(engine::DefaultSeatName(position)));
}

void PlayerNameChangeItemUI::SetName(const std::string& value) {
    if (platform::Text* label = pName.Get()) {
        // A name is what a person typed: never styled.
        label->SetRichText(false);
        label->SetText(value);
    }
}

void PlayerNameChangeItemUI::Awake() {
    // The listener holds a weak reference, so a click that outlives the row does nothing.
    platform::WeakRef<PlayerNameChangeItemUI> self(this);
    if (platform::Button* b = button.Get())
        b->onClick().AddListener([self] {
            if (PlayerNameChangeItemUI* row = self.Get())
                row->onChangeButtonClicked.Invoke(row->position);
        });
}

PlayerNameChangeItemUI* PlayerNameChangeItemUI::Create(platform::GameObject* parent,
                                                       engine::PlayerPosition position,
                                                       glm::vec2 pos, float width) {
    const float height = 72.0f;
    platform::GameObject* strip = PanelKit::Rect(
        std::string(engine::PositionName(position)) + "Row", parent, glm::vec2(width, height), pos);
    PanelKit::AddImage(strip, PanelKit::kRow);
    // Seat, name and button side by side, the name with room for the longest one a player may
    // type.
    const float seatWidth = 130.0f;
    const float buttonWidth = 130.0f;
    const float gap = 10.0f;
    PanelKit::Label("Seat", strip, glm::vec2(seatWidth, height),
                    glm::vec2(-width * 0.5f + gap + seatWidth * 0.5f, 0.0f),
                    engine::PositionName(position), 30, PanelKit::kMuted,
                    platform::TextAnchor::MiddleLeft);
    auto* row = strip->AddComponent<PlayerNameChangeItemUI>();
    row->position = position;
    // Four gaps: one at each edge and one on either side of the name. A width of 840 leaves 840 -
    // 130 - 130 - 40 = 540 for the name.
    const float nameWidth = width - seatWidth - buttonWidth - 4.0f * gap;
    row->pName = PanelKit::Label(
        "Name", strip, glm::vec2(nameWidth, height),
        glm::vec2(-width * 0.5f + 2.0f * gap + seatWidth + nameWidth * 0.5f, 0.0f),
        engine::DefaultSeatName(position), 34, PanelKit::kText, platform::TextAnchor::MiddleLeft, true);
    row->pName->SetRichText(false);
    row->button = PanelKit::MakeButton("EditButton", strip, glm::vec2(buttonWidth, 60.0f),
                                       glm::vec2(width * 0.5f - gap - buttonWidth * 0.5f, 0.0f),
                                       "Edit", PanelKit::kBlue, 30);
    return row;
}

}  // namespace table
