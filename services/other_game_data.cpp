#include "services/other_game_data.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/render/texture_registry.h"
#include "services/base64.h"

namespace services {

namespace {

unsigned BigEndian(std::string_view bytes, std::size_t at, int width) {
    unsigned value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Width and height from the header of a PNG (IHDR) or a JPEG (its first frame marker).
std::optional<std::pair<long long, long long>> ImageSize(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (b.size() >= 24 && b.substr(0, 8) == kPng && b.substr(12, 4) == "IHDR") {
        return std::pair<long long, long long>(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
    }
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        static_cast<unsigned char>(b[1]) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const unsigned length = BigEndian(b, at + 2, 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            return std::pair<long long, long long>(BigEndian(b, at + 7, 2),
                                                   BigEndian(b, at + 5, 2));
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool ImageWithinLimits(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxImageBytes) return false;
    const auto size = ImageSize(bytes);
    if (!size) return false;
    const auto [w, h] = *size;
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

platform::SpritePtr OtherGameData::GetImage() {
    if (Image.empty()) return nullptr;
    if (texture_) return texture_;
    // Base64 holds three bytes in four characters: a text this long cannot be a small image.
    std::optional<std::string> bytes;
    if (Image.size() / 4 * 3 <= kMaxImageBytes + 3) bytes = Base64::Decode(Image);
    SDL_Surface* surface = nullptr;
    if (bytes && ImageWithinLimits(*bytes)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (stream != nullptr) surface = IMG_Load_RW(stream, 1);
    }
    if (surface == nullptr) {
        platform::Log::Warning("Can`t Decode Image");
        return nullptr;
    }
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
    data.Priority = j.value("Priority", 0);
    data.Link = j.value("Link", std::string());
}

void to_json(nlohmann::json& j, const OtherGameDataCollection& collection) {
    j = nlohmann::json{{"Items", collection.Items}};
}

void from_json(const nlohmann::json& j, OtherGameDataCollection& collection) {
    collection.Items = j.at("Items").get<std::vector<OtherGameData>>();
}

}  // namespace services
