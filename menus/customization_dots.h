#pragma once

#include <glm/vec2.hpp>

namespace platform {
class GameObject;
}  // namespace platform

namespace menus {

class BaseDot;
class MultiDot;

// Puts new-item dots on buttons: a collection's own dot, or the combined dot that is on while
// any of the table, card-face, card-back and music collections holds something new (for the
// button that opens the customization screen). `pos` is the marker's place from the button's
// centre. Call inside a scene build.
class CustomizationDots {
public:
    enum class Kind { Table, FrontsCard, CardBack, Music };
    static BaseDot* AddDot(platform::GameObject* button, Kind kind, glm::vec2 pos);
    static MultiDot* AddCombinedDot(platform::GameObject* button, glm::vec2 pos);
};

}  // namespace menus
