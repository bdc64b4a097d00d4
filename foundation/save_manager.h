#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/i_local_singleton.h"
#include "foundation/i_saveable.h"
#include "foundation/singleton.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/stored_document.h"
#include "platform/write_journal.h"

namespace foundation {

// Keeps one JSON file, {"data":{saveId: record, ...}}, with the records of every registered
// saveable, written whole at fixed moments (pause, destruction, settings closed, each scored
// hand) and read lazily, once, when the first saveable asks for its record.
//
// A write is one change together with the preference store (the statistics and coins that the
// game counted live there): after a stop at any instant the file and the preferences agree, and
// each file's last good copy is refreshed with it. A failed write is logged and keeps the old
// files. A damaged file is set aside and the last good copy read in its place
// (platform::StoredDocument).
class SaveManager : public Singleton<SaveManager>, public ILocalSingleton {
public:
    SaveManager();
    ~SaveManager() override;

    static constexpr const char* kFileName = "save.json";

    // Adds a saveable at the end of the write order; one already registered with the same
    // SaveId is replaced (so it moves to the end).
    void Register(ISaveable* saveable);
    // For a saveable that goes away (call it from its OnDestroy). Its final record is taken now
    // and kept in the file under its id until another saveable registers that id, so quitting
    // or changing scenes never drops the game in progress from the file.
    void Unregister(ISaveable* saveable);

    // Writes the file and the preference store as one change; false (logged, old files kept)
    // when the write failed.
    bool Save();
    // Reads the file into the loaded copy; false when it is missing or damaged.
    bool LoadSave();
    // The stored record of `saveId` as JSON text, or none.
    std::optional<std::string> LoadSave(const std::string& saveId);
    // The stored record of `saveable` as an M, or none when nothing (or nothing readable) is
    // stored. M is read with its from_json.
    template <class M>
    std::optional<M> LoadSave(ISaveable& saveable);

    // For a saveable whose stored record reads as JSON but cannot be used: the file is kept aside
    // as it is (once per file read) before the next save replaces it, and `useOlder` is offered
    // the record of the last good copy, as it was when the file was read, when that differs.
    // One line is logged; true when `useOlder` took the older record.
    bool RecordUnusable(const std::string& saveId, const std::string& why,
                        const std::function<bool(const std::string&)>& useOlder = nullptr);

    // The data folder followed by "/save.json".
    std::string SaveFilePath() const;
    // How a journal's text for save.json is read (platform::WriteJournal::Recover).
    static platform::WriteJournal::Reader JournalReader();

    // Registered save ids in write order (tests, debug panels).
    std::vector<std::string> SaveIds() const;
    bool HasLoadedSave() const { return loadedSave_.has_value(); }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string id;
        ISaveable* saveable = nullptr;                   // null once unregistered
        std::shared_ptr<const bool> alive;               // set when the saveable is a world object
        std::optional<nlohmann::ordered_json> retained;  // final record after Unregister
    };

    bool IsLive(const Entry& entry) const;
    platform::StoredDocument Document() const;

    std::vector<Entry> saveables_;
    // The "data" member of the file as last read or written.
    std::optional<nlohmann::ordered_json> loadedSave_;
    bool writeFailing_ = false;
    // The "data" member of the last good copy when the file was last read.
    std::optional<nlohmann::ordered_json> lastGoodSave_;
    // Whether the file as last read has been kept aside for an unusable record.
    bool keptAside_ = false;
};

template <class M>
std::optional<M> SaveManager::LoadSave(ISaveable& saveable) {
    const std::string id = saveable.SaveId();
    const std::optional<std::string> text = LoadSave(id);
    if (!text || text->empty()) return std::nullopt;
    try {
        if constexpr (requires(const nlohmann::ordered_json& j, M& m) { from_json(j, m); }) {
            if (auto doc = platform::Json::ParseOrdered(*text)) return doc->template get<M>();
        } else {
            if (auto doc = platform::Json::Parse(*text)) return doc->template get<M>();
        }
        throw std::runtime_error("not readable JSON");
    } catch (const std::exception& error) {
        RecordUnusable(id, error.what());
        return std::nullopt;
    }
}

}  // namespace foundation
