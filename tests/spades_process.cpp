/*
 * Starts a program as a child process, watches it until it ends or is killed, and returns its exit
 * state and output. RunHeadless builds the arguments for RunSpades, which hands them to
 * RunProgram, where the spawning, polling and collecting happen. The child's output goes to files
 * in a TempFolder that lives as long as the call, so it can be followed during the run and read
 * whole afterwards. The file helpers prepare and inspect the data folders such runs use.
 */
#include "tests/spades_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace tests {

namespace {

// Atomic because tests create folders from several threads at once.
std::atomic<int> folderCounter{0};

// The process id keeps parallel test processes apart and the counter keeps calls within one apart:
// process 4242 gets spades_e2e_4242_0, then spades_e2e_4242_1.
std::filesystem::path NewTempPath(const std::string& stem) {
    return std::filesystem::temp_directory_path() /
           (stem + std::to_string(::getpid()) + "_" + std::to_string(folderCounter++));
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& unset) {
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string entry = *e;
        // The whole name is compared, so unsetting PATH leaves an entry like PATH_EXTRA=x in
        // place.
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& u : unset)
            drop = drop || u == name;
        if (!drop) env.push_back(entry);
    }
    return env;
}

// The pointers refer into `strings`, which must outlive them and must not be changed while they
// are in use. The closing null marks the end of the array for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

TempFolder::TempFolder() : dir_(NewTempPath("spades_e2e_")) {
    // Process ids are reused, so a folder left by an earlier process that was killed may have this
    // very name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which in a destructor would end
    // the test process.
    std::filesystem::remove_all(dir_, ec);
}

// None means the file could not be opened; an empty file gives an empty string. Binary mode keeps
// every byte, which the damaged files in the tests depend on.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

bool SetPrefs(const std::filesystem::path& dataDir, const nlohmann::json& values) {
    const std::filesystem::path prefs = dataDir / "prefs.json";
    nlohmann::json stored = nlohmann::json::object();
    // With exceptions off, text that is not JSON gives a discarded value. That is not an object,
    // so the next check starts from an empty one, as it does for a file holding [] or null.
    if (const auto text = ReadFile(prefs)) stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) stored = nlohmann::json::object();
    // Replaces top-level members whole; a nested object is not merged with the stored one.
    for (const auto& [key, value] : values.items())
        stored[key] = value;
    return WriteFile(prefs, stored.dump());
}

RunResult RunSpades(const std::vector<std::string>& args, const RunOptions& options) {
    return RunProgram(SPADES_BINARY, args, options);
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const RunOptions& options) {
    RunResult result;
    // Files rather than pipes: a child that prints a lot cannot block on a full pipe while this
    // process sleeps or runs a callback.
    TempFolder io;
    const std::string outPath = (io / "stdout").string();
    const std::string errPath = (io / "stderr").string();

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = ChildEnvironment(options.unsetEnv);
    // Added behind the inherited entries, without replacing any. To change a variable that is
    // already set, name it in unsetEnv as well.
    env.insert(env.end(), options.setEnv.begin(), options.setEnv.end());
    // Taken once both vectors are complete, since a later insertion could move the strings.
    std::vector<char*> argvp = Pointers(argv);
    std::vector<char*> envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child starts as from a shell: SIGXFSZ in its default action, even should this
    // process ignore it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // A limit is inherited: this process holds it just while it starts the child.
    rlimit savedLimit{};
    ::getrlimit(RLIMIT_FSIZE, &savedLimit);
    if (options.fileSizeLimitBytes > 0) {
        rlimit limit = savedLimit;
        // Lowers the soft limit alone. The hard limit stays, because an unprivileged process could
        // not raise it again to restore it.
        limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimitBytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, argvp[0], &actions, &attributes, argvp.data(), envp.data());
    if (options.fileSizeLimitBytes > 0) ::setrlimit(RLIMIT_FSIZE, &savedLimit);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno. The result keeps its exit
    // code of -1, with the reason in err.
    if (spawned != 0) {
        result.err = std::string("posix_spawn failed: ") + std::strerror(spawned);
        return result;
    }

    const auto started = std::chrono::steady_clock::now();
    // A steady clock, so a change of the system time cannot shorten or stretch a run.
    const auto deadline = started + std::chrono::seconds(options.timeoutSeconds);
    const auto killAt = started + std::chrono::milliseconds(options.killAfterMs);
    int status = 0;
    // Follows the output file as it grows, a line at a time.
    std::ifstream follow;
    // Holds the unfinished end of the output between polls: after "ab\ncd" the callback gets "ab",
    // and "cd" waits for its line feed.
    std::string partial;
    const auto readLines = [&] {
        if (!options.onOutputLine) return;
        if (!follow.is_open()) follow.open(outPath, std::ios::binary);
        if (!follow.is_open()) return;
        // Reaching the end of the file sets flags that block further reads; clearing them lets the
        // next poll see what the child has added since.
        follow.clear();
        char buffer[4096];
        // The last chunk is usually shorter than the buffer, so read reports failure although
        // bytes arrived; gcount keeps them from being lost.
        while (follow.read(buffer, sizeof buffer) || follow.gcount() > 0) {
            partial.append(buffer, static_cast<std::size_t>(follow.gcount()));
            if (follow.eof()) break;
        }
        for (std::size_t end = partial.find('\n'); end != std::string::npos;
             end = partial.find('\n')) {
            const std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            options.onOutputLine(line);
        }
    };
    bool signalled = false;
    for (;;) {
        readLines();
        // WNOHANG returns 0 while the child runs, which keeps the loop free to serve output,
        // signals and time limits.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return result;
        // Once the signal is sent the condition is not asked again, and the child may still shut
        // down in its own time, within the limits below.
        if (options.signalWhen && !signalled && options.signalWhen()) {
            ::kill(pid, options.signal);
            signalled = true;
        }
        // A requested kill is not a timeout: the result has signal 9, exit code -1 and timedOut
        // false. The blocking waitpid after it reaps the child and fills in status.
        if (options.killAfterMs > 0 && std::chrono::steady_clock::now() > killAt) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After a timeout the exit code stays -1, even if the child managed to exit just before the
    // kill reached it.
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    // Read before `io` goes out of scope and deletes both files; a missing file counts as empty
    // output.
    result.out = ReadFile(outPath).value_or("");
    result.err = ReadFile(errPath).value_or("");
    return result;
}

RunResult RunHeadless(unsigned long long seed, const std::filesystem::path& dataDir,
                      const std::filesystem::path& sessionLog,
                      const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless",         "--autoplay",       "--seed",
                                     std::to_string(seed), "--data-dir",       dataDir.string(),
                                     "--session-log",      sessionLog.string()};
    // The extra arguments follow the fixed ones. The run uses default options, so the 300 second
    // timeout applies.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunSpades(args);
}

}  // namespace tests
