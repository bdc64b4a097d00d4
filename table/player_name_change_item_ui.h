#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/player_position.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

// One row of the names panel: a seat's name and its edit button. The seat is known by its
// position and reached through the game facade.
class PlayerNameChangeItemUI : public platform::Component, public TableHooksUser {
public:
    platform::WeakRef<platform::Text> pName;
    platform::WeakRef<platform::Button> button;
    engine::PlayerPosition position = engine::PlayerPosition::South;
    // Raised by the edit button with the row's seat.
    platform::SceneEvent<engine::PlayerPosition> onChangeButtonClicked;

    // The label shows the seat's name (its default while the seat does not exist).
    void Init();
    void SetName(const std::string& value);
    engine::PlayerPosition Position() const { return position; }

    static PlayerNameChangeItemUI* Create(platform::GameObject* parent,
                                          engine::PlayerPosition position, glm::vec2 pos,
                                          float width);

    void Awake() override;
};

}  // namespace table
