/*
 * Holds the built-in design-to-scene table, which ChangeDesign uses when sceneForDesign is unset.
 */
#include "foundation/game_manager_services.h"

namespace foundation {

std::string GameManagerServices::DefaultSceneForDesign(GameDesign design) {
    switch (design) {
        case GameDesign::New_2:
            return "N2";
        case GameDesign::New:
            return "N1";
        case GameDesign::Org:
            return "O1";
        case GameDesign::None:
            return "Splash";
        case GameDesign::New_3:
            return "N3";
        case GameDesign::New_4:
            return "N4";
    }
    // Reached only by a value that names no enumerator, such as 7 cast to GameDesign.
    return "";
}

}  // namespace foundation
