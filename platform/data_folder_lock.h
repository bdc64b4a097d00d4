#pragma once

#include <filesystem>

namespace platform {

// One copy of the game per data folder: an exclusive lock on the folder's ".lock" file, held
// while this lives. The system lets it go when the process ends, however it ends, so a copy
// that was killed never keeps the next one out.
class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class State {
        kHeld,      // this copy has the folder to itself
        kTaken,     // another copy holds it
        kUnusable,  // the lock file could not be made (the folder cannot be written)
    };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::kUnusable;
};

}  // namespace platform
