#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>
#include <vector>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Files whose last write failed: a file that keeps failing (a full disk) is logged once, until
// a write of it succeeds again.
std::set<std::string>& Failing() {
    static std::set<std::string> failing;
    return failing;
}

void Fail(const fs::path& path, const std::string& what, int error) {
    if (!Failing().insert(path.string()).second) return;
    Log::Error("Files: could not write " + path.string() + ": " + what +
               (error ? std::string(" (") + std::strerror(error) + ")" : std::string()));
}

// What stands at a path that is not a regular file, as a player would name it.
const char* KindName(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

std::string NotRegular(mode_t mode) {
    return std::string("is ") + KindName(mode) + ", not a regular file";
}

Files::Opened Refused(Files::Problem problem, std::string why) {
    Files::Opened opened;
    opened.problem = problem;
    opened.why = std::move(why);
    return opened;
}

Files::Opened Denied(const fs::path& path, Files::Access access) {
    // Left where it is: nothing of the game replaces a file it could not read.
    DataFolder::Refuse(path);
    return Refused(Files::Problem::kDenied, access == Files::Access::kRead
                                                ? "cannot be read (permission denied)"
                                                : "cannot be opened (permission denied)");
}

}  // namespace

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int FileHandle::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool Files::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes, Sync sync) {
    // The folder, or this file, said once that nothing is kept; each write need not say it again.
    if (DataFolder::KnownUnusable(path)) return false;
    if (path.empty() || !path.has_filename()) {
        Fail(path, "no file name", 0);
        return false;
    }
    // A link in the file's place is replaced by the rename, whatever it points at.
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        Fail(path, "a folder is in the way", 0);
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail(path, "cannot create a temporary file", errno);
        return false;
    }
    const std::string temp(name.data());
    bool ok = WriteAll(fd, bytes);
    int error = ok ? 0 : errno;
    if (ok && sync != Sync::kNone && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    // mkstemp makes the file private; give it the usual permissions of a data file.
    if (ok) ::fchmod(fd, 0644);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Fail(path, "write failed", error);
        return false;
    }
    Failing().erase(path.string());
    if (sync == Sync::kAll) SyncFolder(folder);
    return true;
}

bool Files::SyncFile(const fs::path& path) {
    // Through the one opener: a link or a pipe that took the file's place is never synced.
    const Opened opened = Open(path, Access::kRead);
    return opened.file && ::fsync(opened.file.fd()) == 0;
}

void Files::SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

Files::Opened Files::Open(const fs::path& path, Access access, Links links) {
    const bool follow = links == Links::kFollow;
    // Looked at first, so that a named pipe or a device is never opened at all (opening one
    // can wait for a writer, or act on the device).
    struct stat before {};
    if ((follow ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before)) == 0) {
        if (!S_ISREG(before.st_mode))
            return Refused(Problem::kNotRegular, NotRegular(before.st_mode));
    } else if (errno == EACCES) {
        return Denied(path, access);
    } else if (errno == ENOENT && access == Access::kRead) {
        return Refused(Problem::kMissing, "is missing");
    }
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (follow ? 0 : O_NOFOLLOW);
    switch (access) {
        case Access::kRead:
            flags |= O_RDONLY;
            break;
        case Access::kAppend:
            // Read as well: a torn last line is found and cut through the same descriptor.
            flags |= O_RDWR | O_CREAT | O_APPEND;
            break;
        case Access::kLock:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, access == Access::kLock ? 0600 : 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) return Denied(path, access);
        if (error == ENOENT && access == Access::kRead)
            return Refused(Problem::kMissing, "is missing");
        // Something took the file's place since it was looked at.
        struct stat now {};
        if ((error == ELOOP || error == ENXIO || error == EISDIR || error == EWOULDBLOCK) &&
            ::lstat(path.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
            return Refused(Problem::kNotRegular, NotRegular(now.st_mode));
        }
        return Refused(Problem::kFailed,
                       std::string("cannot be opened (") + std::strerror(error) + ")");
    }
    FileHandle file(fd);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        return Refused(Problem::kFailed,
                       std::string("cannot be opened (") + std::strerror(errno) + ")");
    }
    if (!S_ISREG(opened.st_mode)) return Refused(Problem::kNotRegular, NotRegular(opened.st_mode));
    // A regular file never blocks; reads and writes wait as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Opened result;
    result.file = std::move(file);
    return result;
}

Files::ReadResult Files::Read(const fs::path& path, std::size_t maxBytes, Links links) {
    ReadResult result;
    Opened opened = Open(path, Access::kRead, links);
    if (!opened.file) {
        result.problem = opened.problem;
        result.why = std::move(opened.why);
        return result;
    }
    // Read in pieces up to the limit, so a file that grows while read is bounded too.
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(opened.file.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = Problem::kFailed;
            result.why = std::string("cannot be read (") + std::strerror(errno) + ")";
            return result;
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.problem = Problem::kTooLarge;
            result.why = "is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    result.text = std::move(text);
    return result;
}

std::string Files::RefusedLine(const fs::path& path, Problem problem, const std::string& why) {
    std::string line = "Files: " + path.string() + " " + why;
    switch (problem) {
        case Problem::kNotRegular:
            return line + "; it is not read, as if it were missing";
        case Problem::kDenied:
            return line + "; it is left as it is and nothing replaces it this session";
        default:
            return line + "; it is not read";
    }
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::size_t maxBytes,
                                           Links links) {
    ReadResult read = Read(path, maxBytes, links);
    if (read.problem != Problem::kNone && read.problem != Problem::kMissing)
        Log::Once(LogLevel::Error, RefusedLine(path, read.problem, read.why));
    return std::move(read.text);
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::OwnFolder(const fs::path& path, bool create) {
    if (DataFolder::KnownUnusable(path)) return false;
    struct stat at {};
    if (::lstat(path.c_str(), &at) != 0 && errno == ENOENT) {
        if (!create) return false;
        // One level, inside the data folder: a link put in its place meanwhile makes this fail.
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            Log::Once(LogLevel::Error, "Files: could not create the folder " + path.string() +
                                           " (" + std::strerror(errno) + ")");
            return false;
        }
        if (::lstat(path.c_str(), &at) != 0) return false;
    }
    if (S_ISDIR(at.st_mode)) return true;
    DataFolder::Refuse(path);
    Log::Once(LogLevel::Error,
              "Files: the folder " + path.string() + " " +
                  (at.st_mode == 0 ? std::string("cannot be looked at")
                                   : std::string("is ") + KindName(at.st_mode) + ", not a folder") +
                  "; it is left as it is and not used");
    return false;
}

}  // namespace platform
