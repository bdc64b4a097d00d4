// Time to draw one full frame of the real table at 1280x720 with the software renderer (the
// headless backend): the game's own scene, autoplayed to a chosen moment, then repainted from
// scratch every iteration (textures are made once, before timing). Target: at most 4 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_session.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"

namespace {

// The table after `frames` frames of an autoplayed game in a fresh data folder.
class PlayedTable {
public:
    explicit PlayedTable(int frames, bool autoplay = true) {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() /
                  ("spades_table_bench_" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
        platform::DataFolder::Set(folder_);
        platform::Random::Seed(3);
        platform::Clocks::SetMonotonic(std::make_unique<platform::VirtualMonotonicClock>());
        platform::Clocks::SetCalendar(
            std::make_unique<platform::VirtualCalendarClock>(std::chrono::system_clock::now()));
        platform::Screen::SetSize(1280, 720);
        platform::Canvas::SetScreenSize(glm::vec2(1280.0f, 720.0f));
        renderer_ = platform::Renderer::CreateHeadless(1280, 720);

        app::Options options;
        options.headless = true;
        options.autoplay = autoplay;
        options.seed = 3;
        scenes::RegisterScenes(scenes::MakeShellServices());
        session_ = std::make_unique<app::GameSession>(options, nullptr);
        scenes::LoadFirstScene();
        for (int i = 0; i < frames; ++i)
            platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
        // Every picture of this frame is painted now, not in the timed loop.
        renderer_->Invalidate();
        renderer_->Draw();
    }
    ~PlayedTable() {
        session_.reset();
        platform::Engine::Instance().Reset();
        renderer_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::Renderer& renderer() { return *renderer_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<app::GameSession> session_;
};

// Frame 150: all four hands dealt (South's fanned face up); frame 480: a trick on the table,
// the bid dialog and its shade over it.
void BM_TableFrame(benchmark::State& state) {
    PlayedTable table(static_cast<int>(state.range(0)));
    platform::Renderer& renderer = table.renderer();
    for (auto _ : state) {
        renderer.Invalidate();
        renderer.Draw();
    }
    state.counters["draws"] = renderer.lastFrameDrawCount();
}

BENCHMARK(BM_TableFrame)->Arg(150)->Arg(480)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A whole frame of the loop while the game waits for the player (nobody plays South): what a
// still table costs per frame, and how many of those frames are painted at all.
void BM_WaitingFrame(benchmark::State& state) {
    PlayedTable table(900, false);
    platform::Renderer& renderer = table.renderer();
    long long frames = 0, painted = 0;
    for (auto _ : state) {
        platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
        renderer.Draw();
        ++frames;
        if (renderer.lastFramePainted()) ++painted;
    }
    state.counters["painted"] = frames > 0 ? static_cast<double>(painted) / frames : 0.0;
}

BENCHMARK(BM_WaitingFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A frame of the loop (the world's work, not the painting) while the game waits for the player,
// with that many more idle widgets on the table: images, labels and buttons that are shown but
// do nothing per frame. Target: 1,000 of them cost no more than 100.
void BM_IdleWidgetsFrame(benchmark::State& state) {
    PlayedTable table(900, false);
    platform::Canvas* canvas = platform::FindObjectOfType<platform::Canvas>();
    platform::GameObject* holder =
        platform::GameObject::Create("idle widgets", canvas->gameObject(), true);
    for (long long i = 0; i < state.range(0); ++i) {
        platform::GameObject* widget = platform::GameObject::Create("idle", holder, true);
        if (i % 3 == 2) {
            widget->AddComponent<platform::Text>()->SetText("idle");
        } else {
            widget->AddComponent<platform::Image>();
            if (i % 3 == 1) widget->AddComponent<platform::Button>();
        }
    }
    for (int i = 0; i < 10; ++i)
        platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
    for (auto _ : state)
        platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep);
}

BENCHMARK(BM_IdleWidgetsFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
