#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    // Replaces `path` with `bytes`: writes a temporary file in the same folder, flushes and syncs
    // it, then renames it over the old file. On any failure the old file is kept, the temporary
    // file is removed, the reason is logged and false is returned. Inside a data folder already
    // found unusable it fails at once without a log line (the folder logged its one line).
    // What a replacing write makes durable before it returns.
    enum class Sync {
        kAll,   // the new contents and the rename
        kData,  // the new contents; the renames of a batch with one SyncFolder after it
        kNone,  // nothing: a journal that holds the text stands in until SyncFile
    };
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

    // The whole file, or none when it cannot be read or is larger than `maxBytes`.
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::size_t maxBytes = kMaxReadBytes);
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and its parents when missing; false (logged) when that fails.
    static bool EnsureDir(const std::filesystem::path& path);
};

}  // namespace platform
