#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/sprite.h"

namespace services {

// One promoted game, as the remote value lists it.
struct OtherGameData {
    std::string Image;  // a PNG or JPEG in Base64; empty for no picture
    std::string Name;
    int Priority = 0;  // smallest first
    std::string Link;  // empty: the tile does nothing

    // The decoded picture, made on first use; none when there is none or it cannot be read
    // (then the next use tries again).
    platform::SpritePtr GetImage();

private:
    platform::SpritePtr texture_;
};

// A tile picture comes from remote data, so its size is checked from the file's header before
// anything is decoded: a PNG or JPEG of at most kMaxImageBytes whose header claims at most
// kMaxImageSide pixels a side and kMaxImagePixels in all. Anything else is refused.
inline constexpr std::size_t kMaxImageBytes = std::size_t{2} << 20;
inline constexpr int kMaxImageSide = 2048;
inline constexpr long long kMaxImagePixels = 1024LL * 1024;
bool ImageWithinLimits(std::string_view bytes);

// The remote value "other_games_android".
struct OtherGameDataCollection {
    std::vector<OtherGameData> Items;
};

void to_json(nlohmann::json& j, const OtherGameData& data);
void from_json(const nlohmann::json& j, OtherGameData& data);
void to_json(nlohmann::json& j, const OtherGameDataCollection& collection);
void from_json(const nlohmann::json& j, OtherGameDataCollection& collection);

}  // namespace services
