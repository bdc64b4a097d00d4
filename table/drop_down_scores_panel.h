#pragma once

#include <glm/vec2.hpp>

#include "foundation/fade_in_out_panel.h"
#include "table/table_hooks.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// A drop-down panel whose open or closed state is remembered between launches (once the
// tutorial hand is behind the player).
class DropDownScoresPanel : public foundation::FadeInOutPanel, public TableHooksUser {
public:
    static constexpr const char* kStateKey = "drop_down_panel_scores_state";

    // Opens the panel when it was left open (after the tutorial), else closes it.
    void UpdateView();

    // An empty drop-down body of `size` under `parent`, hanging from its top edge; the caller
    // puts the content in it.
    static DropDownScoresPanel* Create(platform::GameObject* parent, glm::vec2 size);

    void Awake() override;

protected:
    void SaveState() override;
};

}  // namespace table
