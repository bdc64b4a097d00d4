#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/game_design.h"
#include "foundation/user_type.h"

namespace foundation {

// The table designs and their scenes, with the stored design and user-type preferences.
class GlobalSettingsManager {
public:
    static constexpr const char* GAME_TYPE_SELECTION_PP = "gametype";
    static constexpr const char* USER_TYPE_PP = "user_type";

    static constexpr const char* splashID = "Splash";
    static constexpr const char* orgSceneID = "O1";
    static constexpr const char* newSceneID = "N1";
    static constexpr const char* newSceneID_2 = "N2";
    static constexpr const char* newSceneID_3 = "N3";
    static constexpr const char* newSceneID_4 = "N4";

    static constexpr GameDesign DefaultGameDesign = GameDesign::New_4;

    // Always New_4: the stored choice is written but never read back.
    static GameDesign GetGameDesign();
    static void SetGameDesign(GameDesign design);

    // "user_type" (Organic when absent).
    static UserType GetUserType();
    static void SetUserType(UserType type);

    // Design to scene, in insertion order: New_2, New, Org, None, New_3, New_4.
    static const std::vector<std::pair<GameDesign, std::string>>& ScenesDict();
    // The scene of `design`; "" for a design without one.
    static std::string SceneFor(GameDesign design);
    // "New_4" and so on.
    static std::string DesignName(GameDesign design);
};

}  // namespace foundation
