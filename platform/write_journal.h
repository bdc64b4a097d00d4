#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/stored_document.h"

namespace platform {

// Files of one folder that must change together (the statistics and the game they count). The
// new contents are first written whole into one journal file of the folder, and its rename is
// the moment the change happens; then each file is replaced and the journal removed. A journal
// that a stop left behind is finished at the next start, so after a stop at any instant the
// files are all the old ones or all the new ones.
//
// A journal in force (one not yet settled, or one a start could not finish on a full disk)
// is what the files hold (PendingText), and every later change of the folder carries its
// files along.
class WriteJournal {
public:
    static constexpr const char* kFileName = "commit.json";

    struct Change {
        std::string name;  // a plain file name inside the folder
        std::string text;
    };
    // How the owner of one file reads it: a journal's text for that file is applied only when it
    // reads as the file itself would.
    struct Reader {
        std::string name;
        StoredDocument::Accept accept;
    };

    // Makes the change; false (logged) when it could not be made, and then nothing changed.
    // True once the journal is in place, even when replacing a file failed after it (logged).
    // A journal stays in force until Settle: the files are written at once but made durable
    // only then, the journal standing in for them, and every later change carries its files.
    static bool Commit(const std::filesystem::path& folder, const std::vector<Change>& changes);
    // Makes the files of the journal in force durable and removes it; run when the game quits.
    // False (logged) when that failed: the journal stays, and the next start finishes it.
    static bool Settle(const std::filesystem::path& folder);
    // Run at start, before anything in the folder is read: removes the temporary files of our
    // own naming that a stop left in the folder and in the others the game writes into inside
    // it (DataFolder::WrittenFolders; nothing is being written yet), then finishes a journal
    // left behind. A journal that is damaged, names a file no reader knows, or holds a text its
    // reader refuses is set aside and the files stay as they are. A file the journal replaces
    // that does not read itself is kept aside first, never overwritten. A journal that cannot
    // be read at all now (a disk error) is kept for the next start, and no change of the folder
    // is made until then.
    static void Recover(const std::filesystem::path& folder, const std::vector<Reader>& readers);
    // What a journal in force holds for `file` while the file itself may not hold it (a write
    // of the journal's files failed), or none.
    static std::optional<std::string> PendingText(const std::filesystem::path& file);
    // Tests: forget an unfinished journal (a new session).
    static void Forget();

    // ".<name>.tmp-XXXXXX", the temporary file of a replacing write (Files::WriteAtomic).
    static bool IsLeftoverTemp(const std::string& fileName);
};

}  // namespace platform
