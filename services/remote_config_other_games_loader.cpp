/*
 * Turns a JSON text from remote configuration into the list of promoted games and hands it to a
 * callback.
 */
#include "services/remote_config_other_games_loader.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/remote_config.h"

namespace services {

std::optional<std::vector<OtherGameData>> RemoteConfigOtherGamesLoader::Parse(
    const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The try covers both malformed JSON and valid JSON that does not convert to the collection.
    try {
        return platform::Json::ParseOrThrow(text).get<OtherGameDataCollection>().Items;
    } catch (const std::exception&) {
        platform::Log::Warning("Can`t parse json str: " + text);
        return std::nullopt;
    }
}

platform::Routine RemoteConfigOtherGamesLoader::LoadAsync(FinishCallback finishCallback) {
    std::optional<std::vector<OtherGameData>> result =
        Parse(platform::RemoteConfig::GetValue(configKey));
    // The callback also runs when there is no list, with an empty optional.
    if (finishCallback) finishCallback(std::move(result));
    co_await platform::NextFrame{};
}

}  // namespace services
