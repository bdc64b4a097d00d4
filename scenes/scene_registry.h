#pragma once

namespace scenes {

// Registers every scene of the game with the platform's scene manager.
void RegisterScenes();

// Loads the boot scene; false when there is none to load.
bool LoadFirstScene();

}  // namespace scenes
