// Main-thread CPU time of a table load: BuildTableScene (the old table going, the new one built
// and woken) through the table's first frame, as at the start, a design change or a restart.
// Sound is on and plays through the real device backend (on SDL's silent driver where no
// device is named), so whatever the sounds cost the main thread is counted. Target: under
// 20 ms. BM_FirstTableLoad is the first load of the process, before any sound has been made;
// its music_wait_ms is the wall time from the load until the start music plays.
#include <benchmark/benchmark.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/fresh_world.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"
#include "scenes/table_scene.h"

namespace {

// A channel plays the music: a chunk far longer than any effect.
bool MusicPlays() {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        const Mix_Chunk* chunk = Mix_GetChunk(channel);
        if (Mix_Playing(channel) != 0 && chunk != nullptr && chunk->alen > 1000000) return true;
    }
    return false;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The world ready for a table on a fresh data folder, with sound on, for the process.
class World {
public:
    static World& Instance() {
        static World world;
        return world;
    }

    // Loads the table and runs its first frame; the main thread's CPU seconds it took.
    double LoadTable() {
        const double start = ThreadCpuSeconds();
        platform::SceneManager::LoadScene(scenes::kTableSceneName);
        platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
        return ThreadCpuSeconds() - start;
    }

private:
    World() : dir_(std::filesystem::temp_directory_path() / "spades_table_load_bench") {
        StartFreshWorld(dir_, 1);
        // A named driver wins; else the silent one, so the bench runs anywhere.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!platform::Audio::UseDevice()) std::abort();
        scenes::RegisterScenes(scenes::MakeShellServices());
    }

    std::filesystem::path dir_;
};

void BM_FirstTableLoad(benchmark::State& state) {
    World& world = World::Instance();
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        state.SetIterationTime(world.LoadTable());
        // The music plays once it is ready; frames go on meanwhile.
        while (!MusicPlays() &&
               std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(10)) {
            platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.counters["music_wait_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                .count();
    }
}

void BM_TableLoad(benchmark::State& state) {
    World& world = World::Instance();
    for (auto _ : state) {
        state.SetIterationTime(world.LoadTable());
        // A few frames of play before the next load, as between two restarts.
        for (int i = 0; i < 30; ++i)
            platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
    }
}

// The first must run while nothing has been made yet.
BENCHMARK(BM_FirstTableLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
