#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/spades.h"
#include "foundation/singleton_base.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "table/features/tutorial_manager.h"

// An empty world for the table scene: an empty data folder at `dir` with the tutorial hand
// behind the player (whole normal games), the virtual clock, a 1280x720 screen and the random
// source seeded with `seed`.
inline void StartFreshWorld(const std::filesystem::path& dir, std::uint64_t seed) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::DataFolder::Set(dir);
    platform::PlayerPrefs::Reload();
    platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);
    platform::Clocks::SetMonotonic(std::make_unique<platform::VirtualMonotonicClock>());
    platform::Screen::SetSize(1280, 720);
    platform::Canvas::SetScreenSize(glm::vec2(1280, 720));
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    platform::Random::Seed(seed);
    engine::Spades::isReloaded = false;
}
