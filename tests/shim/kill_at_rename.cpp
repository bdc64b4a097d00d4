// Preloaded into the game by the kill-and-restart test. Counts the process's calls to rename():
// with SPADES_KILL_AT_RENAME=N it kills the process with SIGKILL just before the N-th rename
// happens; with SPADES_RENAME_LOG=FILE it first appends each rename's target file name to FILE.
// The game's headless runs are deterministic, so a logged run tells where every rename falls.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using RenameFunction = int (*)(const char*, const char*);

long RenameCount = 0;

void LogTarget(const char* to) {
    const char* logPath = std::getenv("SPADES_RENAME_LOG");
    if (logPath == nullptr || *logPath == '\0') return;
    const int fd = ::open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const char* slash = std::strrchr(to, '/');
    const char* name = slash != nullptr ? slash + 1 : to;
    const std::size_t length = std::strlen(name);
    char line[512];
    if (length + 1 < sizeof line) {
        std::memcpy(line, name, length);
        line[length] = '\n';
        [[maybe_unused]] const ssize_t written = ::write(fd, line, length + 1);
    }
    ::close(fd);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<RenameFunction>(::dlsym(RTLD_NEXT, "rename"));
    ++RenameCount;
    LogTarget(to);
    const char* killAt = std::getenv("SPADES_KILL_AT_RENAME");
    if (killAt != nullptr && std::atol(killAt) == RenameCount) ::raise(SIGKILL);
    return real(from, to);
}
