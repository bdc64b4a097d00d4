#pragma once

#include <functional>
#include <string>

#include "platform/write_journal.h"

namespace platform {

// Small typed key/value store kept in prefs.json in the data folder. Values change in memory;
// Save() writes the file (atomically, and its last good copy) when that changes it. The file is
// read on first use; a damaged file is set aside and the last good copy serves (StoredDocument).
// Reading a key stored with another type gives the default.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Marks `key` as one that counts play (the statistics, the coins): its value reaches the
    // disk only with SaveWith, together with the file of the play it counts. Whatever fails or
    // comes in between, Save() writes the value the last SaveWith wrote (or the file held).
    static void CountsPlay(const std::string& key);
    // Writes prefs.json when that changes it, each key that counts play as the file holds it;
    // false when the write failed.
    static bool Save();
    // Writes prefs.json (when that changes it) and `fileName`, a file of the same data folder,
    // as one change: after a stop at any instant both are the new ones or both the old ones.
    // False when the change could not be made.
    static bool SaveWith(const std::string& fileName, const std::string& text);
    // How a journal's text for prefs.json is read (WriteJournal::Recover).
    static WriteJournal::Reader JournalReader();

    // For an owner that cannot use the text stored under `key` (`why` starts its log line): the
    // file that holds it is kept aside once (StoredDocument::KeepCopy), and `useOlder` is offered
    // the text the last good copy held under `key`, as it was when the file was read, when that
    // differs. One line is logged; true when `useOlder` took the older text.
    static bool SalvageString(const std::string& key, const std::string& why,
                              const std::function<bool(const std::string&)>& useOlder);

    // Forgets the values in memory (unsaved changes included); the next use reads the file again.
    // Also happens by itself when the data folder changes.
    static void Reload();
};

}  // namespace platform
