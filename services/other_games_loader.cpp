/*
 * Takes promoted games from a provider, keeps them sorted and capped for a strip of tiles, and
 * logs the opening of a game's link. Load empties Games and raises loading_, then the provider's
 * coroutine runs on the caller's component and hands its result to a callback. That callback fills
 * Games, lowers loading_ and last of all calls the caller back, so Games is complete from that
 * call on.
 */
#include "services/other_games_loader.h"

#include <algorithm>
#include <string>

#include "foundation/game_events_logger.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/routine.h"

namespace services {

OtherGamesLoader::OtherGamesLoader(std::unique_ptr<IOtherGamesLoaderProvider> provider)
    : provider_(std::move(provider)) {}

void OtherGamesLoader::Load(platform::Component* host, std::function<void()> finishCallback) {
    if (loading_ || host == nullptr || !provider_ || !host->isActiveAndEnabled()) return;
    Games.clear();
    loading_ = true;
    // The callback holds alive_ only weakly: once the loader is destroyed the pointer has expired,
    // and a late result returns before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    IOtherGamesLoaderProvider::FinishCallback onResult =
        [this, alive, finishCallback = std::move(finishCallback)](
            std::optional<std::vector<OtherGameData>> result) {
            if (alive.expired()) return;
            // Without a result Games stays empty, but the flag is still lowered and finishCallback
            // still runs.
            if (result) {
                Games.insert(Games.end(), result->begin(), result->end());
                std::stable_sort(Games.begin(), Games.end(),
                                 [](const OtherGameData& a, const OtherGameData& b) {
                                     return a.Priority < b.Priority;
                                 });
                if (Games.size() > kMaxGamesShown) {
                    platform::Log::Once(platform::LogLevel::Warning,
                                        "OtherGamesLoader: " + std::to_string(Games.size()) +
                                            " promoted games are listed; the first " +
                                            std::to_string(kMaxGamesShown) +
                                            " by priority are shown");
                    // Cutting after the sort keeps the smallest priorities; the warning above
                    // needs the full count, so it comes first.
                    Games.resize(kMaxGamesShown);
                }
            }
            loading_ = false;
            if (finishCallback) finishCallback();
        };
    host->StartCoroutine(provider_->LoadAsync(std::move(onResult)));
}

void OtherGamesLoader::LogLinkOpened(const std::string& gameName) {
    std::string eventName = std::string(OG_OPENED_EVENT_NAME) + gameName;
    std::replace(eventName.begin(), eventName.end(), ' ', '_');
    platform::Log::Info(eventName);
    foundation::GameEventsLogger::LogEvent(eventName);
}

}  // namespace services
