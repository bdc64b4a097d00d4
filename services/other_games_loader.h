#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/i_other_games_loader_provider.h"

namespace platform {
class Component;
}

namespace services {

// Loads the promoted games from a provider, ordered by priority.
class OtherGamesLoader {
public:
    static constexpr const char* OG_OPENED_EVENT_NAME = "other_game_opened_";
    // The list is remote data: a strip of tiles shows this many at most, those first by
    // priority; one line says when more were listed.
    static constexpr std::size_t kMaxGamesShown = 24;

    explicit OtherGamesLoader(std::unique_ptr<IOtherGamesLoaderProvider> provider);

    std::vector<OtherGameData> Games;
    bool IsLoading() const { return loading_; }

    // Runs the provider on `host`; `finishCallback` once the games are in. A call while a load
    // runs is ignored (its callback never runs).
    void Load(platform::Component* host, std::function<void()> finishCallback);
    // Logs "other_game_opened_" + the name, every blank as "_".
    static void LogLinkOpened(const std::string& gameName);

private:
    std::unique_ptr<IOtherGamesLoaderProvider> provider_;
    bool loading_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
