/*
 * Finds the assets folder on first use, remembers it, and turns relative names into paths below
 * it. LoadText and Exists both go through Path, so a name it refuses never reaches the file
 * system.
 */
#include "platform/resources.h"

#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

#ifndef SPADES_SOURCE_ASSETS
#define SPADES_SOURCE_ASSETS "assets"
#endif
#ifndef SPADES_INSTALLED_ASSETS
#define SPADES_INSTALLED_ASSETS "../share/spades/assets"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    fs::path root;
    bool set = false;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// Beside the program first, so an installed copy reads its own assets and not those of the tree
// it was built from.
fs::path DefaultRoot() {
    std::error_code ec;
    // The link names the running binary, so the search does not depend on the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& beside :
             {exe.parent_path() / "assets", exe.parent_path() / SPADES_INSTALLED_ASSETS}) {
            // For /opt/bin/spades this tries /opt/bin/assets, then
            // /opt/bin/../share/spades/assets, which normalises to /opt/share/spades/assets.
            if (fs::is_directory(beside, ec)) return beside.lexically_normal();
        }
    }
    return fs::path(SPADES_SOURCE_ASSETS);
}

}  // namespace

const fs::path& Resources::Root() {
    ResourcesState& state = State();
    if (!state.set) {
        state.root = DefaultRoot();
        state.set = true;
    }
    return state.root;
}

void Resources::SetRoot(const fs::path& root) {
    ResourcesState& state = State();
    state.root = root;
    // An empty root clears the flag, so the next Root() searches again.
    state.set = !root.empty();
}

fs::path Resources::Path(std::string_view relPath) {
    const fs::path rel(relPath);
    // Joining a rooted path with operator/ would discard Root(), so such names are refused first.
    if (relPath.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        return {};
    }
    for (const fs::path& part : rel) {
        // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it
        // stays inside the root.
        if (part == "..") return {};
    }
    return Root() / rel;
}

std::optional<std::string> Resources::LoadText(std::string_view relPath) {
    const fs::path path = Path(relPath);
    if (path.empty()) {
        Log::Error("Resources: refused path \"" + std::string(relPath) + "\"");
        return std::nullopt;
    }
    // An installed copy may link its assets from elsewhere.
    return Files::ReadText(path, Files::kMaxReadBytes, Files::Links::kFollow);
}

bool Resources::Exists(std::string_view relPath) {
    const fs::path path = Path(relPath);
    return !path.empty() && Files::Exists(path);
}

}  // namespace platform
