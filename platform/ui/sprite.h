#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace platform {

// A picture an image shows, known to the widgets only by name and size: the renderer resolves
// the name (our art is drawn by code from parameters) and may cache what it made in `texture`.
struct Sprite {
    std::string name;
    glm::vec2 size{0.0f};           // pixels; 0 when unknown
    std::shared_ptr<void> texture;  // renderer-owned, opaque here
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(std::string name, glm::vec2 size = glm::vec2(0.0f)) {
    return std::make_shared<Sprite>(Sprite{std::move(name), size, nullptr});
}

}  // namespace platform
