#pragma once

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace platform {

// One copy of the game per data folder, held while this lives. The system lets the locks go
// when the process ends, however it ends, so a copy that was killed never keeps the next one out.
//
// Two locks, both taken by every copy: one on the folder's ".lock" file, and one on the folder
// itself. Either alone proves the copy is alone (every copy takes both, on the same file
// system), so a ".lock" that cannot be used (a link or a folder in its place, another user's
// file) does not cost the player the progress, nor does a file system that cannot lock
// folders. Only when neither can be had is nothing proven.
class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class State {
        kHeld,      // this copy has the folder to itself
        kTaken,     // another copy holds it
        kUnusable,  // neither lock could be had: another copy may be using the folder
    };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // For the one line that tells it: why ".lock" could not be used (and, when neither lock
    // was had, why the folder could not be locked); empty when ".lock" is held.
    const std::string& problem() const { return problem_; }

private:
    FileHandle file_;
    FileHandle folder_;
    State state_ = State::kUnusable;
    std::string problem_;
};

}  // namespace platform
