#pragma once

#include "engine/player_position.h"
#include "platform/component.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"

namespace platform {
class Text;
}  // namespace platform

namespace table {

// A label that shows one seat's name whenever it is enabled.
class PlayerNameSetter : public platform::Component, public TableHooksUser {
public:
    // The label on the same object (taken when none is set).
    platform::WeakRef<platform::Text> playerName;
    engine::PlayerPosition position = engine::PlayerPosition::South;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace table
