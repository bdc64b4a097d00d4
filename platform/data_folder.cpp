#include "platform/data_folder.h"

#include <cstdlib>
#include <system_error>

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
    return {root, root / kConfigsFolder};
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

bool DataFolder::KnownUnusable(const fs::path& path) {
    const DataFolderState& state = State();
    if (!state.tried || state.problem.empty()) return false;
    if (state.path.empty()) return path.is_relative();
    const fs::path relative = path.lexically_normal().lexically_relative(state.path);
    return !relative.empty() && *relative.begin() != "..";
}

const std::string& DataFolder::Problem() {
    Path();
    return State().problem;
}

void DataFolder::Set(const fs::path& path) {
    DataFolderState& state = State();
    state.chosen = !path.empty();
    std::error_code ec;
    state.path = path.empty() ? fs::path() : fs::absolute(path, ec);
    if (ec) state.path = path;
    state.tried = false;
    state.problem.clear();
}

}  // namespace platform
