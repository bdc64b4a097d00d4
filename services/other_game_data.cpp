#include "services/other_game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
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
    platform::Bitmap picture;
    if (bytes && ImageWithinLimits(*bytes)) picture = platform::Bitmap::Decode(*bytes);
    if (!picture) {
        platform::Log::Warning("Can`t Decode Image");
        return nullptr;
    }
    static int serial = 0;
    const std::string name = "othergame/" + std::to_string(++serial);
    const glm::vec2 size(picture.Width(), picture.Height());
    platform::TextureRegistry::RegisterBitmap(name, std::move(picture));
    texture_ = platform::MakeSprite(name, size);
    return texture_;
}

void to_json(nlohmann::json& j, const OtherGameData& data) {
    j = nlohmann::json{{"Image", data.Image},
                       {"Name", data.Name},
                       {"Priority", data.Priority},
                       {"Link", data.Link}};
}

namespace {

// One member of a record, read on its own: a missing member or one of another type keeps the
// default, so one mistyped member costs only itself and not the whole strip.
std::string TextMember(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntMember(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end()) return 0;
    if (it->is_number_unsigned())
        return static_cast<int>(
            std::min<std::uint64_t>(it->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    if (it->is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(),
                                                         std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    return 0;
}

}  // namespace

// Missing members keep their defaults (a record without "Priority" sorts as 0).
void from_json(const nlohmann::json& j, OtherGameData& data) {
    data = OtherGameData();
    if (!j.is_object()) return;
    data.Image = TextMember(j, "Image");
    data.Name = TextMember(j, "Name");
    data.Priority = IntMember(j, "Priority");
    data.Link = TextMember(j, "Link");
}

void to_json(nlohmann::json& j, const OtherGameDataCollection& collection) {
    j = nlohmann::json{{"Items", collection.Items}};
}

// A list that is not a list is no list; an entry of it that is not a record is left out.
void from_json(const nlohmann::json& j, OtherGameDataCollection& collection) {
    const nlohmann::json& items = j.at("Items");
    if (!items.is_array()) throw std::invalid_argument("\"Items\" is not a list");
    collection.Items.clear();
    for (const nlohmann::json& item : items) {
        if (item.is_object()) collection.Items.push_back(item.get<OtherGameData>());
    }
}

}  // namespace services
