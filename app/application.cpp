#include "app/application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/game_session.h"
#include "app/quit_signals.h"
#include "foundation/save_manager.h"
#include "foundation/session_logger.h"
#include "platform/audio.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/engine.h"
#include "platform/input/input_pump.h"
#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/remote_config.h"
#include "platform/render/renderer.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/url_opener.h"
#include "platform/write_journal.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"

namespace app {

namespace {

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(now);
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() = default;

int Application::Run() {
    if (!SetUp()) return 1;
    Loop();
    ShutDown();
    if (failed_) return 1;
    const int signal = QuitSignals::Received();
    return signal != 0 ? QuitSignals::ExitCode(signal) : 0;
}

bool Application::SetUp() {
    // A file that reaches the size limit (ulimit -f) fails its write with EFBIG and takes the
    // path of a full disk, rather than the signal ending the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    // A logout, Ctrl-C or a closed terminal quits as closing the window does. SDL is kept
    // from putting its own handlers in their place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();
    if (options_.dataDir) platform::DataFolder::Set(*options_.dataDir);
    // One copy of the game per data folder, or the two would each overwrite what the other
    // kept and sweep away the other's files in the making. Taken before anything in the folder
    // is read or written. A folder where the lock cannot be made cannot keep anything either;
    // the game plays on without it (the folder's problem is told once).
    if (platform::DataFolder::Usable()) {
        folderLock_ = std::make_unique<platform::DataFolderLock>(platform::DataFolder::Path());
        if (folderLock_->state() == platform::DataFolderLock::State::kTaken) {
            std::fprintf(stderr, "spades: the game is already running with the data folder %s\n",
                         platform::DataFolder::Path().c_str());
            return false;
        }
    }
    // Before anything reads the folder: finish a save that a stop interrupted.
    platform::WriteJournal::Recover(
        platform::DataFolder::Path(),
        {platform::PlayerPrefs::JournalReader(), foundation::SaveManager::JournalReader()});
    // A log that cannot be opened fails the run at its end, as one that cannot be written.
    if (options_.sessionLog) foundation::SessionLogger::StreamTo(*options_.sessionLog);
    platform::Random::Seed(options_.seed ? *options_.seed : FreshSeed());
    if (options_.remoteConfig) platform::RemoteConfig::SetSourcePath(*options_.remoteConfig);

    if (options_.headless) {
        // Virtual time: every frame is exactly one headless step, so a seed replays exactly.
        platform::Clocks::SetMonotonic(std::make_unique<platform::VirtualMonotonicClock>());
        platform::Clocks::SetCalendar(
            std::make_unique<platform::VirtualCalendarClock>(platform::CalendarClock().Now()));
        // Headless play draws nothing; a screenshot is painted once, from the last frame.
        platform::Screen::SetSize(options_.windowWidth, options_.windowHeight);
        platform::Canvas::SetScreenSize(glm::vec2(options_.windowWidth, options_.windowHeight));
    } else {
        const bool displayNamed = std::getenv("DISPLAY") != nullptr ||
                                  std::getenv("WAYLAND_DISPLAY") != nullptr ||
                                  std::getenv("SDL_VIDEODRIVER") != nullptr;
        if (!displayNamed) {
            std::fprintf(stderr, "spades: no display available; try --headless\n");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "spades: no display available (%s); try --headless\n",
                         SDL_GetError());
            return false;
        }
        // With no display SDL falls back to drivers that show nothing to anyone, unless
        // someone asked for one of them by name.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") &&
            std::getenv("SDL_VIDEODRIVER") == nullptr) {
            std::fprintf(stderr, "spades: no display available; try --headless\n");
            return false;
        }
        renderer_ = platform::Renderer::CreateWindowed(options_.windowWidth, options_.windowHeight);
        if (!renderer_) {
            std::fprintf(stderr, "spades: could not open a window (%s); try --headless\n",
                         SDL_GetError());
            return false;
        }
        // Without an audio device the game plays on silently (logged).
        platform::Audio::UseDevice();
        // Only a game in a window hands links to the desktop; headless runs record them.
        platform::UrlOpener::SetLaunching(true);
        platform::Renderer* renderer = renderer_.get();
        platform::Engine::Instance().SetRenderHook([renderer] { renderer->Draw(); });
    }
    input_ = std::make_unique<platform::InputPump>(renderer_.get());
    input_->Install();

    session_ = std::make_unique<GameSession>(options_, input_.get());
    // The program's services, built once here and handed to the scenes that use them.
    scenes::RegisterScenes(scenes::MakeShellServices(), session_->LoadFailedReporter());
    if (!scenes::LoadFirstScene()) {
        std::fprintf(stderr, "spades: the game could not start (no scene to load)\n");
        failed_ = true;
    }
    return true;
}

bool Application::ShouldStop() const {
    if (failed_) return true;
    if (platform::Engine::Instance().IsQuitting()) return true;
    if (input_->quitRequested()) return true;
    if (QuitSignals::Received() != 0) return true;
    if (options_.frames && frames_ >= *options_.frames) return true;
    if (options_.games && session_->FinishedGames() >= *options_.games) return true;
    return false;
}

void Application::Loop() {
    platform::Engine& engine = platform::Engine::Instance();
    double dt = platform::Time::kHeadlessStep;
    while (!ShouldStop()) {
        if (!options_.headless) input_->Poll();
        engine.RunFrame(options_.headless ? platform::Time::kHeadlessStep : dt);
        ++frames_;
        if (session_->StartFailed()) {
            std::fprintf(stderr, "spades: the game scene could not be loaded; see the log above\n");
            failed_ = true;
        }
        if (!options_.headless)
            dt = input_->WaitForNextFrame(engine.TargetFrameRate() > 0 ? engine.TargetFrameRate()
                                                                       : 60);
    }
}

void Application::ShutDown() {
    platform::Engine& engine = platform::Engine::Instance();
    // The quit path of a person's quit: the application is paused (the game is saved), then quits.
    engine.Pause(true);
    engine.Quit();
    platform::PlayerPrefs::Save();
    platform::WriteJournal::Settle(platform::DataFolder::Path());

    if (options_.screenshot) {
        if (!renderer_)
            renderer_ =
                platform::Renderer::CreateHeadless(options_.windowWidth, options_.windowHeight);
        if (renderer_) {
            renderer_->Invalidate();
            renderer_->Draw();
            if (!renderer_->SaveScreenshot(*options_.screenshot)) failed_ = true;
        } else {
            failed_ = true;
        }
    }
    if (options_.sessionLog && !foundation::SessionLogger::CloseStream()) {
        platform::Log::Error("The session log could not be written to " + *options_.sessionLog);
        failed_ = true;
    }
    session_.reset();
    input_.reset();
    renderer_.reset();
}

}  // namespace app
