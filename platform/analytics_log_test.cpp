#include "platform/analytics_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/attribution_sdk.h"
#include "platform/cloud_analytics.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/game_analytics_sdk.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/testing_file_size_limit.h"
#include "platform/time.h"

namespace platform {
namespace {

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("analytics_log_test_" + std::to_string(::getpid()));
        // An earlier process with the same id may have left its folder behind, and old lines would
        // upset the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        AnalyticsLog::SetPath(dir / "analytics.jsonl");
        // 12/26/2026 08:09:10 local time.
        std::tm t{};
        // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 26;
        t.tm_hour = 8;
        t.tm_min = 9;
        t.tm_sec = 10;
        // A negative value says it is not known whether daylight saving applies, which leaves that
        // to the conversion.
        t.tm_isdst = -1;
        Clocks::SetCalendar(std::make_unique<FakeCalendarClock>(CalendarClock::FromLocal(t)));
        CloudAnalytics::Reset();
    }
    void TearDown() override {
        // An empty path selects the default file again, so nothing sent later aims at the folder
        // removed below.
        AnalyticsLog::SetPath({});
        Clocks::Reset();
        std::filesystem::remove_all(dir);
    }

    // Splits the file at its line feeds and parses each piece, keeping the key order. A missing
    // file gives no lines. A piece that does not parse fails the test and is left out, so the
    // result can be shorter than the file.
    std::vector<ordered_json> Lines() {
        std::vector<ordered_json> lines;
        const std::string text = Files::ReadText(dir / "analytics.jsonl").value_or("");
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            EXPECT_NE(end, std::string::npos) << "every line ends in a line feed";
            // Going on would set start to npos + 1, which wraps to 0, and the loop would read the
            // file from the beginning forever.
            if (end == std::string::npos) break;
            auto parsed = Json::ParseOrdered(text.substr(start, end - start));
            EXPECT_TRUE(parsed) << text.substr(start, end - start);
            if (parsed) lines.push_back(*parsed);
            start = end + 1;
        }
        return lines;
    }

    std::filesystem::path dir;
};

TEST_F(AnalyticsLogTest, LineHoldsServiceKindNameTypedParamsValueAndTime) {
    // The name holds a quote, a backslash and a line feed. Written unescaped, the line feed would
    // split the record in two and neither half would parse.
    AnalyticsLog::Append(
        "cloud", "event", "q\"uote\\\n",
        {AnalyticsParameter::Text("t", "сhange \xE2\x82\xAC"), AnalyticsParameter::Integer("i", -7),
         AnalyticsParameter::Number("d", 1.5)},
        2.25);
    const std::string raw = Files::ReadText(dir / "analytics.jsonl").value_or("");
    // UTF-8 is written as it is, not as \u escapes.
    EXPECT_NE(raw.find("сhange €"), std::string::npos) << raw;
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const ordered_json& line = lines[0];
    // ordered_json keeps the keys as they stand in the text, so this checks the written order;
    // plain nlohmann::json would sort them.
    std::vector<std::string> keys;
    for (auto it = line.begin(); it != line.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"service", "kind", "name", "params", "value", "time"}));
    EXPECT_EQ(line["name"], "q\"uote\\\n");
    ASSERT_EQ(line["params"].size(), 3u);
    EXPECT_EQ(line["params"][0]["type"], "string");
    EXPECT_EQ(line["params"][1]["type"], "int");
    EXPECT_EQ(line["params"][1]["value"], -7);
    EXPECT_EQ(line["params"][2]["type"], "double");
    EXPECT_EQ(line["params"][2]["value"], 1.5);
    EXPECT_EQ(line["value"], 2.25);
    EXPECT_EQ(line["time"], "2026-12-26T08:09:10");
}

TEST_F(AnalyticsLogTest, InvalidUtf8IsReplacedNotThrown) {
    AnalyticsLog::Append("cloud", "event", std::string("bad\xFF\xFE"), {});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Neither 0xFF nor 0xFE can occur in UTF-8, so each becomes its own U+FFFD (EF BF BD): the two
    // bad bytes turn into six.
    EXPECT_EQ(lines[0]["name"], "bad\xEF\xBF\xBD\xEF\xBF\xBD");
    // Without a value the key is left out altogether, not written as null.
    EXPECT_FALSE(lines[0].contains("value"));
}

