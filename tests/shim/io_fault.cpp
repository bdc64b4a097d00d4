// Preloaded into the game by the I/O fault test. Numbers the process's opens, writes, fsyncs and
// renames of files in one folder (SPADES_IO_DIR, with its sub-folders), in the order they
// happen:
// - SPADES_IO_FAIL=K fails the K-th of them with SPADES_IO_ERRNO (a number; ENOSPC by default),
//   once; every call after it goes through.
// - SPADES_IO_LOG=FILE appends one line per numbered call: its kind and the file's name.
// The game's headless runs are deterministic, so a logged run tells which call is which.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Counts just the calls that touch the folder, across every kind together, so K in SPADES_IO_FAIL
// is a position in one shared sequence: an open, a write and a rename take 1, 2 and 3.
long CallCount = 0;

// Reads SPADES_IO_DIR once, at the first intercepted call, and keeps the answer for the life of
// the process. Unset and empty both give null, which turns the numbering off.
const char* Folder() {
    static const char* folder = [] {
        const char* dir = std::getenv("SPADES_IO_DIR");
        return dir != nullptr && *dir != '\0' ? dir : nullptr;
    }();
    return folder;
}

bool InFolder(const char* path) {
    const char* folder = Folder();
    if (folder == nullptr || path == nullptr) return false;
    const std::size_t length = std::strlen(folder);
    // The character after the prefix must end the path or start a new component: with folder
    // /tmp/d, /tmp/d/save.json matches and /tmp/data does not. Reading path[length] is in bounds
    // because the prefix has already matched in full.
    return std::strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// A descriptor carries no path, so the kernel's link under /proc/self/fd supplies it. Pipes and
// sockets give targets that are not folder paths and so stay unnumbered.
bool FdInFolder(int fd) {
    if (Folder() == nullptr) return false;
    char link[64];
    ::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink adds no terminating zero; one byte is held back for it.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return InFolder(target);
}

template <class F>
F Real(const char* name) {
    // RTLD_NEXT looks past this library to the next definition of the name. A plain call would
    // come back to the wrapper here and recurse.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

void Log(const char* kind, const char* path) {
    const char* logPath = std::getenv("SPADES_IO_LOG");
    if (logPath == nullptr || *logPath == '\0') return;
    // The log goes through the real functions, so writing it never takes a number or triggers a
    // fault itself.
    static const auto realOpen = Real<int (*)(const char*, int, ...)>("open");
    static const auto realWrite = Real<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = realOpen(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const char* slash = path != nullptr ? std::strrchr(path, '/') : nullptr;
    const char* name = slash != nullptr ? slash + 1 : (path != nullptr ? path : "?");
    char line[600];
    const int length = ::snprintf(line, sizeof line, "%s %s\n", kind, name);
    // snprintf returns the length the full text needs, so a line that would be cut short is left
    // out whole.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line) [[maybe_unused]]
        const ssize_t written = realWrite(fd, line, static_cast<size_t>(length));
    ::close(fd);
}

// Numbers one call; true when this one is to fail (errno is set then).
bool Fails(const char* kind, const char* path) {
    // Incremented before the comparison, so the first call is number 1; a SPADES_IO_FAIL of 0 or
    // without digits matches nothing. The number is passed just once, which is why the fault
    // happens once.
    ++CallCount;
    Log(kind, path);
    const char* failAt = std::getenv("SPADES_IO_FAIL");
    if (failAt == nullptr || std::atol(failAt) != CallCount) return false;
    const char* error = std::getenv("SPADES_IO_ERRNO");
    // Set after Log, whose own system calls may change errno. A missing, zero or non-numeric
    // SPADES_IO_ERRNO falls back to ENOSPC.
    errno = error != nullptr && std::atoi(error) > 0 ? std::atoi(error) : ENOSPC;
    return true;
}

const char* FdName(int fd, char* buffer, std::size_t size) {
    char link[64];
    ::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, buffer, size - 1);
    if (n <= 0) return "?";
    buffer[n] = '\0';
    return buffer;
}

bool FdFails(const char* kind, int fd) {
    // Checked before Fails, so writes to the terminal or to files elsewhere do not shift the
    // numbering.
    if (!FdInFolder(fd)) return false;
    char name[4096];
    return Fails(kind, FdName(fd, name, sizeof name));
}

mode_t ModeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    // InFolder comes first because Fails counts and logs as a side effect. A failed call returns
    // before the real one, so no file is created or truncated.
    if (InFolder(path) && Fails("open", path)) return -1;
    return real(path, flags, mode);
}

// Logged as "open" too, so the log shows one kind for every way of opening a file.
FILE* fopen(const char* path, const char* mode) {
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
    if (InFolder(path) && Fails("open", path)) return nullptr;
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen64");
    if (InFolder(path) && Fails("open", path)) return nullptr;
    return real(path, mode);
}

int mkstemp(char* pattern) {
    static const auto real = Real<int (*)(char*)>("mkstemp");
    // Numbered before the real call fills the pattern in, so the log shows the name with its
    // placeholder X's, the same in every run.
    if (InFolder(pattern) && Fails("open", pattern)) return -1;
    return real(pattern);
}

int mkostemp(char* pattern, int flags) {
    static const auto real = Real<int (*)(char*, int)>("mkostemp");
    if (InFolder(pattern) && Fails("open", pattern)) return -1;
    return real(pattern, flags);
}

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    // An injected failure writes no byte at all; it does not imitate a partial write.
    if (FdFails("write", fd)) return -1;
    return real(fd, data, size);
}

int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (FdFails("fsync", fd)) return -1;
    return real(fd);
}

int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    // Shares the kind "fsync" with the function above, so the log does not tell the two apart.
    if (FdFails("fsync", fd)) return -1;
    return real(fd);
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    // A rename takes one number even when both paths are in the folder, and is logged under its
    // target's name. On an injected failure both files stay as they were.
    if ((InFolder(from) || InFolder(to)) && Fails("rename", to)) return -1;
    return real(from, to);
}

}  // extern "C"
