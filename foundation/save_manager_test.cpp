/*
 * Runs the save manager against real files: each of its tests gets its own temporary data folder
 * and a fresh manager, registers plain fake saveables and compares the text of save.json with what
 * their records should give. The cases cover write order, reading back, damaged files and unusable
 * records, failing writes, unregistering, pausing and destruction. Damage is made by writing
 * save.json directly, and a full disk by limiting the file size. Two further tests check the
 * session logger, whose log is static and so shared between tests of one process.
 */
#include "foundation/save_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/session_logger.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/testing_file_size_limit.h"
#include "platform/write_journal.h"

namespace foundation::save_manager_test {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using platform::Files;
using platform::LogLevel;
using platform::ScopedLogCapture;

struct Settings {
    int matchScore = 500;
    bool music = true;
};
void from_json(const ordered_json& j, Settings& s) {
    s.matchScore = j.value("matchScore", 500);
    s.music = j.value("music", true);
}

// Not a platform::Object, so the manager has no alive flag for it and calls it until it is
// unregistered. Save returns whatever record holds at that moment, so a test changes the next
// write by assigning it.
struct FakeSaveable : ISaveable {
    FakeSaveable(std::string id, ordered_json record)
        : id(std::move(id)), record(std::move(record)) {}
    std::string SaveId() const override { return id; }
    ordered_json Save() override {
        if (onSave) onSave();
        return record;
    }
    bool LoadSave() override { return false; }
    std::string id;
    ordered_json record;
    std::function<void()> onSave;
};

class SaveManagerTest : public ::testing::Test {
protected:
    // The folder name carries the process id and the test name, so tests running side by side do
    // not share files. The folder is set before the preferences are reloaded, so they start from
    // the empty folder, and the singleton flags are reset before Instance is called.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("spades_save_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        platform::DataFolder::Set(dir_);
        platform::DataFolder::Path();  // created
        platform::PlayerPrefs::Reload();
        SingletonBase::ResetFlags();
        manager = SaveManager::Instance();
    }
    void TearDown() override {
        // The world goes first, while the data folder and the fixture's saveables still exist,
        // because a destroyed manager writes once more; the folder is removed last.
        platform::Engine::Instance().Reset();
        SingletonBase::ResetFlags();
        platform::PlayerPrefs::Reload();
        platform::WriteJournal::Forget();
        platform::DataFolder::Set({});
        fs::remove_all(dir_);
    }
    std::string FileText() const { return Files::ReadText(dir_ / "save.json").value_or("<none>"); }

    fs::path dir_;
    SaveManager* manager = nullptr;
    // Braced pairs become a JSON object that keeps their order, which the exact text comparisons
    // rely on.
    FakeSaveable settings{"app_settings", {{"matchScore", 750}, {"music", false}}};
    FakeSaveable game{"gamestate_data", {{"State", 2}, {"Round", 1}}};
};

TEST_F(SaveManagerTest, WritesRecordsInRegistrationOrder) {
    EXPECT_EQ(manager->SaveFilePath(), dir_.string() + "/save.json");
    manager->Register(&settings);
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(FileText(), R"({"data":{"app_settings":{"matchScore":750,"music":false}}})");

    manager->Register(&game);
    manager->Register(&settings);  // moves to the end
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(FileText(), R"({"data":{"gamestate_data":{"State":2,"Round":1},)"
                          R"("app_settings":{"matchScore":750,"music":false}}})");
    EXPECT_EQ(manager->SaveIds(), (std::vector<std::string>{"gamestate_data", "app_settings"}));
    EXPECT_EQ(platform::PlayerPrefs::GetString("version"), SPADES_VERSION);
    platform::PlayerPrefs::Reload();  // flushed to prefs.json
    EXPECT_EQ(platform::PlayerPrefs::GetString("version"), SPADES_VERSION);
}

TEST_F(SaveManagerTest, ReadsRecordsBack) {
    // Neither saveable is registered here: reading needs only the SaveId.
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "save.json",
                                   R"({"data":{"app_settings":{},"gamestate_data":{"State":1}}})"));
    const std::optional<Settings> loaded = manager->LoadSave<Settings>(settings);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->matchScore, 500);  // empty record: the constructor's defaults
    EXPECT_TRUE(loaded->music);
    EXPECT_EQ(manager->LoadSave("gamestate_data"), R"({"State":1})");
    EXPECT_FALSE(manager->LoadSave("missing").has_value());
    FakeSaveable other{"nothing_here", {}};
    EXPECT_FALSE(manager->LoadSave<Settings>(other).has_value());
}

