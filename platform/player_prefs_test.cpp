#include "platform/player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/testing_file_size_limit.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(dir_);
        DataFolder::Path();
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        PlayerPrefs::Reload();
        WriteJournal::Forget();
        DataFolder::Set({});
    }
    fs::path File() const { return dir_ / "prefs.json"; }
    TestingTempFolder folder_{"spades_prefs_test"};
    const fs::path dir_ = folder_.path();
};

TEST_F(PlayerPrefsTest, RoundTripKeepsTypes) {
    PlayerPrefs::SetInt("launch_count", 2);
    PlayerPrefs::SetFloat("volume", 1.0f);
    PlayerPrefs::SetFloat("koef", 0.1f);
    PlayerPrefs::SetString("South_name", "Zoë ♠ 名前");
    ASSERT_TRUE(PlayerPrefs::Save());

    const auto stored = Json::Parse(*Files::ReadText(File()));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE((*stored)["launch_count"].is_number_integer());
    EXPECT_TRUE((*stored)["volume"].is_number_float());
    // The file is written without spaces, hence no gap after the colon. The .0 is what keeps the
    // value a float when read back.
    EXPECT_NE(Files::ReadText(File())->find("\"volume\":1.0"), std::string::npos);
    EXPECT_NE(Files::ReadText(File())->find("\"koef\":0.1"), std::string::npos);

    PlayerPrefs::Reload();  // read back from the file
    EXPECT_EQ(PlayerPrefs::GetInt("launch_count"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("koef"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("South_name"), "Zoë ♠ 名前");
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingAndMistypedKeys) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 5.0f);
    PlayerPrefs::SetString("s", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(*Files::ReadText(File()), "{}");
}

TEST_F(PlayerPrefsTest, DamagedFileFallsBackToTheLastGoodCopy) {
    PlayerPrefs::SetInt("Coin", 120);
    PlayerPrefs::SetInt("tutor_deal_finished", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // An editor that saved half the file.
    const std::string whole = *Files::ReadText(File());
    ASSERT_TRUE(Files::WriteAtomic(File(), whole.substr(0, whole.size() - 1)));
    PlayerPrefs::Reload();
    {
        ScopedLogCapture capture;
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 120);
        EXPECT_EQ(PlayerPrefs::GetInt("tutor_deal_finished"), 1);
        EXPECT_EQ(capture.CountContaining("prefs.json.damaged-1"), 1);
    }
    // The launch counter's save at start does not touch the damaged file.
    PlayerPrefs::SetInt("launch_count", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(*Files::ReadText(dir_ / "prefs.json.damaged-1"), whole.substr(0, whole.size() - 1));

    // With no good copy the game starts fresh, still keeping the damaged file.
    fs::remove(dir_ / "prefs.json.last-good");
    ASSERT_TRUE(Files::WriteAtomic(File(), "[1,2]"));
    PlayerPrefs::Reload();
    ScopedLogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 3), 3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.damaged-2"));
}

// What counts play reaches the disk only with the file of the play it counts: a change that
// could not be made, and any save of the preferences alone after it, leave the file's count
// as it was.
TEST_F(PlayerPrefsTest, AKeyThatCountsPlayIsWrittenOnlyWithItsGame) {
    // Marked as counting only after the file was read (the statistics are read after the
    // launch count): a save of the preferences alone keeps it as the file had it.
    ASSERT_TRUE(Files::WriteAtomic(File(), R"({"late":5})"));
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("launch_count", 1);
    PlayerPrefs::CountsPlay("late");
    PlayerPrefs::SetInt("late", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 5);

    PlayerPrefs::CountsPlay("counted");
    PlayerPrefs::SetInt("counted", 1);
    ASSERT_TRUE(PlayerPrefs::SaveWith("save.json", R"({"game":1})"));
    PlayerPrefs::SetInt("counted", 2);
    {
        // The change of both fails: too big for the disk.
        ScopedLogCapture capture;
        ScopedFileSizeLimit full(16);
        EXPECT_FALSE(PlayerPrefs::SaveWith("save.json", R"({"game":2})"));
    }
    // A save of the preferences alone (another setting changed) carries the count the file had.
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::SetInt("counted", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("counted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    // The next change of both takes the count with its game.
    PlayerPrefs::SetInt("counted", 4);
    ASSERT_TRUE(PlayerPrefs::SaveWith("save.json", R"({"game":4})"));
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("counted"), 4);
    EXPECT_EQ(Files::ReadText(dir_ / "save.json"), R"({"game":4})");
}

TEST_F(PlayerPrefsTest, HugeStoredFloatReadsAsTheDefault) {
    ASSERT_TRUE(Files::WriteAtomic(File(), R"({"volume":1e300,"koef":-1e39})"));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("koef", 0.5f), 0.5f);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsOldFileAndRetries) {
    PlayerPrefs::SetInt("Coin", 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("big", std::string(4096, 'x'));

    ScopedLogCapture capture;
    bool wrote = false;
    {
        ScopedFileSizeLimit full(16);
        wrote = PlayerPrefs::Save();
    }

    EXPECT_FALSE(wrote);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(*Files::ReadText(File()), "{\"Coin\":100}");
    // The change is still pending and goes out with the next save.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("big").size(), 4096u);
}

}  // namespace
}  // namespace platform
