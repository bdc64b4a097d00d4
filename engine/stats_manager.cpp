#include "engine/stats_manager.h"

#include <memory>
#include <utility>

#include "engine/json_fields.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

std::unique_ptr<engine::PlayerLogHistory>& Current() {
    static std::unique_ptr<engine::PlayerLogHistory> record;
    return record;
}

std::function<void(const std::string&)>& EventLogger() {
    static std::function<void(const std::string&)> logger;
    return logger;
}

// Keeps the listeners of the record in use on its replacement.
void Replace(engine::PlayerLogHistory&& fresh) {
    auto& current = Current();
    fresh.OnChangeCoin = std::move(current->OnChangeCoin);
    *current = std::move(fresh);
}

}  // namespace

void StatsManager::SetEventLogger(std::function<void(const std::string& name)> logger) {
    EventLogger() = std::move(logger);
}

engine::PlayerLogHistory& StatsManager::PlayerLogHistory() {
    if (!Current()) {
        Current() = std::make_unique<engine::PlayerLogHistory>();
        Load();
    }
    return *Current();
}

void StatsManager::Load() {
    if (!Current()) {
        PlayerLogHistory();  // creates the record and loads it
        return;
    }
    const std::string text = platform::PlayerPrefs::GetString(kPrefsKey, "{}");
    const auto j = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    try {
        if (j.is_discarded()) throw JsonFieldError("not valid JSON");
        engine::PlayerLogHistory parsed;
        from_json(j, parsed);
        Replace(std::move(parsed));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[StatsManager] Cannot read the statistics record: ") +
                             e.what());
    }
    auto& record = *Current();
    record.SetSession(record.Session() + 1);
}

void StatsManager::Store() {
    nlohmann::ordered_json j = PlayerLogHistory();
    platform::PlayerPrefs::SetString(kPrefsKey, j.dump());
}

void StatsManager::Save() {
    Store();
    platform::PlayerPrefs::Save();
}

void StatsManager::Reset() {
    auto& old = PlayerLogHistory();
    engine::PlayerLogHistory fresh;
    fresh.FirstSession = old.FirstSession;
    fresh.SetSession(0);
    Replace(std::move(fresh));
}

void StatsManager::CheckRoundMilestonesAndSendEvents() {
    const auto name = RoundMilestoneEventName(PlayerLogHistory());
    if (!name) return;
    try {
        if (const auto& logger = EventLogger()) logger(*name);
    } catch (...) {
        // Reporting never stops the game.
    }
}

void StatsManager::Forget() {
    Current().reset();
}

}  // namespace engine
