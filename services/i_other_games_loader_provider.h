#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/routine.h"
#include "services/other_game_data.h"

namespace services {

// Where the promoted games come from.
class IOtherGamesLoaderProvider {
public:
    using FinishCallback = std::function<void(std::optional<std::vector<OtherGameData>>)>;

    virtual ~IOtherGamesLoaderProvider() = default;
    // A routine that delivers the games, or none.
    virtual platform::Routine LoadAsync(FinishCallback finishCallback) = 0;
};

}  // namespace services