TEST_F(SaveManagerTest, MissingAndDamagedFilesReadAsAbsent) {
    EXPECT_FALSE(manager->LoadSave());
    EXPECT_FALSE(manager->LoadSave("gamestate_data").has_value());

    const std::string damaged[] = {R"({"data":{"gamestate_data":{"State":1,"Ro)",  // truncated
                                   "", "[1,2,3]", R"({"data":5})", "\x00\xff\x13garbage"};
    // Each round starts without a cached copy, since the failed read before it left none;
    // otherwise the new text would not be read at all.
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Files::WriteAtomic(dir_ / "save.json", text));
        ScopedLogCapture capture;
        EXPECT_FALSE(manager->LoadSave("gamestate_data").has_value()) << text;
        EXPECT_FALSE(manager->HasLoadedSave());  // the next request tries the file again
        // No good copy yet: set aside, and the game starts fresh.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << text;
        EXPECT_FALSE(fs::exists(dir_ / "save.json")) << text;
    }
    // A record that is not what its reader expects is absent too, not a crash, and the file
    // that held it is kept aside once before the next save replaces it.
    const std::string unusable = R"({"data":{"app_settings":[1]}})";
    // The file itself is valid, so it is read and cached; only converting the array [1] to
    // Settings fails.
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "save.json", unusable));
    ScopedLogCapture capture;
    EXPECT_FALSE(manager->LoadSave<Settings>(settings).has_value());
    EXPECT_FALSE(manager->LoadSave<Settings>(settings).has_value());
    // Both calls log a line, but only the first makes a copy and names it.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    // The five files set aside in the loop took the numbers up to 5.
    const fs::path kept = dir_ / "save.json.damaged-6";
    EXPECT_EQ(capture.CountContaining(kept.string()), 1);
    EXPECT_FALSE(fs::exists(dir_ / "save.json.damaged-7"));

    // The next save replaces the damaged file with the current records.
    manager->Register(&game);
    ASSERT_TRUE(manager->Save());
    // app_settings is gone because settings was never registered in this test.
    EXPECT_EQ(FileText(), R"({"data":{"gamestate_data":{"State":2,"Round":1}}})");
    EXPECT_EQ(Files::ReadText(kept), unusable);

    // From now on a damaged file gives way to the last good copy.
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "save.json", R"({"data":{"gamestate_data":{"St)"));
    ScopedLogCapture log;
    ASSERT_TRUE(manager->LoadSave());
    EXPECT_EQ(manager->LoadSave("gamestate_data"), R"({"State":2,"Round":1})");
    EXPECT_EQ(log.CountContaining("save.json.last-good"), 1);
}

TEST_F(SaveManagerTest, LoadAfterSaveNeverRewinds) {
    ASSERT_TRUE(
        Files::WriteAtomic(dir_ / "save.json", R"({"data":{"gamestate_data":{"Round":1}}})"));
    // This read fills the cache with round 1; Save must replace it, or the last line would still
    // give 1.
    EXPECT_EQ(manager->LoadSave("gamestate_data"), R"({"Round":1})");
    manager->Register(&game);
    game.record = {{"Round", 4}};
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(manager->LoadSave("gamestate_data"), R"({"Round":4})");
}

