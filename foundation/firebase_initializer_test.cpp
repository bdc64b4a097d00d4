/*
 * Exercises the remote-configuration store from outside: tests script the remote service, place
 * files in the cache and built-in folders, run frames by hand and then read values, log lines and
 * cache files. The engine, the remote service, the listener list and the resource root are shared
 * by the whole process, so the fixture resets them around each test. Server values and service
 * settings go in before Init, and frames must run before a fetch outcome can show. Case tables
 * call SetUp and TearDown themselves for each row. The closing test stands outside the fixture and
 * reads the defaults shipped with the game.
 */
#include "foundation/firebase_initializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing_data_folder.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace foundation {
namespace {

class FirebaseInitializerTest : public ::testing::Test {
protected:
    // Must stand being run twice in a row, since a case table calls it again after the framework
    // has. It does not empty the data folder: files left by one case stay until the test removes
    // them.
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
        FirebaseInitializer::OnFirebaseInitialized().Clear();
        // Built-in files land in assets/configs/configs and cache files in configs, both under the
        // same data folder, so the two sources never share a path.
        assets = data.path() / "assets";
        std::filesystem::create_directories(assets / "configs" / "configs");
        platform::Resources::SetRoot(assets);
    }
    // Listeners go first: they hold references to locals of a test, and a case table calls this
    // while those locals still exist.
    void TearDown() override {
        FirebaseInitializer::OnFirebaseInitialized().Clear();
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
        // Without this, the built-in defaults test at the end would look for the shipped values in
        // this fixture's folder.
        platform::Resources::SetRoot(oldRoot);
    }

    // The key is the whole file name, with no extension. Binary mode keeps the text byte for byte.
    void BuiltIn(const std::string& key, const std::string& text) {
        std::ofstream(assets / "configs" / "configs" / key, std::ios::binary) << text;
    }
    // Writes the file directly, past the store's own caps and trimming, so a test can plant an
    // empty or corrupt cache. The folder may be gone by now, hence its creation here.
    void Cache(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(FirebaseInitializer::CachePath(key).parent_path());
        std::ofstream(FirebaseInitializer::CachePath(key), std::ios::binary) << text;
    }
    // None means there is no cache file, which differs from an empty text.
    std::optional<std::string> CacheText(const std::string& key) {
        return platform::Files::ReadText(FirebaseInitializer::CachePath(key));
    }
    // Only creates the component; the caller decides whether Init runs, which is how a store that
    // never fetched is made.
    FirebaseInitializer* Store() {
        return platform::GameObject::Create("Firebase")->AddComponent<FirebaseInitializer>();
    }
    // A store whose fetch brought `remote` (none: the fetch fails) and that has
    // finished.
    FirebaseInitializer* InitializedStore(
        std::optional<std::map<std::string, std::string>> remote) {
        // Has to come before Init, which sets the fetch going.
        platform::RemoteConfig::SetServerValues(std::move(remote));
        FirebaseInitializer* store = Store();
        store->Init();
        // At 60 frames to a second of game time, 120 frames are 2 s. That is short of the 5 s
        // fallback, so the loop ends early only because the fetch came to an end, well or badly.
        for (int i = 0; i < 120 && !FirebaseInitializer::IsInitialized(); ++i)
            platform::Engine::Instance().RunFrame();
        // An EXPECT, because the ASSERT macros return without a value and this function returns a
        // pointer.
        EXPECT_TRUE(FirebaseInitializer::IsInitialized());
        return store;
    }

    // Each test gets a new fixture object, but all rows of one case table share this one and its
    // files.
    engine::TestingDataFolder data;
    std::filesystem::path assets;
    // Taken once: the case tables run SetUp again for each case.
    const std::filesystem::path oldRoot = platform::Resources::Root();
};

