#include "platform/write_journal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/stored_document.h"
#include "platform/save_status.h"
#include "platform/testing_file_permissions.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The two files the game changes together, each with the reader of its owner.
const std::vector<WriteJournal::Reader> kReaders = {
    {"prefs.json", [](const ordered_json& doc) { return doc.is_object(); }},
    {"save.json", [](const ordered_json& doc) { return doc.is_object() && !doc.contains("bad"); }},
};

class WriteJournalTest : public ::testing::Test {
protected:
    ~WriteJournalTest() override { WriteJournal::Forget(); }

    std::string Text(const std::string& name) const {
        return Files::ReadText(dir / name).value_or("<none>");
    }
    // What a stop right after the journal's rename leaves: the journal, the old files.
    void LeaveJournal(const ordered_json& files) const {
        ASSERT_TRUE(Files::WriteAtomic(dir / WriteJournal::kFileName,
                                       ordered_json{{"files", files}}.dump()));
    }
    void WriteOld() const {
        ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", R"({"Coin":1})"));
        ASSERT_TRUE(Files::WriteAtomic(dir / "save.json", R"({"data":0})"));
    }

    TestingTempFolder folder_{"write_journal_test"};
    const fs::path dir = folder_.path();
};

TEST_F(WriteJournalTest, CommitReplacesEveryFileAndTheJournalGoesWhenSettled) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "old prefs"));
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"prefs.json", "new prefs"}, {"save.json", "game"}}));
    EXPECT_EQ(Text("prefs.json"), "new prefs");
    EXPECT_EQ(Text("save.json"), "game");
    // The last good copies change with the files, so a fallback never mixes two moments.
    EXPECT_EQ(Text("prefs.json.last-good"), "new prefs");
    EXPECT_EQ(Text("save.json.last-good"), "game");
    // The journal stands in for the files until they are synced at quit; a change of one file
    // meanwhile carries the other along, so the journal never holds an older one.
    EXPECT_TRUE(Files::Exists(dir / WriteJournal::kFileName));
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"save.json", "next game"}}));
    EXPECT_EQ(Text("save.json"), "next game");
    EXPECT_NE(Text(WriteJournal::kFileName).find("next game"), std::string::npos);
    EXPECT_NE(Text(WriteJournal::kFileName).find("new prefs"), std::string::npos);
    EXPECT_TRUE(WriteJournal::Settle(dir));
    EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName));
    // One file alone, with no journal in force, goes without one; its last good copy with it.
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"save.json", "third game"}}));
    EXPECT_EQ(Text("save.json.last-good"), "third game");
    EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName));
    // Only names of the folder itself.
    ScopedLogCapture capture;
    for (const char* name : {"../outside.json", "sub/x.json", ".hidden", "", "commit.json"})
        EXPECT_FALSE(WriteJournal::Commit(dir, {{"a.json", "a"}, {name, "x"}})) << name;
    EXPECT_FALSE(Files::Exists(dir / "a.json"));
}

TEST_F(WriteJournalTest, AStartFinishesTheChangeAStopInterrupted) {
    // A journal of an earlier version, without checksums, reads as well as one of today's.
    for (const bool summed : {false, true}) {
        WriteOld();
        if (summed) {
            ASSERT_TRUE(
                WriteJournal::Commit(dir, {{"prefs.json", R"({"Coin":2})"}, {"save.json", "{}"}}));
            WriteJournal::Forget();  // the stop: nothing settled it
            ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", R"({"Coin":1})"));
        } else {
            LeaveJournal({{{"name", "prefs.json"}, {"text", R"({"Coin":2})"}},
                          {{"name", "save.json"}, {"text", "{}"}}});
        }
        WriteJournal::Recover(dir, kReaders);
        EXPECT_EQ(Text("prefs.json"), R"({"Coin":2})") << summed;
        EXPECT_EQ(Text("save.json"), "{}") << summed;
        EXPECT_EQ(Text("save.json.last-good"), "{}") << summed;
        EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName)) << summed;
    }
}

TEST_F(WriteJournalTest, AJournalThatDoesNotReadIsSetAsideAndChangesNothing) {
    const auto entry = [](const std::string& name, const std::string& text) {
        return ordered_json{{"name", name}, {"text", text}}.dump();
    };
    const std::string prefs = entry("prefs.json", R"({"Coin":7})");
    // What Commit writes for {"Coin":7}, with one digit of the text changed after.
    std::string flipped;
    {
        ASSERT_TRUE(
            WriteJournal::Commit(dir, {{"prefs.json", R"({"Coin":7})"}, {"save.json", "{}"}}));
        WriteJournal::Forget();
        flipped = Text(WriteJournal::kFileName);
        flipped.replace(flipped.find("Coin\\\":7"), 8, "Coin\\\":9");
    }
    const std::string damaged[] = {
        "{\"files\":[{\"name\":\"save.json\",\"te",             // torn
        R"({"files":[{"name":"../../etc/x","text":"evil"}]})",  // leaves the folder
        R"({"files":[{"name":"save.json","text":"{}"},{"name":"prefs.json"}]})",  // half an entry
        R"([1,2])",
        "{\"files\":[" + prefs + "," + entry("notes.json", "{}") + "]}",    // no reader knows it
        "{\"files\":[" + prefs + "," + entry("save.json", "{\"da") + "]}",  // a text cut short
        "{\"files\":[" + entry("prefs.json", "[1]") + "]}",                 // JSON, not prefs
        "{\"files\":[" + prefs + "," + entry("save.json", R"({"bad":1})") + "]}",  // refused
        flipped,                                                                   // a changed byte
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        const std::string& text = damaged[i];
        WriteOld();
        ASSERT_TRUE(Files::WriteAtomic(dir / WriteJournal::kFileName, text));
        ScopedLogCapture capture;
        WriteJournal::Recover(dir, kReaders);
        EXPECT_EQ(Text("prefs.json"), R"({"Coin":1})") << text;
        EXPECT_EQ(Text("save.json"), R"({"data":0})") << text;
        EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName)) << text;
        // Each one kept under a name of its own, none over another.
        EXPECT_EQ(Text("commit.json.damaged-" + std::to_string(i + 1)), text);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << text;
    }
}

