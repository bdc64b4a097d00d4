#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/i_other_games_loader_provider.h"

namespace services {

// Reads the promoted games straight from the remote-configuration service.
class RemoteConfigOtherGamesLoader : public IOtherGamesLoaderProvider {
public:
    std::string configKey = "other_games_android";

    platform::Routine LoadAsync(FinishCallback finishCallback) override;
    // The games of a remote text; none for an empty text or bad JSON (logged).
    static std::optional<std::vector<OtherGameData>> Parse(const std::string& text);
};

}  // namespace services