TEST_F(FirebaseInitializerTest, LooksUpRemoteThenCacheThenBuiltInThenDefault) {
    // `expected` is what Get returns with a default of 2, and no row stores a 2, so a 2 can only
    // be the default. `cacheAfter` of none means no cache file may exist afterwards.
    struct Case {
        const char* name;
        bool initialized;
        std::optional<std::string> remote, cache, builtIn;
        int expected;
        std::optional<std::string> cacheAfter;
        RawConfig::SourceType source;
    };
    using S = RawConfig::SourceType;
    // The sources hold different numbers, so the result tells which one won. In the last row the
    // cache text "x" is not empty, so the lookup stops there; it then fails to parse and gives 2,
    // and the built-in 3 is not tried. An empty built-in is still reported as the source, though
    // the typed read gives the default.
    const Case cases[] = {
        {"remote value is trimmed and cached", true, "  42  ", std::nullopt, "3", 42, "42",
         S::Firebase},
        {"remote wins over cache and built-in", true, "5", "7", "3", 5, "5", S::Firebase},
        {"remote ignored before initialisation", false, "5", std::nullopt, std::nullopt, 2,
         std::nullopt, S::Nan},
        {"cache wins over built-in and stays", true, std::nullopt, "7", "3", 7, "7",
         S::LocalStorage},
        {"empty cache falls through to built-in", true, std::nullopt, "", "3", 3, "3",
         S::Resources},
        {"built-in value is cached", true, std::nullopt, std::nullopt, "3", 3, "3", S::Resources},
        {"empty built-in gives the default, no cache", true, std::nullopt, std::nullopt, "", 2,
         std::nullopt, S::Resources},
        {"nothing anywhere gives the default", true, std::nullopt, std::nullopt, std::nullopt, 2,
         std::nullopt, S::Nan},
        {"corrupt cache gives the default until overwritten", true, std::nullopt, "x", "3", 2, "x",
         S::LocalStorage},
    };
    const std::string key = "power_hand_use_count";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Otherwise the 42 cached by the first row would be found by later rows that expect no
        // cache.
        std::filesystem::remove_all(data.path() / "configs");
        if (c.cache) Cache(key, *c.cache);
        if (c.builtIn) BuiltIn(key, *c.builtIn);
        std::optional<std::map<std::string, std::string>> remote;
        if (c.remote) remote = std::map<std::string, std::string>{{key, *c.remote}};
        if (c.initialized) {
            InitializedStore(remote);
        } else {
            // The server has the value, but without Init nothing fetches it, so the store must not
            // see it.
            platform::RemoteConfig::SetServerValues(remote);
            Store();
        }
        // The source is checked on the first read, because that read may itself fill the cache: a
        // built-in 3 comes from Resources now and may come from LocalStorage next time.
        const std::optional<RawConfig> config = FirebaseInitializer::GetConfig(key);
        EXPECT_EQ(config ? config->Source : S::Nan, c.source);
        EXPECT_EQ(CacheText(key), c.cacheAfter);
        // Read again, typed: the value may come from the cache now, and is the
        // same.
        EXPECT_EQ(FirebaseInitializer::Get(key, 2), c.expected);
        EXPECT_EQ(CacheText(key), c.cacheAfter);
        TearDown();
        // SetUp only creates the folder, so a built-in file left here would serve the next row.
        std::filesystem::remove(assets / "configs" / "configs" / key);
    }
}

TEST_F(FirebaseInitializerTest, ParsesEachTypeOrFallsBackWithAWarning) {
    struct Case {
        const char* raw;
        std::optional<int> asInt;    // none: default with a warning
        std::optional<bool> asFlag;  // a JSON integer reads as a flag: non-zero is true
        std::optional<float> asFloat;
    };
    // Rows where the readers differ: 2147483648 is one more than the largest 32-bit integer, so
    // the integer read fails, yet it is a non-zero JSON integer and a valid float. "+7" is no
    // JSON, so it is no flag, but both number readers accept the plus. "-2e1" is a float of -20
    // and neither an integer nor a flag. 1e39 is beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {" 42 ", 42, true, 42.0f},
        {"+7", 7, std::nullopt, 7.0f},
        {"-3", -3, true, -3.0f},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
        {"4.5", std::nullopt, std::nullopt, 4.5f},
        {"2147483648", std::nullopt, true, 2147483648.0f},
        {"true", std::nullopt, true, std::nullopt},
        {" FALSE ", std::nullopt, false, std::nullopt},
        {"yes", std::nullopt, std::nullopt, std::nullopt},
        {"1", 1, true, 1.0f},
        {" -2e1 ", std::nullopt, std::nullopt, -20.0f},
        {"1,5", std::nullopt, std::nullopt, std::nullopt},
        // A second sign, an infinity or a float out of range is not a number.
        {"+-5", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"-nan", std::nullopt, std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt, std::nullopt},
    };
    std::map<std::string, std::string> remote;
    // One key for each row, k0, k1 and so on, lets a single fetch serve the whole table.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        remote["k" + std::to_string(i)] = cases[i].raw;
    remote["text"] = "  hello world ";
    InitializedStore(remote);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(std::string("raw '") + c.raw + "'");
        platform::ScopedLogCapture log;
        // No row parses to -99, so getting it back proves the default was used.
        EXPECT_EQ(FirebaseInitializer::Get(key, -99), c.asInt.value_or(-99));
        EXPECT_EQ(log.CountContaining("[Firebase] Failed to parse key " + key + ": "),
                  c.asInt ? 0 : 1);
        // Drops the integer read's warning, which would otherwise be counted for the flag read.
        log.Clear();
        // The default is the opposite of the expected flag, so a default cannot pass for a parsed
        // value: " FALSE " is read with true, "true" with false. Where no flag is expected, the
        // default is true.
        const bool flagDefault = !c.asFlag.value_or(false);
        EXPECT_EQ(FirebaseInitializer::Get(key, flagDefault), c.asFlag.value_or(flagDefault));
        EXPECT_EQ(log.CountContaining("Failed to parse key"), c.asFlag ? 0 : 1);
        EXPECT_FLOAT_EQ(FirebaseInitializer::Get(key, -99.0f), c.asFloat.value_or(-99.0f));
    }
    EXPECT_EQ(FirebaseInitializer::Get("text", std::string("x")), "hello world");
    // A literal picks the const char* overload. Without it the template would take the literal,
    // with T as a pointer type.
    EXPECT_EQ(FirebaseInitializer::Get("missing", "fallback"), "fallback");
}

