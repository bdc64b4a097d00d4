/*
 * Converts promoted games to and from JSON and decodes their pictures on demand. A picture goes
 * from Base64 text to bytes, to an SDL surface, to a registered texture, and the resulting sprite
 * is kept in the record for later calls.
 */
#include "services/other_game_data.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/render/texture_registry.h"
#include "services/base64.h"

namespace services {

platform::SpritePtr OtherGameData::GetImage() {
    if (Image.empty()) return nullptr;
    if (texture_) return texture_;
    std::optional<std::string> bytes = Base64::Decode(Image);
    SDL_Surface* surface = nullptr;
    if (bytes && !bytes->empty()) {
        // The stream reads straight from bytes without copying, so bytes must live until the load
        // is done. The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (stream != nullptr) surface = IMG_Load_RW(stream, 1);
    }
    if (surface == nullptr) {
        platform::Log::Warning("Can`t Decode Image");
        return nullptr;
    }
    // Shared by all records, so each decoded picture gets its own texture name: "othergame/1",
    // then "othergame/2".
    static int serial = 0;
    const std::string name = "othergame/" + std::to_string(++serial);
    const glm::vec2 size(surface->w, surface->h);
    platform::TextureRegistry::RegisterSurface(name, surface);
    texture_ = platform::MakeSprite(name, size);
    return texture_;
}

void to_json(nlohmann::json& j, const OtherGameData& data) {
    j = nlohmann::json{{"Image", data.Image},
                       {"Name", data.Name},
                       {"Priority", data.Priority},
                       {"Link", data.Link}};
}

// Missing members keep their defaults (a record without "Priority" sorts as 0).
void from_json(const nlohmann::json& j, OtherGameData& data) {
    data.Image = j.value("Image", std::string());
    data.Name = j.value("Name", std::string());
    // The default covers an absent member only; one of the wrong type, such as text here, throws.
    data.Priority = j.value("Priority", 0);
    data.Link = j.value("Link", std::string());
}

void to_json(nlohmann::json& j, const OtherGameDataCollection& collection) {
    j = nlohmann::json{{"Items", collection.Items}};
}

void from_json(const nlohmann::json& j, OtherGameDataCollection& collection) {
    // Throws when "Items" is absent or no array, so a malformed list is not taken for an empty
    // one.
    collection.Items = j.at("Items").get<std::vector<OtherGameData>>();
}

}  // namespace services
