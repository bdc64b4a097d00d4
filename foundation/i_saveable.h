#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace foundation {

// A component whose record is kept in the save file under its SaveId.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The record's key in the file.
    virtual std::string SaveId() const = 0;
    // The record to store, members in the order they are written.
    virtual nlohmann::ordered_json Save() = 0;
    // Fetches the record stored under SaveId from the manager and applies it; true when a
    // record was found and applied.
    virtual bool LoadSave() = 0;
};

}  // namespace foundation
