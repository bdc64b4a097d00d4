#pragma once

#include <string>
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

// The remote value "other_games_android".
struct OtherGameDataCollection {
    std::vector<OtherGameData> Items;
};

void to_json(nlohmann::json& j, const OtherGameData& data);
void from_json(const nlohmann::json& j, OtherGameData& data);
void to_json(nlohmann::json& j, const OtherGameDataCollection& collection);
void from_json(const nlohmann::json& j, OtherGameDataCollection& collection);

}  // namespace services
