/*
 * Decides before a run whether the screenshot and session log may be written where the options
 * say. CheckOutputPaths brings each path to one resolved form, then Problem tests it against the
 * game's files, the remote configuration and the file system. Comparisons are between resolved
 * paths, so different spellings of one file match. The first problem found is returned, the
 * screenshot's before the log's.
 */
#include "app/output_paths.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/save_manager.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/write_journal.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// weakly_canonical follows links in the part of the path that exists and accepts a missing rest,
// so an output file not yet created still resolves. If the file system reports an error, the path
// is only tidied as text.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

// Works on the text of the paths: /d/configs/a relative to /d/configs is "a", so inside, while
// /d/x gives "../x", so outside. The folder itself gives "." and counts as inside.
bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Whether `file` (resolved) is one the game keeps in `dataFolder` (resolved).
bool GamesOwnFile(const fs::path& file, const fs::path& dataFolder) {
    // The names below apply only directly in the data folder; deeper down, everything under the
    // configs folder is refused whatever its name.
    if (file.parent_path() != dataFolder)
        return Inside(file, dataFolder / platform::DataFolder::kConfigsFolder);
    const std::string name = file.filename().string();
    for (const char* own :
         {"prefs.json", foundation::SaveManager::kFileName, "analytics.jsonl", "notifications.json",
          "remote_config.json", platform::WriteJournal::kFileName,
          platform::DataFolderLock::kFileName}) {
        const std::string base = own;
        // The file itself, its last good copy, a set-aside copy, and its temporary files.
        if (name == base || name.rfind(base + ".", 0) == 0 || name.rfind("." + base, 0) == 0) {
            return true;
        }
    }
    return false;
}

std::string Problem(const char* option, const std::string& given, const fs::path& file,
                    const fs::path& dataFolder, const std::optional<fs::path>& remoteConfig) {
    const std::string start = std::string(option) + " " + given + ": ";
    // The order picks the message: a file that is both the game's own and unwritable is reported
    // as the game's own.
    if (given.empty()) return start + "no file named";
    if (GamesOwnFile(file, dataFolder)) return start + "that is one of the game's own files";
    if (remoteConfig && file == *remoteConfig) return start + "that is the --remote-config file";
    std::error_code ec;
    if (fs::is_directory(file, ec)) return start + "that is a folder";
    const fs::path folder = file.parent_path();
    if (!fs::is_directory(folder, ec))
        return start + "the folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK) != 0)
        return start + "the folder " + folder.string() + " cannot be written";
    // A file that does not exist yet passes, since the writable folder is enough to create it; an
    // existing one must be writable itself.
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
        return start + "the file cannot be written";
    return {};
}

}  // namespace

std::string CheckOutputPaths(const Options& options) {
    const fs::path dataFolder =
        Resolved(options.dataDir ? fs::path(*options.dataDir) : platform::DataFolder::Default());
    std::optional<fs::path> remoteConfig;
    if (options.remoteConfig) remoteConfig = Resolved(*options.remoteConfig);
    // Declared outside the block so that the log can be compared with it below; it stays empty
    // without --screenshot.
    std::optional<fs::path> screenshot;
    if (options.screenshot) {
        screenshot = Resolved(*options.screenshot);
        std::string why =
            Problem("--screenshot", *options.screenshot, *screenshot, dataFolder, remoteConfig);
        if (!why.empty()) return why;
    }
    if (options.sessionLog) {
        const fs::path log = Resolved(*options.sessionLog);
        std::string why =
            Problem("--session-log", *options.sessionLog, log, dataFolder, remoteConfig);
        if (!why.empty()) return why;
        if (screenshot && log == *screenshot) {
            return "--session-log " + *options.sessionLog + ": that is the --screenshot file";
        }
    }
    return {};
}

}  // namespace app