// The warning names what is wrong: the value's type, whether or not the text is JSON (a long
// value is cut short in the line).
TEST_F(FirebaseInitializerTest, AValueOfAnotherTypeSaysSo) {
    // Long enough to be cut in the log line, yet below the 16384-byte cache cap; a size warning
    // would add a line to the exact list compared below.
    const std::string longText(5000, 'x');
    InitializedStore(std::map<std::string, std::string>{
        {"flag", "yes"}, {"list", "[1]"}, {"count", "abc"}, {"ratio", "1,5"}, {"long", longText}});
    // Capture starts after the store has finished, so start-up lines stay out of the list.
    platform::ScopedLogCapture log;
    EXPECT_TRUE(FirebaseInitializer::Get("flag", true));
    EXPECT_FALSE(FirebaseInitializer::Get("list", false));
    EXPECT_EQ(FirebaseInitializer::Get("count", 2), 2);
    EXPECT_FLOAT_EQ(FirebaseInitializer::Get("ratio", 0.5f), 0.5f);
    EXPECT_TRUE(FirebaseInitializer::Get("long", true));
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        lines.push_back(line.text);
    // Comparing the whole list also fixes the order and allows one line for each failed read. The
    // long value shows its first 64 characters, then the dots.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Firebase] Failed to parse key flag: the value yes is not a flag",
                         "[Firebase] Failed to parse key list: the value [1] is not a flag",
                         "[Firebase] Failed to parse key count: the value abc is not a 32-bit "
                         "integer",
                         "[Firebase] Failed to parse key ratio: the value 1,5 is not a number",
                         "[Firebase] Failed to parse key long: the value " +
                             longText.substr(0, 64) + "... is not a flag",
                     }));
}

TEST_F(FirebaseInitializerTest, AbcForAnIntegerKeyWarnsWithKeyAndGivesTheDefault) {
    InitializedStore(std::map<std::string, std::string>{{"power_hand_use_count", "abc"}});
    platform::ScopedLogCapture log;
    EXPECT_EQ(FirebaseInitializer::Get("power_hand_use_count", 2), 2);
    // ASSERT, because the next statement takes the first line and there must be one.
    ASSERT_EQ(log.Count(platform::LogLevel::Warning), 1);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the line begins with this prefix.
    EXPECT_EQ(log.lines()[0].text.rfind("[Firebase] Failed to parse key power_hand_use_count: ", 0),
              0u);
}

