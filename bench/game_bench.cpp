// Wall time of whole headless games at the default timings, in process: the table scene runs
// on the virtual clock, the computer seats play themselves and the autopilot of
// --headless --autoplay plays South and answers every dialog by tapping. The counter
// virtual_s_per_wall_s is how many seconds of game time pass per second of wall time (target: at
// least 300 on one core).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay_tapper.h"
#include "engine/spades.h"
#include "foundation/singleton_base.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "scenes/scene_registry.h"
#include "table/features/tutorial_manager.h"

namespace {

using engine::Spades;

void BM_HeadlessGame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("spades_game_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::DataFolder::Set(dir);
    platform::PlayerPrefs::Reload();
    // Whole normal games: the tutorial hand is behind the player.
    platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);

    platform::Clocks::SetMonotonic(std::make_unique<platform::VirtualMonotonicClock>());
    platform::Screen::SetSize(1280, 720);
    platform::Canvas::SetScreenSize(glm::vec2(1280, 720));
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    platform::Random::Seed(2024);
    Spades::isReloaded = false;
    {
        app::AutoplayTapper::Install(nullptr);
        scenes::RegisterScenes();
        scenes::LoadFirstScene();
        platform::Engine& engine = platform::Engine::Instance();

        long long frames = 0;
        long long games = 0;
        for (auto _ : state) {
            const int before = Spades::FinishedGames();
            // A game that never ends would be a fault of its own; stop after ten virtual hours.
            for (long long i = 0; i < 60LL * 60 * 60 * 10 && Spades::FinishedGames() == before;
                 ++i) {
                engine.RunFrame(platform::Time::kHeadlessStep);
                ++frames;
            }
            ++games;
        }
        const double virtualSeconds = static_cast<double>(frames) * platform::Time::kHeadlessStep;
        state.counters["virtual_s_per_wall_s"] =
            benchmark::Counter(virtualSeconds, benchmark::Counter::kIsRate);
        state.counters["virtual_s_per_game"] =
            benchmark::Counter(virtualSeconds / static_cast<double>(games));
        state.counters["frames_per_game"] =
            benchmark::Counter(static_cast<double>(frames) / static_cast<double>(games));
    }
    platform::Engine::Instance().Pause(true);
    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
    platform::Clocks::Reset();
    platform::PlayerPrefs::Reload();
    platform::DataFolder::Set({});
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
