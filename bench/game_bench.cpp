// Wall time of whole headless games at the default timings, in process: the table scene runs
// on the virtual clock, the computer seats play themselves and the autopilot of
// --headless --autoplay plays South and answers every dialog by tapping. The counter
// virtual_s_per_wall_s is how many seconds of game time pass per second of wall time (target: at
// least 300 on one core). BM_SeededGame is one whole game from a fresh start, as
// `spades --headless --autoplay --seed 1 --games 1` plays it with the tutorial done: the table's
// load, the game and its end, in CPU time (virtual_s_per_cpu_s: target at least 3,000).
// BM_LongSession plays 1,000 games in one process and reports its resident memory and the size
// of its data folder.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay_tapper.h"
#include "bench/fresh_world.h"
#include "engine/spades.h"
#include "foundation/singleton_base.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"

namespace {

using engine::Spades;

// The table scene on a fresh data folder, normal games only, for the life of the object.
class HeadlessTable {
public:
    explicit HeadlessTable(const std::string& name, std::uint64_t seed = 2024)
        : dir_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        StartFreshWorld(dir_, seed);
        app::AutoplayTapper::Install(nullptr);
        scenes::RegisterScenes(scenes::MakeShellServices());
        scenes::LoadFirstScene();
    }
    ~HeadlessTable() {
        platform::Engine::Instance().Pause(true);
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        platform::Clocks::Reset();
        platform::PlayerPrefs::Reload();
        platform::DataFolder::Set({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    // Plays on until the game in progress has finished; the frames it took.
    long long PlayGame() {
        platform::Engine& engine = platform::Engine::Instance();
        const int before = Spades::FinishedGames();
        long long frames = 0;
        // A game that never ends would be a fault of its own; stop after ten virtual hours.
        for (; frames < 60LL * 60 * 60 * 10 && Spades::FinishedGames() == before; ++frames)
            engine.RunFrame(platform::Time::kHeadlessStep);
        return frames;
    }

    std::uintmax_t FolderBytes() const {
        std::uintmax_t bytes = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec))
            if (entry.is_regular_file(ec)) bytes += entry.file_size(ec);
        return bytes;
    }

private:
    std::filesystem::path dir_;
};

// Resident memory of the process in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

void BM_HeadlessGame(benchmark::State& state) {
    HeadlessTable table("spades_game_bench");
    long long frames = 0;
    long long games = 0;
    for (auto _ : state) {
        frames += table.PlayGame();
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

void BM_SeededGame(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        HeadlessTable table("spades_seeded_game_bench", 1);
        frames = table.PlayGame();
    }
    const double virtualSeconds = static_cast<double>(frames) * platform::Time::kHeadlessStep;
    state.counters["virtual_s_per_game"] = benchmark::Counter(virtualSeconds);
    state.counters["virtual_s_per_cpu_s"] = benchmark::Counter(
        virtualSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A long session in one process: resident memory once the first few games have warmed it up
// and after the last game, and the size of the data folder then. Targets: memory flat after
// the warm-up (growth under 1 MB over 1,000 games), the folder under a few MB.
void BM_LongSession(benchmark::State& state) {
    const long long total = state.range(0);
    constexpr long long kWarmUp = 5;
    for (auto _ : state) {
        HeadlessTable table("spades_long_session_bench");
        for (long long game = 0; game < kWarmUp; ++game)
            table.PlayGame();
        const double warm = ResidentBytes();
        for (long long game = kWarmUp; game < total; ++game)
            table.PlayGame();
        const double end = ResidentBytes();
        state.counters["rss_after_warm_up_mb"] = warm / (1024.0 * 1024.0);
        state.counters["rss_end_mb"] = end / (1024.0 * 1024.0);
        state.counters["rss_growth_mb"] = (end - warm) / (1024.0 * 1024.0);
        state.counters["data_folder_kb"] = static_cast<double>(table.FolderBytes()) / 1024.0;
    }
}

BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_SeededGame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LongSession)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
