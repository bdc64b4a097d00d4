#pragma once

namespace scenes {

// The first scene, "Splash": the boot component with the start-up list of the nine modules,
// the launch counter, and the service hooks. Loading it starts everything else: the gameplay
// scene is loaded by its start-up module once remote configuration is in (or has had its time).
void BuildBootScene();
// Registers BuildBootScene as "Splash".
void RegisterBootScene();

}  // namespace scenes
