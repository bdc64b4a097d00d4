#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Files of one folder that must change together (the statistics and the game they count). The
// new contents are first written whole into one journal file of the folder, and its rename is
// the moment the change happens; then each file is replaced and the journal removed. A journal
// that a stop left behind is finished at the next start, so after a stop at any instant the
// files are all the old ones or all the new ones.
class WriteJournal {
public:
    static constexpr const char* kFileName = "commit.json";

    struct Change {
        std::string name;  // a plain file name inside the folder
        std::string text;
    };

    // Makes the change; false (logged) when it could not be made. Then either nothing changed
    // or the journal holds the change and the next start finishes it.
    static bool Commit(const std::filesystem::path& folder, const std::vector<Change>& changes);
    // Run at start, before anything in the folder is read: removes the temporary files of our
    // own naming that a stop left in the folder and in the others the game writes into inside
    // it (DataFolder::WrittenFolders; nothing is being written yet), then finishes a journal
    // left behind. A damaged journal is set aside and the files stay as they are.
    static void Recover(const std::filesystem::path& folder);

    // ".<name>.tmp-XXXXXX", the temporary file of a replacing write (Files::WriteAtomic).
    static bool IsLeftoverTemp(const std::string& fileName);
};

}  // namespace platform
