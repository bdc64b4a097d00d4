#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Built-in data files under assets/. The root is the `assets` folder next to the executable when
// there is one, else the installed one (`<prefix>/share/spades/assets` for `<prefix>/bin/spades`),
// else the source tree's assets folder.
class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(const std::filesystem::path& root);
    // The file's full path, or an empty path when `relPath` is absolute, empty or climbs out of
    // the root with "..".
    static std::filesystem::path Path(std::string_view relPath);
    static std::optional<std::string> LoadText(std::string_view relPath);
    static bool Exists(std::string_view relPath);
};

}  // namespace platform
