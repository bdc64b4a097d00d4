#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/weak_ref.h"
#include "table/hint_selection.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace table {

// Owns the highlight under the card the play hint picked; at most one at a time.
class HintHandler : public platform::Component {
public:
    // Makes a copy of the seat's highlight template under `parent`. An empty template makes
    // the standard highlight.
    using HintTemplate = std::function<HintSelection*(platform::GameObject* parent)>;

    // Replaces the highlight by a new one under `parent`, drawn beneath its siblings. The
    // offset, rotation, scale offset and copy flag the seat passes do not change the result.
    void Create(const HintTemplate& hintTemplate, platform::Transform* parent,
                glm::vec3 positionOffset = glm::vec3(0.0f),
                glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                glm::vec2 scaleOffset = glm::vec2(0.0f), bool copyRect = true);
    // Destroys the highlight, if there is one.
    void Remove();

    HintSelection* selection() const { return selection_.Get(); }

private:
    platform::WeakRef<HintSelection> selection_;
};

}  // namespace table
