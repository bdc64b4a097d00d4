/*
 * Holds the player's live settings and loads them on first need. Start or the first GetSettings
 * call, whichever comes first, runs EnsureLoaded, which registers with the save manager and lets
 * LoadSave replace the initial values. The static readers go through GetSettings on an existing
 * instance, so they trigger the same load.
 */
#include "engine/gameplay_settings_manager.h"

#include <exception>

#include "engine/animation_timings.h"
#include "foundation/save_manager.h"
#include "foundation/sound_manager.h"
#include "platform/json.h"
#include "platform/log.h"

namespace engine {

void GameplaySettingsManager::OnBecameInstance() {
    animationQuickCoefs = LoadAnimationTimings();
}

void GameplaySettingsManager::Start() {
    EnsureLoaded();
}

void GameplaySettingsManager::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work, so a call that comes back in here during registration or loading
    // returns at once instead of starting over.
    loaded_ = true;
    if (foundation::SaveManager* save = foundation::SaveManager::Instance()) {
        save->Register(this);
        save_ = save;
    }
    LoadSave();
}

nlohmann::ordered_json GameplaySettingsManager::Save() {
    return nlohmann::ordered_json(settings);
}

bool GameplaySettingsManager::LoadSave() {
    try {
        foundation::SaveManager* save = foundation::SaveManager::Instance();
        if (save == nullptr) return false;
        const std::optional<std::string> text = save->LoadSave(SaveId());
        if (!text || text->empty()) return false;
        // Stands for a failed parse; once the text parses, ReadGameplaySettings puts its own
        // message here.
        std::string error = "not readable JSON";
        std::optional<nlohmann::ordered_json> record = platform::Json::ParseOrdered(*text);
        std::optional<GameplaySettings> stored;
        if (record) stored = ReadGameplaySettings(*record, error);
        if (!stored) {
            // On success the callback fills both `record` and `stored` from the older text. They
            // must change together, because the check on "GameSettings" below looks at `record`.
            save->RecordUnusable(SaveId(), error, [&](const std::string& older) {
                std::string olderError;
                record = platform::Json::ParseOrdered(older);
                if (record) stored = ReadGameplaySettings(*record, olderError);
                return stored.has_value();
            });
            if (!stored) return false;
        }
        // Match scores outside 250/500/750 were already turned into 500 by the reader.
        settings = std::move(*stored);
        // Stored options are the player's own: they were taken over from remote configuration
        // when the first game started, even if the preferences that said so were lost since.
        if (record->contains("GameSettings") && (*record)["GameSettings"].is_object() &&
            !SpadesSettings::IsFetchedRemoteSettings()) {
            // Decided from the raw record, since `stored` has game options even when the text had
            // none.
            SpadesSettings::SetIsFetchedRemoteSettings(true);
        }
        return true;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Stored settings ignored: ") + e.what());
        return false;
    }
}

GameplaySettingsManager::Settings& GameplaySettingsManager::GetSettings() {
    EnsureLoaded();
    return settings;
}

AnimationValue GameplaySettingsManager::GetGameplayTiming(GameplayAnimationTypes type) {
    return settings.animSettings->GetTimings(animationQuickCoefs, type);
}

void GameplaySettingsManager::OnDestroy() {
    // A settings manager that goes leaves nothing behind that could call into it.
    if (foundation::SaveManager* save = save_.Get()) save->Unregister(this);
    save_.Reset();
}

// The pointer belongs to the current settings record. LoadSave swaps that record for a new one, so
// fetch the pointer again instead of keeping it.
SpadesSettings* GameplaySettingsManager::LiveGameSettings() {
    GameplaySettingsManager* live = Existing();
    if (live == nullptr) return nullptr;
    return live->GetSettings().gameSettings.get();
}

std::optional<foundation::SoundManager::Settings> GameplaySettingsManager::SoundSwitches() {
    GameplaySettingsManager* live = Existing();
    if (live == nullptr || foundation::SingletonBase::Quitting) return std::nullopt;
    // GetSettings loads the stored switches first, whichever manager starts first.
    const auto& sound = live->GetSettings().soundSettings;
    if (!sound) return std::nullopt;
    // A copy of the two switches, music first; later changes need a new call.
    return foundation::SoundManager::Settings{sound->isMusicOn, sound->isSoundEffectsOn};
}

}  // namespace engine