// A start on a full disk: the game plays from what the journal holds, not from files that
// are half the one change and half the other, and its next change finishes the journal.
TEST_F(WriteJournalTest, AJournalAStartCannotFinishIsWhatTheFilesHold) {
    WriteOld();
    LeaveJournal({{{"name", "save.json"}, {"text", "{}"}},
                  {{"name", "prefs.json"}, {"text", R"({"Coin":2})"}}});
    // A folder in the way of prefs.json: save.json is replaced, prefs.json cannot be.
    fs::remove(dir / "prefs.json");
    fs::create_directory(dir / "prefs.json");
    {
        ScopedLogCapture capture;
        WriteJournal::Recover(dir, kReaders);
    }
    EXPECT_EQ(Text("save.json"), "{}");
    EXPECT_TRUE(Files::Exists(dir / WriteJournal::kFileName));
    EXPECT_EQ(StoredDocument(dir / "prefs.json", "test").Read(),
              ordered_json::parse(R"({"Coin":2})"));
    EXPECT_EQ(StoredDocument(dir / "save.json", "test").Read(), ordered_json::object());
    // Space again: the next change of one file finishes the other.
    fs::remove(dir / "prefs.json");
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"save.json", R"({"data":{}})"}}));
    ASSERT_TRUE(WriteJournal::Settle(dir));
    EXPECT_EQ(Text("prefs.json"), R"({"Coin":2})");
    EXPECT_EQ(Text("save.json"), R"({"data":{}})");
    EXPECT_FALSE(Files::Exists(dir / WriteJournal::kFileName));
}

// A one-file journal a start could not finish, then a change of that file: the new text is what
// reads, and what the quit leaves, not the journal's older one.
TEST_F(WriteJournalTest, ANewTextOfTheOneFileOfAnUnfinishedJournalIsTheOneThatStays) {
    WriteOld();
    LeaveJournal({{{"name", "prefs.json"}, {"text", R"({"Coin":2})"}}});
    fs::remove(dir / "prefs.json");
    fs::create_directory(dir / "prefs.json");
    {
        ScopedLogCapture capture;
        WriteJournal::Recover(dir, kReaders);
    }
    fs::remove(dir / "prefs.json");
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"prefs.json", R"({"Coin":5})"}}));
    EXPECT_EQ(StoredDocument(dir / "prefs.json", "test").Read(),
              ordered_json::parse(R"({"Coin":5})"));
    ASSERT_TRUE(WriteJournal::Settle(dir));
    EXPECT_EQ(Text("prefs.json"), R"({"Coin":5})");
}

// While a journal is in force, a change writes its own files only: the others already hold
// their texts.
TEST_F(WriteJournalTest, AChangeLeavesTheOtherFilesOfTheJournalUnwritten) {
    WriteOld();
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"prefs.json", R"({"Coin":2})"}, {"save.json", "{}"}}));
    const auto written = fs::last_write_time(dir / "save.json");
    fs::last_write_time(dir / "save.json", written - std::chrono::hours(1));
    ASSERT_TRUE(WriteJournal::Commit(dir, {{"prefs.json", R"({"Coin":3})"}}));
    EXPECT_EQ(fs::last_write_time(dir / "save.json"), written - std::chrono::hours(1))
        << "save.json was written again with the text it holds";
    ASSERT_TRUE(WriteJournal::Settle(dir));
    EXPECT_EQ(Text("prefs.json"), R"({"Coin":3})");
    EXPECT_EQ(Text("save.json"), "{}");
}

// A file the journal would replace but that does not read is the player's: it is kept.
TEST_F(WriteJournalTest, AStartKeepsADamagedFileBeforeTheJournalReplacesIt) {
    WriteOld();
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{\"Coin\":"));
    LeaveJournal({{{"name", "prefs.json"}, {"text", R"({"Coin":2})"}},
                  {{"name", "save.json"}, {"text", "{}"}}});
    ScopedLogCapture capture;
    WriteJournal::Recover(dir, kReaders);
    EXPECT_EQ(Text("prefs.json"), R"({"Coin":2})");
    EXPECT_EQ(Text("prefs.json.damaged-1"), "{\"Coin\":");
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
        WriteJournal::Recover(dir, kReaders);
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
        WriteJournal::Recover(dir, kReaders);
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
    WriteJournal::Recover(dir, kReaders);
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
