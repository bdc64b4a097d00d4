/*
 * Picks the persistent data folder, creates it on first use and remembers for the session why
 * nothing may be kept in it. One static state holds the choice, the problem and the refused paths.
 * Path settles the choice and runs Ensure; Usable, Problem and StopKeeping go through it, while
 * KnownUnusable reads only what is already known. Set clears all of it for a new choice.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct DataFolderState {
    fs::path path;
    bool chosen = false;
    // Creating the folder is tried once per choice, so a folder that cannot exist costs one
    // log line, not one per file the game touches.
    bool tried = false;
    std::string problem;
    // Files and folders left as they are this session (Refuse), by their normal form.
    std::set<fs::path> refused;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

void Ensure(DataFolderState& state) {
    if (state.tried) return;
    state.tried = true;
    std::error_code ec;
    if (state.path.empty()) {
        state.problem = "no HOME, no XDG_DATA_HOME and no working folder";
    } else if (!fs::is_directory(state.path, ec)) {
        fs::create_directories(state.path, ec);
        if (ec) {
            state.problem = ec.message();
        } else if (!fs::is_directory(state.path, ec)) {
            state.problem = "something else is in its place";
        }
    }
    if (!state.problem.empty()) {
        Log::Error("The data folder " +
                   (state.path.empty() ? std::string("(none)") : state.path.string()) +
                   " cannot be used (" + state.problem + "); progress is not being kept");
    }
}

}  // namespace

std::vector<fs::path> DataFolder::WrittenFolders(const fs::path& root) {
    std::vector<fs::path> folders{root};
    if (Files::OwnFolder(root / kConfigsFolder, false)) folders.push_back(root / kConfigsFolder);
    return folders;
}

fs::path DataFolder::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "spades";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "spades";
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec || here.empty()) return {};
    return here / ".spades";
}

// The reference is to the shared state, so what it names changes with a later Set.
const fs::path& DataFolder::Path() {
    DataFolderState& state = State();
    if (!state.chosen) {
        state.path = Default();
        state.chosen = true;
    }
    Ensure(state);
    return state.path;
}

bool DataFolder::Usable() {
    Path();
    return State().problem.empty();
}

namespace {

// Compares the names only; the disk is not asked. Against /d, the path /d/a/b gives a/b and /d
// itself gives a single dot, both inside; /e gives ../e, which is outside.
bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

bool DataFolder::KnownUnusable(const fs::path& path) {
    const DataFolderState& state = State();
    const fs::path normal = path.lexically_normal();
    for (const fs::path& refused : state.refused) {
        if (Inside(normal, refused)) return true;
    }
    if (!state.tried || state.problem.empty()) return false;
    // With no folder at all, names joined to its empty path come out relative, so a relative path
    // is taken as one of ours.
    if (state.path.empty()) return path.is_relative();
    return Inside(normal, state.path);
}

void DataFolder::Refuse(const fs::path& path) {
    State().refused.insert(path.lexically_normal());
}

void DataFolder::StopKeeping(const std::string& problem) {
    DataFolderState& state = State();
    // Path() comes before the problem is set so that Ensure has run: KnownUnusable heeds a problem
    // only once tried is set, and one that Ensure found is kept over this one.
    Path();
    if (state.problem.empty()) state.problem = problem;
}

const std::string& DataFolder::Problem() {
    Path();
    return State().problem;
}

void DataFolder::Set(const fs::path& path) {
    DataFolderState& state = State();
    // An empty path leaves chosen false, and the next Path() asks Default() again.
    state.chosen = !path.empty();
    std::error_code ec;
    state.path = path.empty() ? fs::path() : fs::absolute(path, ec);
    // The path could not be made absolute, so it is used as given.
    if (ec) state.path = path;
    state.tried = false;
    state.problem.clear();
    state.refused.clear();
    // Another folder: its problems are told afresh.
    Log::ForgetOnce();
}

}  // namespace platform