TEST_F(FirebaseInitializerTest, FallbackAtFiveSecondsOfGameTimeThenAgainAfterALateFetch) {
    platform::RemoteConfig::SetServerValues(
        std::map<std::string, std::string>{{"match_score", "250"}});
    // Later than the 5 s fallback, so the fallback comes first and the fetch still arrives within
    // the run.
    platform::RemoteConfig::Settings().fetchLatency = 7.0f;
    std::vector<double> raisedAt;
    std::vector<bool> initializedDuringRaise;
    std::vector<std::string> valueDuringRaise;
    FirebaseInitializer::OnFirebaseInitialized().Add([&] {
        raisedAt.push_back(platform::Time::Now());
        initializedDuringRaise.push_back(FirebaseInitializer::IsInitialized());
        // Reading inside the listener records which value was in force at the moment of the raise.
        valueDuringRaise.push_back(FirebaseInitializer::Get("match_score", "500"));
    });
    Store()->Init();
    double initializedAt = -1.0;
    // 540 frames are 9 s, past both the fallback at 5 s and the fetch at 7 s.
    for (int i = 0; i < 60 * 9; ++i) {
        platform::Engine::Instance().RunFrame();
        // Keeps the time of the first frame after which the flag is set; -1 marks that it has not
        // been seen yet.
        if (initializedAt < 0 && FirebaseInitializer::IsInitialized())
            initializedAt = platform::Time::Now();
    }
    ASSERT_EQ(raisedAt.size(), 2u);
    EXPECT_NEAR(raisedAt[0], 5.0, 0.05);
    EXPECT_NEAR(initializedAt, 5.0, 0.05);
    EXPECT_GE(raisedAt[1], 7.0);
    EXPECT_LT(raisedAt[1], 7.1);
    // The fallback raises before it sets the flag: listeners see the built-in
    // value then.
    EXPECT_EQ(initializedDuringRaise, (std::vector<bool>{false, true}));
    // This test writes no built-in or cache file, so 500 is the default passed by the listener;
    // 250 arrives with the late fetch.
    EXPECT_EQ(valueDuringRaise, (std::vector<std::string>{"500", "250"}));
    EXPECT_EQ(FirebaseInitializer::Get("match_score", "500"), "250");
    EXPECT_EQ(CacheText("match_score"), "250");
}

TEST_F(FirebaseInitializerTest, FallbackWaitsForGameTimeNotRealTime) {
    // Outlasts the 11 s of frames run here, so only the fallback can finish the module.
    platform::RemoteConfig::Settings().fetchLatency = 30.0f;
    Store()->Init();
    platform::Time::SetTimeScale(0.5f);
    // 540 frames are 9 s at normal speed and 4.5 s at half speed, just short of the fallback. The
    // 120 frames further down add 1 s of game time, which makes 5.5 s.
    for (int i = 0; i < 60 * 9; ++i)
        platform::Engine::Instance().RunFrame();
    EXPECT_FALSE(FirebaseInitializer::IsInitialized()) << "4.5 s of game time so far";
    for (int i = 0; i < 60 * 2; ++i)
        platform::Engine::Instance().RunFrame();
    EXPECT_TRUE(FirebaseInitializer::IsInitialized());
}

