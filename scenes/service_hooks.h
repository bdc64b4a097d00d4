#pragma once

namespace scenes {

// Connects the game's parts to the start-up, remote-configuration and analytics services:
// the launch count, remote values and design table for the app shell, the remote source of the
// game options, and the statistics' milestone and coin events. Safe to call more than once.
void InstallServiceHooks();

}  // namespace scenes