TEST_F(SaveManagerTest, FailedWriteKeepsOldFileAndLoadedCopy) {
    manager->Register(&game);
    ASSERT_TRUE(manager->Save());
    const std::string before = FileText();
    // The 8192 bytes of padding put the save well over the 1024-byte limit set below.
    game.record = {{"Round", 9}, {"Padding", std::string(8192, 'p')}};

    ScopedLogCapture capture;
    // prefs.json fits, the save does not
    bool wrote = false;
    {
        platform::ScopedFileSizeLimit full(1024);
        wrote = manager->Save();
    }

    EXPECT_FALSE(wrote);
    EXPECT_GE(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(FileText(), before);
    // The cache changes only after a successful write, so it still matches the file.
    EXPECT_EQ(manager->LoadSave("gamestate_data"), R"({"State":2,"Round":1})");

    // A save that keeps failing (a full disk) is not logged again at every hand.
    capture.Clear();
    {
        platform::ScopedFileSizeLimit full(1024);
        EXPECT_FALSE(manager->Save());
    }
    // The failure before set writeFailing_, which silences this one until a save succeeds.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(FileText(), before);
}

TEST_F(SaveManagerTest, ThrowingRecordKeepsOldFile) {
    struct Throwing : FakeSaveable {
        Throwing() : FakeSaveable("broken", {}) {}
        ordered_json Save() override { throw std::runtime_error("half-built"); }
    };
    manager->Register(&game);
    ASSERT_TRUE(manager->Save());
    const std::string before = FileText();
    Throwing broken;
    // Registered after game, so a good record is already collected when this one throws; still
    // nothing is written.
    manager->Register(&broken);
    ScopedLogCapture capture;
    EXPECT_FALSE(manager->Save());
    EXPECT_EQ(FileText(), before);
    // Counted before Unregister, which logs the same text once more.
    EXPECT_EQ(capture.CountContaining("half-built"), 1);
    manager->Unregister(&broken);  // its final record fails too: logged, nothing kept
}

TEST_F(SaveManagerTest, UnregisteredSaveableKeepsItsFinalRecord) {
    manager->Register(&settings);
    manager->Register(&game);
    game.record = {{"Round", 7}};
    manager->Unregister(&game);
    game.record = {{"Round", -1}};  // not asked again
    ASSERT_TRUE(manager->Save());
    // The unregistered entry keeps its place after app_settings, with the round 7 it had when it
    // left.
    EXPECT_EQ(FileText(), R"({"data":{"app_settings":{"matchScore":750,"music":false},)"
                          R"("gamestate_data":{"Round":7}}})");
    // A new owner of the id replaces the kept record.
    FakeSaveable next{"gamestate_data", {{"Round", 1}}};
    manager->Register(&next);
    ASSERT_TRUE(manager->Save());
    EXPECT_NE(FileText().find(R"("gamestate_data":{"Round":1})"), std::string::npos);
    // next is a local without an alive flag, so it must leave the manager before it goes out of
    // scope.
    manager->Unregister(&next);
}

TEST_F(SaveManagerTest, PauseWritesResumeDoesNot) {
    manager->Register(&settings);
    manager->OnApplicationPause(false);
    EXPECT_FALSE(Files::Exists(dir_ / "save.json"));
    manager->OnApplicationPause(true);
    EXPECT_TRUE(Files::Exists(dir_ / "save.json"));

    // Through the engine; what a record puts into the preferences is written with it.
    settings.record = {{"matchScore", 250}};
    // The counter is set while the records are being collected, so finding it in prefs.json shows
    // that the preferences are written after that step.
    settings.onSave = [] { platform::PlayerPrefs::SetInt("counted", 7); };
    platform::Engine::Instance().Pause(true);
    EXPECT_EQ(FileText(), R"({"data":{"app_settings":{"matchScore":250}}})");
    const auto prefs = Files::ReadText(dir_ / "prefs.json");
    ASSERT_TRUE(prefs.has_value());
    EXPECT_NE(prefs->find(R"("counted":7)"), std::string::npos) << *prefs;
    // The journal stands in for the files until the quit makes them durable.
    EXPECT_TRUE(platform::WriteJournal::Settle(dir_));
    EXPECT_FALSE(Files::Exists(dir_ / "commit.json")) << "the change is finished";
}

TEST_F(SaveManagerTest, DestroyingTheManagerSaves) {
    manager->Register(&game);
    // Destroys at once and not at the end of the frame, so the file can be checked on the next
    // line; manager must not be used after this.
    platform::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(FileText(), R"({"data":{"gamestate_data":{"State":2,"Round":1}}})");
}

TEST(SessionLoggerTest, AppendsLinesAndWritesThem) {
    SessionLogger::Log("x");
    SessionLogger::Log("y");
    const std::string& log = SessionLogger::GetLog();
    // Guards the substr below: with fewer than 4 characters the unsigned subtraction would wrap
    // and substr would throw.
    ASSERT_GE(log.size(), 4u);
    // Only the last 4 characters are compared, because another test may have logged before.
    EXPECT_EQ(log.substr(log.size() - 4), "x\ny\n");

    const fs::path file =
        fs::temp_directory_path() / ("spades_session_" + std::to_string(::getpid()));
    ASSERT_TRUE(SessionLogger::WriteTo(file));
    EXPECT_EQ(Files::ReadText(file), SessionLogger::GetLog());
    fs::remove(file);
}

// A long session keeps a bounded tail of whole lines in memory; the file it streams to gets all.
TEST(SessionLoggerTest, KeepsABoundedTailAndStreamsEveryLine) {
    const fs::path file =
        fs::temp_directory_path() / ("spades_session_stream_" + std::to_string(::getpid()));
    ASSERT_TRUE(SessionLogger::StreamTo(file));
    std::string all;
    // An entry takes 24 to 28 bytes with its two line breaks, about 549,000 bytes over the loop,
    // so the tail has to drop its oldest lines, including those of an earlier test.
    for (int i = 0; i < 20000; ++i) {
        const std::string line = "\nhand " + std::to_string(i) + ": West plays S10";
        SessionLogger::Log(line);
        all += line + "\n";
        ASSERT_LE(SessionLogger::GetLog().size(), 2 * SessionLogger::kKeptBytes);
    }
    EXPECT_TRUE(SessionLogger::CloseStream());
    const std::string& kept = SessionLogger::GetLog();
    EXPECT_GE(kept.size(), SessionLogger::kKeptBytes / 2);
    EXPECT_EQ(all.substr(all.size() - kept.size()), kept);
    // Needs kept to be shorter than all; the character just before the tail must end a line, or
    // the cut went through the middle of one.
    EXPECT_EQ(all[all.size() - kept.size() - 1], '\n') << "whole lines";
    EXPECT_EQ(Files::ReadText(file), all);
    fs::remove(file);
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(SessionLogger::StreamTo(fs::path("/nonexistent_folder_for_spades/log")));
    EXPECT_FALSE(SessionLogger::CloseStream());
}

}  // namespace foundation::save_manager_test
