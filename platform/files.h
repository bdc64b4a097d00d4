#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    // Replaces `path` with `bytes`: writes a temporary file in the same folder, flushes and syncs
    // it, then renames it over the old file. On any failure the old file is kept, the temporary
    // file is removed, the reason is logged and false is returned.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The whole file, or none when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and its parents when missing; false (logged) when that fails.
    static bool EnsureDir(const std::filesystem::path& path);
};

}  // namespace platform
