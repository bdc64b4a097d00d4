#pragma once

#include <filesystem>

namespace platform {

// The persistent data folder: the one given with --data-dir, else $XDG_DATA_HOME/spades, else
// ~/.local/share/spades. Created when first asked for.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    // Chooses the folder (from --data-dir); an empty path goes back to the default.
    static void Set(const std::filesystem::path& path);
    // The default folder from the environment, without creating it.
    static std::filesystem::path Default();
};

}  // namespace platform
