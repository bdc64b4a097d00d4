#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/animation_value.h"
#include "engine/gameplay_settings.h"
#include "foundation/i_saveable.h"
#include "foundation/singleton.h"
#include "foundation/sound_manager.h"
#include "platform/weak_ref.h"

namespace foundation {
class SaveManager;
}  // namespace foundation

namespace engine {

// The long-lived container of the player's settings (game options, sound, slow card
// animation, vibration), stored under "app_settings", and the source of every table timing.
class GameplaySettingsManager : public foundation::Singleton<GameplaySettingsManager>,
                                public foundation::ISaveable {
public:
    using Settings = GameplaySettings;

    // The table's initial settings until a stored record replaces them.
    Settings settings = GameplaySettings::SceneDefaults();
    // The timing table (normal and slow duration and ease of each named timing).
    AnimationTimingsDict animationQuickCoefs;

    // ISaveable.
    std::string SaveId() const override { return GameplaySettings::kSaveId; }
    nlohmann::ordered_json Save() override;
    // The stored record replaces all four sub-records; none or an unreadable one keeps the
    // current values and returns false.
    bool LoadSave() override;

    // Registers with the save file and reads the stored record, once. Start does it, and so
    // does every reader that may come first (the controller copies the options in its own
    // Start), so nobody ever sees the initial values in place of the stored ones.
    void EnsureLoaded();

    // The live settings (stored ones once loaded).
    Settings& GetSettings();
    // The timing of `type` for the current slow-animation option; a missing entry logs an
    // error and gives a fallback. The table reads it through CardViewSettings::GetGameplayTiming,
    // which asks the live instance.
    AnimationValue GetGameplayTiming(GameplayAnimationTypes type);

    void Start() override;
    void OnDestroy() override;

    // The live game options, or null while no instance exists. Never creates the instance.
    static SpadesSettings* LiveGameSettings();
    // The live sound switches (the sound options record is ours), or none while no instance
    // exists. Never creates the instance.
    static std::optional<foundation::SoundManager::Settings> SoundSwitches();

protected:
    void OnBecameInstance() override;

private:
    bool loaded_ = false;
    // The save file this manager registered with, which it leaves when it goes.
    platform::WeakRef<foundation::SaveManager> save_;
};

}  // namespace engine
