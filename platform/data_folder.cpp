/*
 * Finds the folder for saved data and remembers it in one process-wide state. Path settles on the
 * default at first use unless Set chose a folder before, and creates it on demand.
 */
#include "platform/data_folder.h"

#include <cstdlib>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct DataFolderState {
    fs::path path;
    bool chosen = false;
    bool ensured = false;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

}  // namespace

fs::path DataFolder::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "spades";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "spades";
    return fs::current_path() / ".spades";
}

const fs::path& DataFolder::Path() {
    DataFolderState& state = State();
    if (!state.chosen) {
        state.path = Default();
        state.chosen = true;
    }
    // When EnsureDir reports failure, the next call tries again.
    if (!state.ensured) state.ensured = Files::EnsureDir(state.path);
    return state.path;
}

void DataFolder::Set(const fs::path& path) {
    DataFolderState& state = State();
    state.chosen = !path.empty();
    // Made absolute now, so a later change of working directory does not move the folder.
    state.path = path.empty() ? fs::path() : fs::absolute(path);
    state.ensured = false;
}

}  // namespace platform
