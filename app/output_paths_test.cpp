/*
 * Runs CheckOutputPaths over a scratch folder with a data folder inside it and checks which paths
 * are refused. The game's files are never created there, so their refusals rest on name and place
 * alone.
 */
#include "app/output_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(OutputPaths, TheGamesOwnFilesAndUnwritablePathsAreRefused) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("spades_outputs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data" / "configs");
    std::ofstream(dir / "remote.json") << "{}";
    Options base;
    base.dataDir = (dir / "data").string();
    base.remoteConfig = (dir / "remote.json").string();

    struct Case {
        fs::path screenshot, sessionLog;
        bool refused;
    };
    const fs::path data = dir / "data";
    // An empty path means the option is not given. Other names in the data folder are allowed, as
    // share.png shows. The data folder itself is refused for being a folder, and the row with ".."
    // shows that paths are resolved before they are compared.
    const Case cases[] = {
        {dir / "shot.png", dir / "session.log", false},
        {data / "share.png", data / "session.log", false},
        {data / "prefs.json", "", true},
        {"", data / "save.json", true},
        {"", data / "save.json.last-good", true},
        {"", data / "commit.json", true},
        {data / ".lock", "", true},
        {data / "analytics.jsonl", "", true},
        {"", data / "configs" / "match_score.json", true},
        {"", dir / "data" / ".." / "data" / "prefs.json", true},
        {dir / "remote.json", "", true},
        {"", dir / "missing" / "session.log", true},
        {data, "", true},
        {dir / "same.txt", dir / "same.txt", true},
    };
    for (const Case& c : cases) {
        Options options = base;
        if (!c.screenshot.empty()) options.screenshot = c.screenshot.string();
        if (!c.sessionLog.empty()) options.sessionLog = c.sessionLog.string();
        const std::string why = CheckOutputPaths(options);
        // Any reason at all counts as a refusal; the wording is not compared.
        EXPECT_EQ(!why.empty(), c.refused) << c.screenshot << " " << c.sessionLog << ": " << why;
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
    // Relative to the working folder, as a person types it.
    const fs::path here = fs::current_path();
    // The working folder belongs to the whole process, so it is put back before the scratch folder
    // is removed. From here "prefs.json" resolves to the file in the data folder.
    fs::current_path(data);
    Options relative = base;
    relative.sessionLog = "prefs.json";
    EXPECT_FALSE(CheckOutputPaths(relative).empty());
    fs::current_path(here);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace app