TEST_F(AnalyticsLogTest, FailedWriteIsLoggedOnceAndDoesNotThrow) {
    AnalyticsLog::SetPath(dir / "no_such_folder" / "analytics.jsonl");
    ScopedLogCapture capture;
    const long long failedBefore = AnalyticsLog::FailedCount();
    EXPECT_NO_THROW(CloudAnalytics::LogEvent("game_win"));
    EXPECT_NO_THROW(GameAnalyticsSdk::AddDesignEvent("game_win"));
    EXPECT_NO_THROW(AttributionSdk::SendEvent("game_win", {{"Time", "x"}}));
    EXPECT_EQ(AnalyticsLog::FailedCount() - failedBefore, 3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

// A link, pipe or folder in the file's place is never written through, cut or waited on: one
// line says so, and the lines are lost. A data folder that keeps nothing has said so itself.
TEST_F(AnalyticsLogTest, OnlyARegularFileOfItsOwnIsWrittenAndEachProblemIsSaidOnce) {
    const auto path = dir / "analytics.jsonl";
    const auto outside = dir / "outside";
    // The text ends without a line feed on purpose: if the repair of a torn last line followed the
    // link, it would cut "last line" off and the comparison below would show it.
    const std::string theirs = "someone else's\nlast line";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case puts a different obstacle at the log's path. The pipe has no reader, so an
    // ordinary blocking open for writing would hang the test there.
    const Case cases[] = {
        {"a link to a file elsewhere", [&] { std::filesystem::create_symlink(outside, path); }},
        {"a dangling link",
         [&] { std::filesystem::create_symlink(dir / "nowhere" / "file", path); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(path / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For a link this removes the link and not its target. The outside file is then written
        // anew, so each case starts from the same content.
        std::filesystem::remove_all(path);
        ASSERT_TRUE(Files::WriteAtomic(outside, theirs));
        c.make();
        AnalyticsLog::SetPath(path);
        Log::ForgetOnce();  // each case a session of its own
        ScopedLogCapture capture;
        const long long failedBefore = AnalyticsLog::FailedCount();
        for (int i = 0; i < 3; ++i)
            AnalyticsLog::Append("cloud", "event", "game_win", {});
        EXPECT_EQ(AnalyticsLog::FailedCount() - failedBefore, 3);
        EXPECT_EQ(capture.CountContaining(", not a regular file"), 1);
        // Together with the count above, this means that the message about the file is the only
        // line logged for three lost records.
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(Files::ReadText(outside), theirs);
        // The dangling link's target folder must not come into being either.
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    }

    // With no path of its own the log goes to the data folder, which is then set to a path where a
    // plain file stands.
    AnalyticsLog::SetPath({});
    ASSERT_TRUE(Files::WriteAtomic(dir / "taken", "a file where the data folder should be"));
    ScopedLogCapture capture;
    DataFolder::Set(dir / "taken");
    AnalyticsLog::Append("cloud", "event", "game_win", {});
    AnalyticsLog::Append("cloud", "event", "game_lose", {});
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "the folder's own line only";
    // TearDown does not touch the data folder, so the test puts it back itself.
    DataFolder::Set({});
}

// The whole first line must survive and only the piece after the last line feed may go. Without
// the cut the new record would be joined to that piece, and the joined line would not parse.
TEST_F(AnalyticsLogTest, ATornLastLineIsCutBeforeTheNextRecord) {
    // What a stop or a full disk in the middle of a record left.
    ASSERT_TRUE(Files::WriteAtomic(dir / "analytics.jsonl",
                                   "{\"service\":\"cloud\",\"name\":\"a\"}\n{\"service\":\"clo"));
    AnalyticsLog::SetPath(dir / "analytics.jsonl");  // as a new start finds it
    AnalyticsLog::Append("cloud", "event", "game_win", {});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "a");
    EXPECT_EQ(lines[1]["name"], "game_win");
}

TEST_F(AnalyticsLogTest, ARecordIsWrittenWholeOrNotAtAll) {
    const auto path = dir / "analytics.jsonl";
    AnalyticsLog::Append("cloud", "event", "first", {});
    const auto size = std::filesystem::file_size(path);
    {
        // The inner block ends the size limit before the third record, which has to succeed.
        ScopedLogCapture capture;
        // The limit leaves room for 40 bytes, while the record's service, kind and name alone take
        // 50 in compact JSON, so the write must stop partway.
        ScopedFileSizeLimit full(size + 40);  // the disk takes part of the next record only
        AnalyticsLog::Append("cloud", "event", "second", {AnalyticsParameter::Text("p", "v")});
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    // The same size as before shows that the part already written was taken back, so the third
    // record starts on a line of its own.
    EXPECT_EQ(std::filesystem::file_size(path), size);
    AnalyticsLog::Append("cloud", "event", "third", {});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "third");
}

TEST_F(AnalyticsLogTest, TheFileStartsAgainAtItsLimitKeepingOnePreviousGeneration) {
    const auto path = dir / "analytics.jsonl";
    auto previous = path;
    previous += ".1";
    // The padding makes a record a little over 2,100 bytes, so a file of 1,048,576 bytes holds
    // nearly 500 of them and two rotations need about 1,000 sends.
    const std::vector<AnalyticsParameter> params{
        AnalyticsParameter::Text("pad", std::string(2000, 'x'))};
    int count = 0;
    std::uintmax_t last = 0;
    // Two rotations: the second replaces the generation the first made.
    for (int rotations = 0; rotations < 2; ++count) {
        AnalyticsLog::Append("cloud", "event", "e" + std::to_string(count), params);
        const std::uintmax_t size = std::filesystem::file_size(path);
        // Appending only makes the file grow, so a smaller size than last time means that a new
        // file was started.
        if (size < last) ++rotations;
        last = size;
        ASSERT_LE(size, AnalyticsLog::kRotateBytes);
        // Ends the loop if rotation never happens.
        ASSERT_LT(count, 10000);
    }
    EXPECT_LE(std::filesystem::file_size(previous), AnalyticsLog::kRotateBytes);
    // More than half full shows that a filled file was moved here, not one that had just been
    // started.
    EXPECT_GT(std::filesystem::file_size(previous), AnalyticsLog::kRotateBytes / 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.2"));
    // Whole records in both, the newest last in the current file.
    std::vector<ordered_json> lines = Lines();
    ASSERT_FALSE(lines.empty());
    // The loop raises count once more after the last send, so the newest record carries count - 1.
    EXPECT_EQ(lines.back()["name"], "e" + std::to_string(count - 1));
    const std::string old = Files::ReadText(previous).value_or("");
    ASSERT_FALSE(old.empty());
    // The loop below stops at the last line feed and would pass over an unfinished tail, so the
    // ending is checked first.
    EXPECT_EQ(old.back(), '\n');
    std::size_t start = 0;
    for (std::size_t end; (end = old.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_TRUE(Json::ParseOrdered(old.substr(start, end - start)));
}

TEST_F(AnalyticsLogTest, EachStandInWritesItsOwnShape) {
    AttributionSdk::SendEvent("game_win", {{"Time", "12/26/2026 08:09:10"}});
    CloudAnalytics::LogEvent("round_ended");
    // The event sent while collection is off must leave no line: six sends, five records.
    CloudAnalytics::SetAnalyticsCollectionEnabled(false);
    CloudAnalytics::LogEvent("dropped");
    CloudAnalytics::SetAnalyticsCollectionEnabled(true);
    GameAnalyticsSdk::AddDesignEvent("GameSkip", 3.0f);
    GameAnalyticsSdk::AddProgressionEvent(GAProgressionStatus::Complete, "7");
    // The last two texts are empty, yet the record is expected to keep all three parameters.
    GameAnalyticsSdk::AddResourceEvent(GAResourceFlowType::Undefined, "add_coin", 150.0f, "", "");
    auto lines = Lines();
    // The fatal check also keeps the index below within the five expected rows, which stand in the
    // order of the sends.
    ASSERT_EQ(lines.size(), 5u);
    struct Expected {
        const char* service;
        const char* kind;
        const char* name;
        std::size_t params;
        std::optional<double> value;
    };
    const Expected expected[] = {
        {"attribution", "in_app_event", "game_win", 1, std::nullopt},
        {"cloud", "event", "round_ended", 0, std::nullopt},
        {"game_analytics", "design", "GameSkip", 0, 3.0},
        {"game_analytics", "progression", "7", 1, std::nullopt},
        {"game_analytics", "resource", "add_coin", 3, 150.0},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["service"], expected[i].service);
        EXPECT_EQ(lines[i]["kind"], expected[i].kind);
        EXPECT_EQ(lines[i]["name"], expected[i].name);
        EXPECT_EQ(lines[i]["params"].size(), expected[i].params);
        EXPECT_EQ(lines[i].contains("value"), expected[i].value.has_value());
        if (expected[i].value) {
            EXPECT_EQ(lines[i]["value"], *expected[i].value);
        }
    }
    EXPECT_EQ(lines[0]["params"][0]["name"], "Time");
    EXPECT_EQ(lines[3]["params"][0]["value"], "Complete");
    EXPECT_EQ(lines[4]["params"][0]["value"], "Undefined");
}

}  // namespace
}  // namespace platform
