#include "platform/write_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/save_status.h"
#include "platform/testing_file_permissions.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class WriteJournalTest : public ::testing::Test {
protected:
    std::string Text(const std::string& name) const {
        return Files::ReadText(dir / name).value_or("<none>");
    }
    // What a stop right after the journal's rename leaves: the journal, the old files.
    void LeaveJournal(const ordered_json& files) const {
        ASSERT_TRUE(Files::WriteAtomic(dir / WriteJournal::kFileName,
                                       ordered_json{{"files", files}}.dump()));
    }

    TestingTempFolder folder_{"write_journal_test"};
    const fs::path dir = folder_.path();
};

TEST_F(WriteJournalTest, CommitReplacesEveryFileAndLeavesNoJournal) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "old prefs"));
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"prefs.json", "new prefs"}, {"save.json", "game"}}));
    EXPECT_EQ(Text("prefs.json"), "new prefs");
    EXPECT_EQ(Text("save.json"), "game");
    EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName));
    // The last good copies change with the files, so a fallback never mixes two moments.
    EXPECT_EQ(Text("prefs.json.last-good"), "new prefs");
    EXPECT_EQ(Text("save.json.last-good"), "game");
    // One file alone goes without a journal, its last good copy with it.
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"save.json", "next game"}}));
    EXPECT_EQ(Text("save.json.last-good"), "next game");
    // Only names of the folder itself.
    ScopedLogCapture capture;
    for (const char* name : {"../outside.json", "sub/x.json", ".hidden", "", "commit.json"})
        EXPECT_FALSE(WriteJournal::Commit(dir, {{"a.json", "a"}, {name, "x"}})) << name;
    EXPECT_FALSE(Files::Exists(dir / "a.json"));
}

TEST_F(WriteJournalTest, AStartFinishesTheChangeAStopInterrupted) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "old prefs"));
    ASSERT_TRUE(Files::WriteAtomic(dir / "save.json", "old game"));
    LeaveJournal({{{"name", "prefs.json"}, {"text", "new prefs"}},
                  {{"name", "save.json"}, {"text", "new game"}}});
    WriteJournal::Recover(dir);
    EXPECT_EQ(Text("prefs.json"), "new prefs");
    EXPECT_EQ(Text("save.json"), "new game");
    EXPECT_EQ(Text("save.json.last-good"), "new game");
    EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName));
}

TEST_F(WriteJournalTest, ADamagedJournalIsSetAsideAndChangesNothing) {
    const std::string damaged[] = {
        "{\"files\":[{\"name\":\"save.json\",\"te",             // torn
        R"({"files":[{"name":"../../etc/x","text":"evil"}]})",  // leaves the folder
        R"({"files":[{"name":"save.json","text":"new"},{"name":"prefs.json"}]})",  // half an entry
        R"([1,2])",
    };
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Files::WriteAtomic(dir / "save.json", "old game"));
        ASSERT_TRUE(Files::WriteAtomic(dir / WriteJournal::kFileName, text));
        ScopedLogCapture capture;
        WriteJournal::Recover(dir);
        EXPECT_EQ(Text("save.json"), "old game") << text;
        EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName)) << text;
        EXPECT_EQ(Text("commit.json.damaged"), text);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << text;
    }
}

// A journal is read only as a file of the folder: one reached through a link is none, and one
// the game may not read holds a change it cannot see, so nothing is kept that session.
TEST_F(WriteJournalTest, AJournalOnlyCountsAsAFileOfTheFolderThatCanBeRead) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "save.json", "old game"));
    const std::string journal = R"({"files":[{"name":"save.json","text":"new game"}]})";
    ASSERT_TRUE(Files::WriteAtomic(dir / "elsewhere.json", journal));
    fs::create_symlink(dir / "elsewhere.json", dir / WriteJournal::kFileName);
    {
        ScopedLogCapture capture;
        WriteJournal::Recover(dir);
        EXPECT_EQ(Text("save.json"), "old game");
        EXPECT_EQ(Text("elsewhere.json"), journal);
        EXPECT_EQ(capture.CountContaining("is a symbolic link, not a regular file"), 1);
    }

    fs::remove(dir / WriteJournal::kFileName);
    ASSERT_TRUE(Files::WriteAtomic(dir / WriteJournal::kFileName, journal));
    fs::permissions(dir / WriteJournal::kFileName, fs::perms::none);
    DataFolder::Set(dir);
    SaveStatus::Reset();
    {
        ScopedFilePermissions asAPlayer;
        ScopedLogCapture capture;
        WriteJournal::Recover(dir);
        EXPECT_FALSE(DataFolder::Usable()) << "nothing is kept";
        EXPECT_FALSE(WriteJournal::Commit(dir, {{"prefs.json", "p"}, {"save.json", "g"}}));
        EXPECT_EQ(capture.CountContaining("cannot be read (permission denied)"), 1);
    }
    fs::permissions(dir / WriteJournal::kFileName, fs::perms::owner_read);
    EXPECT_EQ(Text(WriteJournal::kFileName), journal) << "left as it is";
    EXPECT_EQ(Text("save.json"), "old game");
    DataFolder::Set({});
    SaveStatus::Reset();
}

TEST_F(WriteJournalTest, AStartRemovesOnlyTheTemporaryFilesOfOurOwnNaming) {
    const char* ours[] = {".prefs.json.tmp-a1B2c3", ".save.json.tmp-XyZ789",
                          ".commit.json.tmp-000000"};
    const char* others[] = {"prefs.json", ".prefs.json.tmp-abc",   "notes.tmp-a1B2c3",
                            ".config",    "save.json.tmp-a1B2c3x", ".x.tmp-a1B2c!"};
    // The folder itself, and the cache of remote configuration values inside it.
    const fs::path written[] = {dir, dir / "configs"};
    for (const fs::path& folder : written) {
        fs::create_directories(folder);
        for (const char* name : ours)
            ASSERT_TRUE(Files::WriteAtomic(folder / name, "left by a stop"));
        for (const char* name : others)
            ASSERT_TRUE(Files::WriteAtomic(folder / name, "kept"));
        fs::create_directories(folder / ".folder.tmp-a1B2c3");
    }
    WriteJournal::Recover(dir);
    for (const fs::path& folder : written) {
        for (const char* name : ours)
            EXPECT_FALSE(Files::Exists(folder / name)) << folder / name;
        for (const char* name : others)
            EXPECT_EQ(Files::ReadText(folder / name), "kept") << folder / name;
        EXPECT_TRUE(fs::is_directory(folder / ".folder.tmp-a1B2c3")) << folder;
    }
}

}  // namespace
}  // namespace platform
