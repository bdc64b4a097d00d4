#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/i_hint_handler.h"
#include "platform/weak_ref.h"
#include "table/hint_selection.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace table {

// Owns the highlight under the card the play hint picked; at most one at a time.
class HintHandler : public engine::IHintHandler {
public:
    // Replaces the highlight by a new one under `parent`, drawn beneath its siblings. The
    // offset, rotation, scale offset and copy flag the seat passes do not change the result.
    // The template's copy carries the highlight's HintSelection.
    void Create(const HintTemplate& hintTemplate, platform::Transform* parent,
                glm::vec3 positionOffset = glm::vec3(0.0f),
                glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                glm::vec2 scaleOffset = glm::vec2(0.0f), bool copyRect = true) override;
    // Destroys the highlight, if there is one.
    void Remove() override;

    HintSelection* selection() const { return selection_.Get(); }

private:
    platform::WeakRef<HintSelection> selection_;
};

}  // namespace table
