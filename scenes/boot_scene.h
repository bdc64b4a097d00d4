#pragma once

#include <functional>
#include <string>

namespace scenes {

// Called with the scene's name when the gameplay scene cannot be loaded.
using LoadFailedHandler = std::function<void(const std::string& scene)>;

// The first scene, "Splash": the boot component with the start-up list of the nine modules and
// the launch counter. Loading it starts everything else: the gameplay scene is loaded by its
// start-up module once remote configuration is in (or has had its time); that module reports a
// failed load to `onLoadFailed`.
void BuildBootScene(const LoadFailedHandler& onLoadFailed = {});
// Registers BuildBootScene as "Splash" with `onLoadFailed`.
void RegisterBootScene(LoadFailedHandler onLoadFailed = {});

}  // namespace scenes
