/*
 * Maps table designs to scene names and keeps the design and user type in the preferences as plain
 * integers. The scene to load follows from the fixed default design, so storing another design
 * does not change it.
 */
#include "foundation/global_settings_manager.h"

#include "platform/player_prefs.h"

namespace foundation {

GameDesign GlobalSettingsManager::GetGameDesign() {
    return DefaultGameDesign;
}

void GlobalSettingsManager::SetGameDesign(GameDesign design) {
    platform::PlayerPrefs::SetInt(GAME_TYPE_SELECTION_PP, static_cast<int>(design));
}

UserType GlobalSettingsManager::GetUserType() {
    return static_cast<UserType>(platform::PlayerPrefs::GetInt(USER_TYPE_PP, 0));
}

void GlobalSettingsManager::SetUserType(UserType type) {
    platform::PlayerPrefs::SetInt(USER_TYPE_PP, static_cast<int>(type));
}

const std::vector<std::pair<GameDesign, std::string>>& GlobalSettingsManager::ScenesDict() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<GameDesign, std::string>> scenes = {
        {GameDesign::New_2, newSceneID_2}, {GameDesign::New, newSceneID},
        {GameDesign::Org, orgSceneID},     {GameDesign::None, splashID},
        {GameDesign::New_3, newSceneID_3}, {GameDesign::New_4, newSceneID_4},
    };
    return scenes;
}

std::string GlobalSettingsManager::SceneFor(GameDesign design) {
    // A linear scan is enough for so short a table; New_2 matches the first entry and gives "N2".
    for (const auto& [d, scene] : ScenesDict()) {
        if (d == design) return scene;
    }
    return "";
}

std::string GlobalSettingsManager::DesignName(GameDesign design) {
    switch (design) {
        case GameDesign::None:
            return "None";
        case GameDesign::New:
            return "New";
        case GameDesign::Org:
            return "Org";
        case GameDesign::New_2:
            return "New_2";
        case GameDesign::New_3:
            return "New_3";
        case GameDesign::New_4:
            return "New_4";
    }
    // Reached only by a value outside the named designs, such as one cast from an integer; it is
    // shown as its number.
    return std::to_string(static_cast<int>(design));
}

}  // namespace foundation
