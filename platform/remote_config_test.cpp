/*
 * Drives the configuration service through the engine's frame loop and checks what a caller sees.
 * Each test begins with a reset engine, a reset service and an empty data folder of its own, then
 * picks a source: none, a file or values set directly. The Fetch and Activate helpers start a
 * call, check that no answer came at once, and run frames until the callback fires.
 */
#include "platform/remote_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace platform {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        RemoteConfig::Reset();
        // The process id keeps test runs going on at the same time out of each other's folder; the
        // removal clears what an earlier run with the same id may have left.
        dir = std::filesystem::temp_directory_path() /
              ("remote_config_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        DataFolder::Set(dir);
    }
    void TearDown() override {
        RemoteConfig::Reset();
        Engine::Instance().Reset();
        DataFolder::Set({});
        std::filesystem::remove_all(dir);
    }

    void Write(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the next read.
        std::ofstream(path, std::ios::binary) << text;
    }

    struct FetchResult {
        TaskStatus task;
        std::string error;
    };
    // Fetches and runs frames until the answer arrives (at most `limit` frames).
    std::optional<FetchResult> Fetch(int limit = 100) {
        std::optional<FetchResult> result;
        RemoteConfig::FetchAsync(0, [&result](TaskStatus task, const std::string& error) {
            result = FetchResult{task, error};
        });
        EXPECT_FALSE(result) << "the answer must come on a later frame";
        // The limit has to outlast the fetch latency, 0.25 s by default. If it runs out, the
        // result is empty, which is why callers assert it before use.
        for (int i = 0; i < limit && !result; ++i)
            Engine::Instance().RunFrame();
        return result;
    }
    void Activate() {
        bool done = false;
        RemoteConfig::ActivateAsync([&done](bool) { done = true; });
        EXPECT_FALSE(done);
        // Activation has no latency by default, so a few frames are plenty.
        for (int i = 0; i < 10 && !done; ++i)
            Engine::Instance().RunFrame();
        EXPECT_TRUE(done);
    }

    std::filesystem::path dir;
};

TEST_F(RemoteConfigTest, NoSourceFailsLikeNoNetwork) {
    auto result = Fetch();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->task, TaskStatus::Faulted);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
    // Activation still answers after a failed fetch; it just finds nothing waiting.
    Activate();
    EXPECT_EQ(RemoteConfig::GetValue("match_score"), "");
}

TEST_F(RemoteConfigTest, ValuesOfTheFileServeOnlyOnceActivated) {
    // The data folder's file is used when no path was given.
    Write(dir / "remote_config.json",
          R"({"match_score": "250", "save_nil_enabled": true, "power_hand_use_count": 42,
              "other_games_android": {"Items": []}})");
    auto result = Fetch();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->task, TaskStatus::RanToCompletion);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
    // Fetched but not yet active, so the getter still gives empty text.
    EXPECT_EQ(RemoteConfig::GetValue("match_score"), "");
    Activate();
    EXPECT_EQ(RemoteConfig::GetValue("match_score"), "250");
    EXPECT_EQ(RemoteConfig::GetValue("save_nil_enabled"), "true");
    EXPECT_EQ(RemoteConfig::GetValue("power_hand_use_count"), "42");
    // The space after the colon is gone because non-string values are written out again compactly.
    EXPECT_EQ(RemoteConfig::GetValue("other_games_android"), R"({"Items":[]})");
    EXPECT_FALSE(RemoteConfig::HasValue("missing"));
    EXPECT_EQ(RemoteConfig::GetLong("power_hand_use_count"), 42);
    EXPECT_EQ(RemoteConfig::GetBoolean("save_nil_enabled"), true);
    // A string in the file, yet it reads as a number because the getter parses the text.
    EXPECT_EQ(RemoteConfig::GetLong("match_score"), 250);
    EXPECT_EQ(RemoteConfig::GetDouble("other_games_android"), std::nullopt);
}

TEST_F(RemoteConfigTest, UnreadableSourcesFault) {
    const std::filesystem::path bad = dir / "bad.json";
    Write(bad, "not json");
    // One file exists but does not parse, the other does not exist. Since both paths are given
    // explicitly, each error names its path instead of reporting a missing network.
    for (const std::filesystem::path& path : {bad, dir / "missing.json"}) {
        RemoteConfig::SetSourcePath(path);
        auto result = Fetch();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->task, TaskStatus::Faulted) << path;
        EXPECT_NE(result->error.find(path.string()), std::string::npos);
    }
}

TEST_F(RemoteConfigTest, FetchLatencyIsRealTime) {
    RemoteConfig::SetServerValues(std::map<std::string, std::string>{{"a", "1"}});
    RemoteConfig::Settings().fetchLatency = 7.0f;
    std::optional<double> at;
    RemoteConfig::FetchAsync(0,
                             [&at](TaskStatus, const std::string&) { at = Time::UnscaledNow(); });
    Time::SetTimeScale(0.0f);  // game time stands still; the fetch does not
    // Eight seconds' worth of frames at 60 per second, enough to pass the 7 s latency but still
    // finite if no answer comes.
    for (int i = 0; i < 60 * 8 && !at; ++i)
        Engine::Instance().RunFrame();
    ASSERT_TRUE(at);
    // Compared with 7 directly, which relies on the unscaled clock starting near zero after the
    // reset. The small tolerance absorbs rounding in the summed frame times.
    EXPECT_GE(*at, 7.0 - 1e-6);
    EXPECT_LT(*at, 7.1);
}

TEST_F(RemoteConfigTest, DependencyCheckAnswersOnALaterFrame) {
    // Has to come before the call, which copies the settings.
    RemoteConfig::Settings().dependencyStatus = DependencyStatus::UnavailableUpdating;
    std::optional<DependencyStatus> status;
    RemoteConfig::CheckAndFixDependenciesAsync(
        [&status](TaskStatus, DependencyStatus s, const std::string&) { status = s; });
    EXPECT_FALSE(status);
    // The default latency is zero, so a single frame must deliver the answer.
    Engine::Instance().RunFrame();
    ASSERT_TRUE(status);
    EXPECT_STREQ(DependencyStatusName(*status), "UnavailableUpdating");
}

}  // namespace
}  // namespace platform
