#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/card_data.h"
#include "engine/logic_container.h"

namespace engine {

// The saved record of one seat (the `Player::Data` of the seat). The knowledge record is
// shared: between hands the seat gets a fresh record that keeps the same container while the
// game record may still hold the previous one.
struct PlayerData {
    std::vector<CardData> CardsData;
    std::shared_ptr<engine::LogicContainer> LogicContainer;
};

// "CardsData", then "LogicContainer" (null when absent).
void to_json(nlohmann::ordered_json& j, const PlayerData& d);
// Strict; the container is linked through the seat source (see LogicContainer).
void from_json(const nlohmann::ordered_json& j, PlayerData& d);

}  // namespace engine
