#include "engine/stats_manager.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/json_fields.h"
#include "foundation/game_events_logger.h"
#include "foundation/save_manager.h"
#include "platform/clamped_math.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

std::unique_ptr<engine::PlayerLogHistory>& Current() {
    static std::unique_ptr<engine::PlayerLogHistory> record;
    return record;
}

// Keeps the listeners of the record in use on its replacement.
void Replace(engine::PlayerLogHistory&& fresh) {
    auto& current = Current();
    // The listeners move into the new record first, because the assignment below overwrites every
    // field of the current one.
    fresh.OnChangeCoin = std::move(current->OnChangeCoin);
    *current = std::move(fresh);
}

}  // namespace

engine::PlayerLogHistory& StatsManager::PlayerLogHistory() {
    if (!Current()) {
        // What the record and the balance count reaches the disk only with the game it counts.
        platform::PlayerPrefs::CountsPlay(kPrefsKey);
        platform::PlayerPrefs::CountsPlay(engine::PlayerLogHistory::kCoinKey);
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
    // One bad member costs only itself; the others are the player's.
    const auto take = [](const std::string& text) {
        const std::optional<nlohmann::ordered_json> j = platform::Json::ParseOrdered(text);
        if (!j || !j->is_object()) return false;
        engine::PlayerLogHistory parsed;
        const std::string problems = ReadPlayerLogHistory(*j, parsed);
        if (!problems.empty()) {
            platform::Log::Warning("[StatsManager] Statistics members kept at their defaults: " +
                                   problems);
        }
        Replace(std::move(parsed));
        return true;
    };
    // No record is a fresh one; a record that is not a text is as damaged as one that is cut.
    const bool stored = platform::PlayerPrefs::HasKey(kPrefsKey);
    if (!take(stored ? platform::PlayerPrefs::GetString(kPrefsKey, "") : "{}")) {
        // A record that does not read is not the end of the statistics: the last good copy's
        // serves, and is put back at once so that no write carries the damaged one on.
        platform::PlayerPrefs::SalvageString(
            kPrefsKey, "[StatsManager] Cannot read the statistics record: not a JSON object",
            [&take](const std::string& older) {
                if (!take(older)) return false;
                platform::PlayerPrefs::SetString(kPrefsKey, older);
                return true;
            });
    }
    auto& record = *Current();
    record.SetSession(platform::AddClamped(record.Session(), 1));
}

void StatsManager::Store() {
    nlohmann::ordered_json j = PlayerLogHistory();
    platform::PlayerPrefs::SetString(kPrefsKey, j.dump());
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
        foundation::GameEventsLogger::LogEvent(*name);
    } catch (...) {
        // Reporting never stops the game.
    }
}

void StatsManager::Forget() {
    Current().reset();
}

}  // namespace engine
