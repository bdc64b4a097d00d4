#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "foundation/firebase_initializer.h"
#include "platform/files.h"

namespace engine {

// Tests: remote-configuration values as the last run's fetch left them in the remote store's
// cache (in the current data folder), which is what FirebaseInitializer::Get serves before a
// fetch is in. True when every value was written.
inline bool SetCachedRemoteValues(const std::map<std::string, std::string>& values) {
    bool written = true;
    for (const auto& [key, value] : values) {
        const std::filesystem::path path = foundation::FirebaseInitializer::CachePath(key);
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        written = platform::Files::WriteAtomic(path, value) && written;
    }
    return written;
}

// Tests: no cached remote value left; the built-in ones serve.
inline void ClearCachedRemoteValues() {
    std::error_code ec;
    std::filesystem::remove_all(foundation::FirebaseInitializer::CachePath("any").parent_path(),
                                ec);
}

}  // namespace engine
