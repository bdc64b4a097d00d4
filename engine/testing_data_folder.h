/*
 * Points the process-wide data folder at a private temporary directory and undoes this on
 * destruction. As the folder and the preferences are shared by the process, two such objects
 * should not be alive at the same time.
 */
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/player_prefs.h"
#include "platform/write_journal.h"

namespace engine {

// Tests: a fresh data folder (and so empty preferences) for the life of the object.
class TestingDataFolder {
public:
    TestingDataFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("engine_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        // A folder left by an earlier process with the same id would otherwise bring its files
        // along.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::DataFolder::Set(dir_);
        platform::PlayerPrefs::Reload();
    }
    ~TestingDataFolder() {
        platform::PlayerPrefs::Reload();
        platform::WriteJournal::Forget();
        platform::DataFolder::Set({});
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    TestingDataFolder(const TestingDataFolder&) = delete;
    TestingDataFolder& operator=(const TestingDataFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path dir_;
};

}  // namespace engine
