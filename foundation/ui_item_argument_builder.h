#pragma once

#include <glm/vec3.hpp>

namespace foundation {

// What a spawner launches: `count` items from `startPosition` to `endPosition`.
template <class T>
struct UIItemArgumentBuilder {
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    int count = 0;
};

}  // namespace foundation
