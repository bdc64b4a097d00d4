#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tests {

// What a finished run of the program left behind.
struct RunResult {
    // The exit code, or -1 when the program did not exit normally (signal, timeout, no spawn).
    int exitCode = -1;
    bool timedOut = false;
    // The signal that ended the program, 0 when it exited.
    int signal = 0;
    std::string out;
    std::string err;
};

struct RunOptions {
    // Environment variables to drop from the child's environment.
    std::vector<std::string> unsetEnv;
    // The run is killed after this long.
    int timeoutSeconds = 300;
    // Called with each line the program prints on its standard output while it runs.
    std::function<void(const std::string& line)> onOutputLine;
    // "NAME=value" entries added to it.
    std::vector<std::string> setEnv = {};
    // When above 0, the program is killed with SIGKILL after this many milliseconds.
    int killAfterMs = 0;
    // When set, asked every few milliseconds while the program runs; once it says true, the
    // program is sent `signal` (once).
    std::function<bool()> signalWhen = {};
    int signal = SIGTERM;
    // When above 0, no file of the program may grow past this many bytes (as `ulimit -f`
    // sets it, the signal SIGXFSZ in its default action).
    long long fileSizeLimitBytes = 0;
};

// Runs `program` (a path, or a name looked up on PATH) with `args` (no shell), waits for it and
// collects its standard output and error.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const RunOptions& options = {});

// RunProgram on the built spades executable.
RunResult RunSpades(const std::vector<std::string>& args, const RunOptions& options = {});

// A fresh empty folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFile(const std::filesystem::path& path, const std::string& text);

// Sets the given preferences in the data folder's prefs.json, keeping the others.
bool SetPrefs(const std::filesystem::path& dataDir, const nlohmann::json& values);

// A headless autoplayed run: `--headless --autoplay --seed S --data-dir D --session-log L`
// plus `extra`.
RunResult RunHeadless(unsigned long long seed, const std::filesystem::path& dataDir,
                      const std::filesystem::path& sessionLog,
                      const std::vector<std::string>& extra);

}  // namespace tests
