#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open file descriptor, closed when this goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int Release();

private:
    int fd_ = -1;
};

class Files {
public:
    // What a replacing write makes durable before it returns.
    enum class Sync {
        kAll,   // the new contents and the rename
        kData,  // the new contents; the renames of a batch with one SyncFolder after it
        kNone,  // nothing: a journal that holds the text stands in until SyncFile
    };
    // Replaces `path` with `bytes`: writes a temporary file in the same folder, flushes and syncs
    // it, then renames it over the old one (a link in its place is replaced, never followed). On
    // any failure the old file is kept, the temporary file is removed, the reason is logged and
    // false is returned. A file of the data folder that may not be touched (an unusable folder, a
    // file that may not be read, a folder of ours that is not one) fails at once without a log
    // line: that was said once already.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                            Sync sync = Sync::kAll);
    // Makes the renames done in `folder` durable.
    static void SyncFolder(const std::filesystem::path& folder);
    // Makes the contents of the file durable; false when they could not be.
    static bool SyncFile(const std::filesystem::path& path);
    // Writes all of `bytes` to the open descriptor `fd`, again after a signal; false with errno
    // set when it could not (a write that takes nothing counts as a full disk).
    static bool WriteAll(int fd, std::string_view bytes);
    // Nothing the game reads from a file comes near this; a larger file reads as unreadable.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

    // How a file is opened: to read it, to append to it, or to hold a lock on it (both made when
    // missing).
    enum class Access { kRead, kAppend, kLock };
    // The game's own files are never reached through a link; only a file the player names on the
    // command line, or an installed resource, may be one.
    enum class Links { kRefuse, kFollow };
    // Why a file could not be opened or read.
    enum class Problem {
        kNone,
        kMissing,
        kNotRegular,  // a link, folder, named pipe, device or socket: never opened for use
        kDenied,      // the system refuses access; the file is left as it is
        kTooLarge,
        kFailed,
    };

    struct Opened {
        FileHandle file;
        Problem problem = Problem::kNone;
        // What is wrong, for a log line: "is a symbolic link, not a regular file",
        // "cannot be read (permission denied)".
        std::string why;
    };
    // The one way a file of the data folder is opened. Never follows a link as the last part of
    // the path (unless `links` says so), never waits on a named pipe or a device (it is not
    // opened for use; anything but a regular file is refused), and never leaks into a program the
    // game starts. A file the system refuses access to is marked so that nothing replaces it
    // this session (DataFolder::Refuse). Logs nothing: the caller says what it means.
    static Opened Open(const std::filesystem::path& path, Access access,
                       Links links = Links::kRefuse);

    struct ReadResult {
        std::optional<std::string> text;
        Problem problem = Problem::kNone;
        std::string why;
    };
    // The whole file through Open, up to `maxBytes` (a larger one is kTooLarge). Logs nothing.
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes,
                           Links links = Links::kRefuse);
    // The whole file, or none when it is missing or cannot be read. A file that is there but
    // cannot be used (not a regular file, no access, too large) is said once a session.
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::size_t maxBytes = kMaxReadBytes,
                                               Links links = Links::kRefuse);
    // The one line that says what `problem` means for `path` (`why` as Open gives it).
    static std::string RefusedLine(const std::filesystem::path& path, Problem problem,
                                   const std::string& why);

    static bool Exists(const std::filesystem::path& path);
    // A folder the game keeps inside the data folder (configs/): usable only when it is a real
    // folder, made when missing and `create` is set. One that is a link or not a folder is said
    // once and not used this session: nothing is read from it, written into it or swept from it.
    static bool OwnFolder(const std::filesystem::path& path, bool create);
};

}  // namespace platform
