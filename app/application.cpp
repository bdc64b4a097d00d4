#include "app/application.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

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
#include "platform/save_status.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/url_opener.h"
#include "platform/write_journal.h"
#include "scenes/scene_registry.h"
#include "scenes/service_hooks.h"

namespace app {

namespace {

// Puts one random_device draw in the upper 32 bits and XORs the steady clock count over it. The
// draw is widened to 64 bits first, because shifting a 32-bit value by 32 is undefined.
std::uint64_t FreshSeed() {
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(now);
}

// Where the headless calendar starts: now, or the second since the Unix epoch that
// SPADES_CLOCK_ORIGIN names, so that a test can replay a game's dates and day counters exactly.
std::chrono::system_clock::time_point HeadlessCalendarOrigin() {
    const char* text = std::getenv("SPADES_CLOCK_ORIGIN");
    if (text == nullptr) return platform::CalendarClock().Now();
    const std::string_view view(text);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), seconds);
    // A count past what the clock holds reads as its end (FromUnix).
    constexpr long long kLimit = 100'000'000'000LL;
    if (error != std::errc{} || end != view.data() + view.size() || seconds < 0 ||
        seconds > kLimit) {
        std::fprintf(stderr, "spades: SPADES_CLOCK_ORIGIN is not a count of seconds; using now\n");
        return platform::CalendarClock().Now();
    }
    return platform::CalendarClock::FromUnix(seconds);
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

// Defined here because the header only forward-declares the renderer, pump and session, and
// unique_ptr needs the complete types to delete them. After a failed SetUp this is what frees
// whatever was already created.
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
    platform::Log::SetTerminalLevel(options_.verbose ? platform::LogLevel::Info
                                                     : platform::LogLevel::Warning);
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
    // is read or written. A folder that cannot be used at all has told so once already.
    if (platform::DataFolder::Usable()) {
        const std::filesystem::path& folder = platform::DataFolder::Path();
        folderLock_ = std::make_unique<platform::DataFolderLock>(folder);
        switch (folderLock_->state()) {
            case platform::DataFolderLock::State::kTaken:
                std::fprintf(stderr,
                             "spades: the game is already running with the data folder %s\n",
                             folder.c_str());
                return false;
            case platform::DataFolderLock::State::kHeld:
                if (!folderLock_->problem().empty())
                    platform::Log::Warning(folderLock_->problem() +
                                           "; the data folder itself is locked instead");
                break;
            case platform::DataFolderLock::State::kUnusable: {
                // Without a lock nothing proves this copy is alone, and two copies writing the
                // same files would count games twice or lose them: the game plays on from what
                // the folder holds and keeps nothing.
                const std::string why = "the data folder " + folder.string() +
                                        " cannot be locked (" + folderLock_->problem() +
                                        "), so another copy of the game may be using it";
                platform::DataFolder::StopKeeping(why);
                platform::SaveStatus::ReportProblem(why, platform::SaveStatus::Cause::kNotAlone);
                break;
            }
        }
    }
    // Before anything reads the folder: finish a save that a stop interrupted. Only a copy that
    // knows it is alone may, for the files may be another copy's in the making.
    if (platform::DataFolder::Usable())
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
            std::make_unique<platform::VirtualCalendarClock>(HeadlessCalendarOrigin()));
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