TEST_F(FirebaseInitializerTest, EachFetchOutcomeEndsInitialisedWithItsOwnOrder) {
    // Where the fetch goes: nowhere (this build's way to play), a server, a file that is gone.
    enum class Server { None, Reachable, MissingFile };
    using L = platform::LogLevel;
    // A `task` or `status` of none leaves that result to the service itself. `flagDuringRaise`
    // records the order: true if the module was already marked as finished when listeners were
    // called, false if the raise came first.
    struct Case {
        const char* name;
        std::optional<platform::TaskStatus> task;
        std::optional<platform::LastFetchStatus> status;
        Server server;
        bool flagDuringRaise;
        const char* logLine;
        L level;
    };
    // A fetch task that fails or is cancelled sets the flag before raising. A task that completes
    // raises first, whatever its last fetch status says.
    const Case cases[] = {
        {"no network", std::nullopt, std::nullopt, Server::None, true,
         "[Firebase] RemoteConfig fetch error: ", L::Info},
        {"a server file that is gone", std::nullopt, std::nullopt, Server::MissingFile, true,
         "[Firebase] RemoteConfig fetch error: ", L::Error},
        {"cancelled", platform::TaskStatus::Canceled, std::nullopt, Server::Reachable, true,
         "[Firebase] RemoteConfig fetch canceled", L::Warning},
        {"failure", std::nullopt, platform::LastFetchStatus::Failure, Server::Reachable, false,
         "[Firebase] Fetch failed: Error", L::Warning},
        {"pending", std::nullopt, platform::LastFetchStatus::Pending, Server::Reachable, false,
         "[Firebase] Fetch is still pending...", L::Warning},
        {"success", std::nullopt, std::nullopt, Server::Reachable, false,
         "[Firebase] RemoteConfig activated (last fetch ", L::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform::ScopedLogCapture log;
        // An empty map is a server that answers with no values, unlike no server at all.
        if (c.server == Server::Reachable)
            platform::RemoteConfig::SetServerValues(std::map<std::string, std::string>{});
        if (c.server == Server::MissingFile)
            platform::RemoteConfig::SetSourcePath(platform::DataFolder::Path() / "gone.json");
        platform::RemoteConfig::Settings().forcedFetchTask = c.task;
        platform::RemoteConfig::Settings().forcedLastFetchStatus = c.status;
        std::vector<bool> flags;
        FirebaseInitializer::OnFirebaseInitialized().Add(
            [&flags] { flags.push_back(FirebaseInitializer::IsInitialized()); });
        Store()->Init();
        // One second of frames, well before the fallback, so the raise can only come from the
        // fetch outcome.
        for (int i = 0; i < 60; ++i)
            platform::Engine::Instance().RunFrame();
        EXPECT_TRUE(FirebaseInitializer::IsInitialized());
        // A list of one element also demands that the event was raised exactly once.
        EXPECT_EQ(flags, std::vector<bool>{c.flagDuringRaise});
        EXPECT_EQ(log.CountContaining(c.logLine), 1);
        for (const platform::ScopedLogCapture::Line& line : log.lines())
            if (line.text.find(c.logLine) != std::string::npos) {
                EXPECT_EQ(line.level, c.level) << line.text;
            }
        TearDown();
    }
}

TEST_F(FirebaseInitializerTest, FailedDependencyCheckNeverInitialisesButStillServesLocalValues) {
    platform::RemoteConfig::Settings().dependencyStatus =
        platform::DependencyStatus::UnavailableOther;
    platform::RemoteConfig::SetServerValues(
        std::map<std::string, std::string>{{"match_score", "250"}});
    BuiltIn("match_score", "500");
    int raised = 0;
    FirebaseInitializer::OnFirebaseInitialized().Add([&raised] { ++raised; });
    platform::ScopedLogCapture log;
    FirebaseInitializer* store = Store();
    store->Init();
    store->Init();  // only once
    // 420 frames are 7 s: after a failed dependency check not even the 5 s fallback may finish the
    // module.
    for (int i = 0; i < 60 * 7; ++i)
        platform::Engine::Instance().RunFrame();
    EXPECT_FALSE(FirebaseInitializer::IsInitialized());
    // The service view reads the same flag as the static call, so the two must agree.
    EXPECT_FALSE(store->EssentialService().IsInitialized());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(log.CountText("[Firebase] Could not resolve all dependencies: UnavailableOther"), 1);
    EXPECT_EQ(log.CountText("[Firebase] Checking dependencies..."), 1);
    // The server's 250 is never activated, so the built-in 500 answers, ahead of the caller's "0".
    EXPECT_EQ(FirebaseInitializer::Get("match_score", "0"), "500");
}

TEST_F(FirebaseInitializerTest, KeysNeverNameFilesOutsideTheirFolders) {
    // Makes the cache folder exist, so a key starting with "../" is not turned down merely because
    // the folder it climbs from is missing.
    Cache("ok", "1");
    EXPECT_EQ(FirebaseInitializer::Get("../prefs", 5), 5);
    EXPECT_EQ(FirebaseInitializer::Get("", 5), 5);
    EXPECT_FALSE(platform::Files::Exists(data.path() / "prefs.json.json"));
}

TEST_F(FirebaseInitializerTest, RemoteValuesAreCachedWithinTheCapsAndEachCapIsSaidOnce) {
    const std::size_t each = FirebaseInitializer::kMaxCachedValueBytes;
    // 262144 / 16384 = 16 values of the largest size fit in the cache.
    const std::size_t fit = FirebaseInitializer::kMaxCacheBytes / each;
    std::map<std::string, std::string> remote{{"huge", std::string(each + 1, 'h')}};
    // Four more values than fit, each exactly at the size cap and so allowed on its own; "huge" is
    // one byte over it.
    for (std::size_t k = 0; k < fit + 4; ++k)
        remote["k" + std::to_string(k)] = std::string(each, static_cast<char>('a' + k % 26));
    InitializedStore(remote);
    platform::ScopedLogCapture log;
    // Values refused by the cache are met again in each round, so a warning that repeated would
    // show in the counts below.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [key, value] : remote)
            EXPECT_EQ(FirebaseInitializer::Get(key, std::string("default")), value) << key;
    }
    // Served, but the cache holds no value over its size and no more than its whole.
    EXPECT_EQ(CacheText("huge"), std::nullopt);
    std::uintmax_t cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path() / "configs"))
        cached += entry.file_size();
    // Rules out passing the upper limit simply because nothing was cached.
    EXPECT_GT(cached, 0u);
    EXPECT_LE(cached, FirebaseInitializer::kMaxCacheBytes);
    EXPECT_EQ(log.CountContaining("[Firebase] The value of huge is"), 1);
    EXPECT_EQ(log.CountContaining("is full"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(FirebaseInitializerTest, ACacheFolderThatIsNoFolderOfOursIsNeitherReadNorWritten) {
    const std::filesystem::path outside = data.path() / "outside";
    std::filesystem::create_directories(outside);
    // Named like the cache file of the key, so a store that followed the link would return 7
    // instead of the built-in 3.
    std::ofstream(outside / "power_hand_use_count.json") << "7";
    BuiltIn("power_hand_use_count", "3");
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so both paths are passed
        // as arguments.
        void (*make)(const std::filesystem::path& configs, const std::filesystem::path& outside);
    };
    const Case cases[] = {
        {"a link to a folder elsewhere",
         [](const std::filesystem::path& configs, const std::filesystem::path& outside) {
             std::filesystem::create_directory_symlink(outside, configs);
         }},
        {"a file", [](const std::filesystem::path& configs,
                      const std::filesystem::path&) { std::ofstream(configs) << "x"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path configs = data.path() / "configs";
        // On a link this removes the link itself and not its target, so the planted file survives
        // into the next case.
        std::filesystem::remove_all(configs);
        c.make(configs, outside);
        // The path is the same as before, but each case expects its own single log line, so the
        // session has to start anew.
        platform::DataFolder::Set(data.path());  // a new session
        InitializedStore(std::map<std::string, std::string>{{"match_score", "250"}});
        platform::ScopedLogCapture log;
        for (int read = 0; read < 11; ++read) {
            EXPECT_EQ(FirebaseInitializer::Get("power_hand_use_count", 2), 3)
                << "not the outside 7";
            EXPECT_EQ(FirebaseInitializer::Get("match_score", "500"), "250");
        }
        EXPECT_EQ(log.lines().size(), 1u) << "said once";
        // Only the planted file may be there; a match_score.json written through the link would
        // make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside),
                                std::filesystem::directory_iterator()),
                  1)
            << "nothing written outside";
        // Only the engine is reset: a full TearDown would restore the resource root, and the next
        // case would lose its built-in 3.
        platform::Engine::Instance().Reset();
    }
}

// The shipped defaults agree with what the readers expect when nothing remote has come in.
TEST(FirebaseBuiltInDefaultsTest, EveryKeyWithADefaultShipsIt) {
    // No store is created, since values can be read without one. The resource root is left as
    // found, so the reads reach the shipped files.
    engine::TestingDataFolder data;
    platform::Engine::Instance().Reset();
    // The default "x" is no shipped value, so a key without a built-in file fails the check.
    EXPECT_EQ(FirebaseInitializer::Get("back_style", "x"), "0");
    EXPECT_EQ(FirebaseInitializer::Get("match_score", "x"), "500");
    EXPECT_EQ(FirebaseInitializer::Get("sandbag_penalty", "x"), "0");
    EXPECT_EQ(FirebaseInitializer::Get("card_confirmation", "x"), "0");
    struct IntKey {
        const char* key;
        int value;
    };
    for (const IntKey& k :
         {IntKey{"power_hand_use_count", 2}, IntKey{"power_hand_show_start_round", 1},
          IntKey{"power_hand_show_timer_interval", 120}, IntKey{"change_hand_use_count", 5},
          IntKey{"change_hand_show_start_round", 1}, IntKey{"save_nil_duration_seconds", 10},
          IntKey{"inter_delay_time", 60}}) {
        // For the same reason the default here is -1, which is not in the list.
        EXPECT_EQ(FirebaseInitializer::Get(k.key, -1), k.value) << k.key;
    }
    // Each flag is read with the opposite of its shipped value as default, so a missing file
    // cannot pass.
    EXPECT_FALSE(FirebaseInitializer::Get("reward_bid_button_enabled", true));
    EXPECT_FALSE(FirebaseInitializer::Get("save_nil_enabled", true));
    EXPECT_TRUE(FirebaseInitializer::Get("track_analytics", false));
    // This key ships no default, so the lookup itself must come back with none.
    EXPECT_EQ(FirebaseInitializer::GetConfig("experiment_group_1"), std::nullopt);
}

}  // namespace
}  // namespace foundation
