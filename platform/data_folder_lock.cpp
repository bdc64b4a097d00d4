#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

enum class Outcome { kHeld, kTaken, kUnusable };

// An exclusive lock on `file`, without waiting; the handle is let go unless it is held.
Outcome LockExclusive(FileHandle& file, std::string& why) {
    int locked = 0;
    do {
        locked = ::flock(file.fd(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return Outcome::kHeld;
    const int error = errno;
    file = FileHandle();
    if (error == EWOULDBLOCK) return Outcome::kTaken;
    why = std::string("cannot be locked (") + std::strerror(error) + ")";
    return Outcome::kUnusable;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::string fileWhy;
    Outcome onFile = Outcome::kUnusable;
    Files::Opened opened = Files::Open(path, Files::Access::kLock);
    if (opened.file) {
        file_ = std::move(opened.file);
        onFile = LockExclusive(file_, fileWhy);
    } else {
        fileWhy = opened.why;
    }
    // The folder as the player named it (it may be a link to where the player keeps it).
    std::string folderWhy;
    Outcome onFolder = Outcome::kUnusable;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        folder_ = FileHandle(dir);
        onFolder = LockExclusive(folder_, folderWhy);
    } else {
        folderWhy = std::string("cannot be opened (") + std::strerror(errno) + ")";
    }

    if (onFile == Outcome::kTaken || onFolder == Outcome::kTaken) {
        state_ = State::kTaken;
    } else if (onFile == Outcome::kHeld || onFolder == Outcome::kHeld) {
        state_ = State::kHeld;
    } else {
        state_ = State::kUnusable;
    }
    if (state_ == State::kTaken) {
        file_ = FileHandle();
        folder_ = FileHandle();
        return;
    }
    // A ".lock" that cannot serve is worth telling; a file system that locks files but not
    // folders is not (the file's lock is proof enough).
    if (onFile != Outcome::kHeld) problem_ = path.string() + " " + fileWhy;
    if (state_ == State::kUnusable) {
        problem_ += (problem_.empty() ? "" : "; ") + std::string("the folder ") + folder.string() +
                    " " + folderWhy;
    }
}

}  // namespace platform
