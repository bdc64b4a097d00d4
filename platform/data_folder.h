#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The persistent data folder: the one given with --data-dir, else $XDG_DATA_HOME/spades, else
// ~/.local/share/spades. Created when first asked for.
class DataFolder {
public:
    // The cache of remote configuration values, inside the folder.
    static constexpr const char* kConfigsFolder = "configs";
    // Every folder the game writes into inside the data folder `root`: the folder itself and
    // kConfigsFolder, the latter only while it is a real folder (Files::OwnFolder).
    static std::vector<std::filesystem::path> WrittenFolders(const std::filesystem::path& root);

    // The folder, also when it is not usable (files named in it then cannot be written).
    static const std::filesystem::path& Path();
    // Chooses the folder (from --data-dir); an empty path goes back to the default.
    static void Set(const std::filesystem::path& path);
    // The default folder from the environment, without creating it; empty when the environment
    // names none and the working folder is gone.
    static std::filesystem::path Default();
    // Whether the folder exists (creating it once if needed). An unusable folder is logged once,
    // with the folder and the reason; nothing the game writes there is then kept.
    static bool Usable();
    // Whether nothing may be written at `path` this session: it lies in the folder and the
    // folder was already found unusable or is not being kept, or it is (or lies in) a path
    // refused by Refuse. Never creates or checks the folder itself.
    static bool KnownUnusable(const std::filesystem::path& path);
    // Why the folder is not usable; empty while it is.
    static const std::string& Problem();

    // A file or folder the game may not use as it is (one it may not read, a folder of ours that
    // is a link): it is left where it is, and nothing of the game replaces it or writes into it
    // this session.
    static void Refuse(const std::filesystem::path& path);
    // Progress is not kept this session (`problem` says why; the caller tells it): the folder is
    // read, and nothing in it is written, moved or removed from now on.
    static void StopKeeping(const std::string& problem);
};

}  // namespace platform
