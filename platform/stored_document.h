#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/json.h"

namespace platform {

// A JSON document the game keeps for the player (prefs.json, save.json), with its last good copy
// beside it as "<name>.last-good". A file that cannot be read is never overwritten and never the
// end of the player's progress: it is moved aside as "<name>.damaged-N" (the first free N), the
// last good copy takes its place, and one log line names both. Only with no good copy does the
// owner start fresh.
class StoredDocument {
public:
    // Whether a parsed document has the shape its owner can use.
    using Accept = std::function<bool(const ordered_json&)>;

    // `owner` starts the log lines ("PlayerPrefs", "[SaveManager]").
    StoredDocument(std::filesystem::path file, std::string owner);

    std::filesystem::path LastGoodPath() const;

    // The document, read through the bounded JSON reader. A damaged one is set aside and the
    // last good copy, when it is readable and accepted, is restored in its place and returned;
    // so is the last good copy of a file that has gone. With neither there is none (a fresh
    // start). A good file becomes the last good copy only when there is none yet: a record inside
    // it may still prove unusable to its owner, who then needs the older copy (ReadLastGood).
    // Anything but a regular file in its place (a link, folder, pipe or device) is damaged, and
    // never followed or waited on. A file the game may not read is not damaged: it is said once
    // and left where it is, reads as none, and nothing replaces it this session.
    // In a folder that is not being kept nothing is moved or written.
    std::optional<ordered_json> Read(const Accept& accept = nullptr) const;

    // The last good copy as its last write left it, or none when it is missing or unreadable.
    std::optional<ordered_json> ReadLastGood(const Accept& accept = nullptr) const;

    // For a document that reads but holds something its owner cannot use: keeps the file as it
    // is under a "<name>.damaged-N" name of its own before the owner's next write replaces it.
    // The path of the copy, or empty when none could be made.
    std::filesystem::path KeepCopy() const;

    // Moves a file that is not to be read again out of the way, to a "<name>.damaged-N" name of
    // its own. The new path, or empty when it could not be moved.
    std::filesystem::path MoveAside() const;

    // Replaces the document with `text` (atomically), then its last good copy. False when the
    // document itself was not written (logged; also when the data folder is unusable, which was
    // logged once already, and for a held document); the old file is kept then.
    // `sync` as Files::WriteAtomic, for both.
    bool Write(std::string_view text, Files::Sync sync = Files::Sync::kAll) const;
    // A damaged document that could not be set aside is held: it is not written again in this
    // session, so the damaged file stays for the player to look at (said once when it is held).
    bool Held() const;
    // Holds the document for the rest of the session; `why` goes into the one log line.
    void Hold(const std::string& why) const;

private:
    std::optional<ordered_json> Good(const std::optional<std::string>& text,
                                     const Accept& accept) const;
    // The last good copy of a file that has gone, put back in its place.
    std::optional<ordered_json> Restored(const Accept& accept) const;
    // A second name for the file: a hard link, else a copy when `copy`, else the file moved.
    // The name is one that nothing has (no file, folder or link, dangling or not); with none to
    // be had the document is held.
    std::filesystem::path SecondName(bool copy) const;

    std::filesystem::path file_;
    std::string owner_;
};

}  // namespace platform
