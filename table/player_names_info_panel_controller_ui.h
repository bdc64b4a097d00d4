#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/player_position.h"
#include "platform/component.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

class PlayerNameChangeItemUI;

// The seat names panel: one row per seat; a row's edit button asks its seat for a rename.
class PlayerNamesInfoPanelControllerUI : public platform::Component, public TableHooksUser {
public:
    std::vector<platform::WeakRef<PlayerNameChangeItemUI>> namesDictionary;

    // The first row of that seat shows `name`; nothing when no row shows the seat.
    void SetName(engine::PlayerPosition position, const std::string& name);

    // The panel of `size` under `parent` with the four seats, South first.
    static PlayerNamesInfoPanelControllerUI* Create(platform::GameObject* parent, glm::vec2 size,
                                                    glm::vec2 pos = glm::vec2(0.0f));

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace table
