#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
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

}  // namespace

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
    // The folder said once that nothing is kept; each write into it need not say it again.
    if (DataFolder::KnownUnusable(path)) return false;
    if (path.empty() || !path.has_filename()) {
        Fail(path, "no file name", 0);
        return false;
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        Fail(path, "a folder is in the way", 0);
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void Files::SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in pieces up to the limit, so a file that grows while read is bounded too.
    std::string text;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto n = static_cast<std::size_t>(in.gcount());
        if (text.size() + n > maxBytes) return std::nullopt;
        text.append(buffer, n);
    }
    if (in.bad()) return std::nullopt;
    return text;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::EnsureDir(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    if (DataFolder::KnownUnusable(path)) return false;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        Log::Error("Files: could not create folder " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace platform
