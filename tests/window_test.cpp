// The window build under a real X server: an Xvfb of our own on a free display, the game
// autoplayed in its window for a few seconds, then the last frame checked. Skipped where no
// Xvfb is installed.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/spades_process.h"

extern char** environ;

namespace tests {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

bool DisplayTaken(int n) {
    std::error_code ignored;
    return fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ignored) ||
           fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ignored);
}

// An X server of the test's own, stopped with the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& xvfb) {
        // Start past the numbers people use, spread by process so parallel runs differ.
        const int start = 90 + static_cast<int>(::getpid() % 200);
        for (int i = 0; i < 200 && pid_ <= 0; ++i) {
            const int n = 90 + (start - 90 + i) % 400;
            if (DisplayTaken(n)) continue;
            const std::string name = ":" + std::to_string(n);
            std::vector<std::string> args = {xvfb.string(), name,        "-screen", "0",
                                             "1280x800x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
            // Ready once its socket is there; gone at once when the number was taken after all.
            for (int wait = 0; wait < 100; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;
                    break;
                }
                std::error_code ignored;
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ignored)) {
                    pid_ = pid;
                    name_ = name;
                    break;
                }
            }
            if (pid_ <= 0 && pid > 0) Stop(pid);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) Stop(pid_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return pid_ > 0; }
    const std::string& name() const { return name_; }

private:
    static void Stop(pid_t pid) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    pid_t pid_ = 0;
    std::string name_;
};

// Sets an environment variable for the test's children, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowBuild, PlaysInAWindowUnderXvfb) {
    const std::optional<fs::path> xvfb = FindOnPath("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display(*xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";

    TempFolder folder;
    const fs::path png = folder / "window.png";
    ScopedEnv displayEnv("DISPLAY", display.name());
    RunOptions options;
    // The real video driver of the X server; no sound card is needed.
    options.unsetEnv = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    options.timeoutSeconds = 120;
    const RunResult run =
        RunSpades({"--autoplay", "--seed", "3", "--data-dir", (folder / "data").string(),
                   "--frames", "540", "--screenshot", png.string()},
                  options);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << "no screenshot at " << png;
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 1280);
    EXPECT_EQ(frame->h, 720);
    // The felt along the left of the table and South's cards face up at the bottom (those it
    // cannot play are dimmed, and a dialog's shade may lie over everything).
    int felt = 0, paper = 0, feltCount = 0, paperCount = 0;
    for (int y = 560; y < 600; ++y) {
        for (int x = 250; x < 310; ++x) {
            const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
            ++feltCount;
            if (p[1] > 25 && p[1] > p[0] * 3 / 2 && p[1] > p[2] + 8) ++felt;
        }
    }
    for (int y = 610; y < 680; ++y) {
        for (int x = 340; x < 940; ++x) {
            const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
            ++paperCount;
            if (p[0] > 45 && std::abs(p[0] - p[1]) < 14 && std::abs(p[1] - p[2]) < 14) ++paper;
        }
    }
    SDL_FreeSurface(frame);
    EXPECT_GT(felt, feltCount * 9 / 10);
    EXPECT_GT(paper, paperCount * 2 / 5);
}

}  // namespace
}  // namespace tests
