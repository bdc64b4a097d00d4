/*
 * Converts a seat's record to and from ordered JSON, writing the shared knowledge container by
 * value and rebuilding it as a new object on reading.
 */
#include "engine/player_data.h"

#include "engine/json_fields.h"

namespace engine {

void to_json(nlohmann::ordered_json& j, const PlayerData& d) {
    j = nlohmann::ordered_json::object();
    auto cards = nlohmann::ordered_json::array();
    for (const auto& c : d.CardsData)
        cards.push_back(c);
    j["CardsData"] = std::move(cards);
    if (d.LogicContainer) {
        j["LogicContainer"] = *d.LogicContainer;
    } else {
        j["LogicContainer"] = nullptr;
    }
}

void from_json(const nlohmann::ordered_json& j, PlayerData& d) {
    JsonAsObject(j, "Player.Data");
    // Starting from an empty record means members missing from the JSON end up empty instead of
    // keeping old values.
    d = PlayerData{};
    if (const auto* v = JsonMember(j, "CardsData")) {
        for (const auto& e : JsonAsArray(*v, "CardsData"))
            d.CardsData.push_back(e.get<CardData>());
    }
    if (const auto* v = JsonMember(j, "LogicContainer"); v && !v->is_null()) {
        d.LogicContainer = std::make_shared<engine::LogicContainer>(LogicContainerFromJson(*v));
    }
}

}  // namespace engine
