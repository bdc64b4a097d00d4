#pragma once

#include "foundation/game_manager_services.h"

namespace scenes {

// The app shell's services as the program runs them: the launch count, remote values, the
// card-back collection, the game-result analytics listener and the design table. Built once
// where the program starts and handed to the table scene, which gives it to its GameManager.
foundation::GameManagerServices MakeShellServices();

}  // namespace scenes
