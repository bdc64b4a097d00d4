/*
 * Assembles a dialog with a row per seat and links the rows to the table's hooks. Create builds
 * the rows, Awake fills them and forwards their edit clicks as rename requests, and OnEnable reads
 * the names again. A new name comes back separately through SetName.
 */
#include "table/player_names_info_panel_controller_ui.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/weak_ref.h"
#include "table/panel_kit.h"
#include "table/player_name_change_item_ui.h"
#include "table/table_hooks.h"

namespace table {

void PlayerNamesInfoPanelControllerUI::SetName(engine::PlayerPosition position,
                                               const std::string& name) {
    for (auto& ref : namesDictionary) {
        PlayerNameChangeItemUI* row = ref.Get();
        if (row != nullptr && row->Position() == position) {
            row->SetName(name);
            return;
        }
    }
}

void PlayerNamesInfoPanelControllerUI::Awake() {
    platform::WeakRef<PlayerNamesInfoPanelControllerUI> self(this);
    for (auto& ref : namesDictionary) {
        PlayerNameChangeItemUI* row = ref.Get();
        if (row == nullptr) continue;
        row->Init();
        row->onChangeButtonClicked.AddListener([self](engine::PlayerPosition position) {
            if (PlayerNamesInfoPanelControllerUI* panel = self.Get())
                panel->Hooks().EditSeatName(position);
        });
    }
}

// Names may have changed while the panel was hidden, so the rows are read again.
void PlayerNamesInfoPanelControllerUI::OnEnable() {
    for (auto& ref : namesDictionary)
        if (PlayerNameChangeItemUI* row = ref.Get()) row->Init();
}

void PlayerNamesInfoPanelControllerUI::OnDestroy() {
    for (auto& ref : namesDictionary)
        if (PlayerNameChangeItemUI* row = ref.Get())
            row->onChangeButtonClicked.RemoveAllListeners();
}

PlayerNamesInfoPanelControllerUI* PlayerNamesInfoPanelControllerUI::Create(
    platform::GameObject* parent, glm::vec2 size, glm::vec2 pos) {
    // Opened before anything is built, because Awake walks namesDictionary, which is filled only
    // after the component has been added.
    platform::Engine::BuildScope scope;
    platform::GameObject* body = PanelKit::Dialog("PlayerNamesPanel", parent, size, pos);
    platform::GameObject* root = body->parent();
    auto* panel = root->AddComponent<PlayerNamesInfoPanelControllerUI>();
    PanelKit::Label("Title", body, glm::vec2(size.x - 40.0f, 70.0f),
                    glm::vec2(0.0f, size.y * 0.5f - 55.0f), "PLAYER NAMES", 44, PanelKit::kTitle,
                    platform::TextAnchor::MiddleCenter, true);
    const engine::PlayerPosition seats[] = {
        engine::PlayerPosition::South, engine::PlayerPosition::West, engine::PlayerPosition::North,
        engine::PlayerPosition::East};
    // Four rows under the title, clear of the frame at the bottom.
    float y = size.y * 0.5f - 140.0f;
    for (engine::PlayerPosition seat : seats) {
        panel->namesDictionary.emplace_back(
            PlayerNameChangeItemUI::Create(body, seat, glm::vec2(0.0f, y), size.x - 60.0f));
        // Rows are 72 high, so a step of 84 leaves 12 between them. With a height of 520 they sit
        // at 120, 36, -48 and -132.
        y -= 84.0f;
    }
    return panel;
}

}  // namespace table
