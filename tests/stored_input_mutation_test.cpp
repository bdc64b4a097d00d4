// Damaged and hostile stored files fed to the real program: the player's preferences, the save
// file, the journal of a change a stop interrupted (commit.json, the texts inside it included)
// and the remote configuration, each mutated from a real data folder. No run may end in a
// signal or hang, and every member that the damage left as it was must still be there after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/json.h"
#include "platform/write_journal.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Rng = std::mt19937_64;

// Frames enough for the table to load, read both files and the remote values, and save at quit.
constexpr int kFrames = 40;

// The statistics record, kept in the preferences as JSON text.
constexpr const char* kStats = "P.PlayerLogHistory";

// What the game rewrites on every start, whatever the files hold: the launch, the session and
// the new game it starts, and what depends on the day.
bool Volatile(const std::string& pointer) {
    static const std::string stats = std::string("/") + kStats + "/";
    if (pointer.rfind(stats, 0) == 0) {
        const std::string member = pointer.substr(stats.size());
        return member == "Session" || member == "StartedGames" || member == "DaysInGame" ||
               member.rfind("Today", 0) == 0 || member.ends_with("Session");
    }
    return pointer == "/launch_count" || pointer == "/version" ||
           pointer.rfind("/data/gamestate_data", 0) == 0;
}

// The statistics record as members of the document rather than one text. False when the
// document holds a statistics text that does not read as a record.
bool ExpandStats(Json& doc) {
    if (!doc.is_object()) return true;
    const auto it = doc.find(kStats);
    if (it == doc.end() || !it->is_string()) return it == doc.end();
    std::optional<Json> record = platform::Json::ParseOrdered(it->get<std::string>());
    if (!record || !record->is_object()) return false;
    *it = std::move(*record);
    return true;
}

std::string Remote() {
    const Json games = {{"Items",
                         {{{"Name", "Word Quest"}, {"Priority", 2}, {"Link", "https://a.example"}},
                          {{"Name", "Hearts"}, {"Priority", 1}, {"Image", ""}}}}};
    const Json remote = {{"match_score", "250"},      {"sandbag_penalty", "1"},
                         {"power_hand_use_count", 3}, {"save_nil_enabled", "true"},
                         {"inter_delay_time", "45"},  {"other_games_android", games.dump()}};
    return remote.dump();
}

struct Baseline {
    TempFolder root;
    fs::path data;
    std::string prefs, save, remote;
    // The journal the game writes to change both files at once to what they hold.
    std::string journal;
    bool ok = false;
};

// One autoplayed game leaves a real data folder: preferences with statistics and coins, and a
// save file with the settings and the game.
const Baseline& TheBaseline() {
    static Baseline* baseline = [] {
        auto* b = new Baseline;
        b->data = b->root / "data";
        const RunResult run = RunHeadless(11, b->data, b->root / "session.log", {"--games", "1"});
        b->prefs = ReadFile(b->data / "prefs.json").value_or("");
        b->save = ReadFile(b->data / "save.json").value_or("");
        b->remote = Remote();
        TempFolder scratch;
        platform::WriteJournal::Commit(scratch.path(),
                                       {{"prefs.json", b->prefs}, {"save.json", b->save}});
        platform::WriteJournal::Forget();
        b->journal = ReadFile(scratch / platform::WriteJournal::kFileName).value_or("");
        b->ok = run.exitCode == 0 && !b->prefs.empty() && !b->save.empty() && !b->journal.empty();
        return b;
    }();
    return *baseline;
}

std::string RandomText(Rng& rng, std::size_t size) {
    std::string text(size, 'a');
    for (char& c : text)
        c = static_cast<char>('a' + rng() % 26);
    return text;
}

// A leaf of the document, by its JSON pointer.
std::vector<std::string> Leaves(const Json& doc) {
    std::vector<std::string> leaves;
    const Json flat = doc.flatten();
    for (const auto& [pointer, value] : flat.items())
        leaves.push_back(pointer);
    return leaves;
}

Json Replacement(Rng& rng, int kind) {
    switch (kind) {
        case 0: {  // wrong type
            const Json choices[] = {"x", Json::array({1, 2}), Json::object(), nullptr, true, 7.5};
            return choices[rng() % std::size(choices)];
        }
        case 1: {  // huge numbers
            const Json choices[] = {Json(1e300),         Json(2147483647),
                                    Json(-2147483648LL), Json(2147483648LL),
                                    Json(-9e18),         Json(18446744073709551615ULL)};
            return choices[rng() % std::size(choices)];
        }
        default:  // long strings
            return RandomText(rng, 1 + rng() % (1 << 20));
    }
}

// The text of `doc` with one leaf (sometimes inside a member that holds JSON as text) changed.
std::string MutateLeaf(Json doc, Rng& rng) {
    const std::vector<std::string> leaves = Leaves(doc);
    if (leaves.empty()) return doc.dump();
    const Json::json_pointer at(leaves[rng() % leaves.size()]);
    Json& leaf = doc[at];
    if (leaf.is_string() && rng() % 2 == 0) {
        const std::optional<Json> inner = platform::Json::ParseOrdered(leaf.get<std::string>());
        if (inner && inner->is_structured()) {
            leaf = MutateLeaf(*inner, rng);
            return doc.dump();
        }
    }
    const int kind = static_cast<int>(rng() % 4);
    if (kind == 2) {  // deep nesting
        // Nesting in the document itself, not in a text.
        const std::string marker = "\"__deep__\"";
        leaf = "__deep__";
        std::string text = doc.dump();
        const std::size_t pos = text.find(marker);
        const std::size_t depth = 100 + rng() % 50000;
        return text.replace(pos, marker.size(), std::string(depth, '[') + std::string(depth, ']'));
    }
    leaf = Replacement(rng, kind);
    return doc.dump();
}

// A member removed, or a member repeated with another value, anywhere in the document.
std::string MutateMembers(Json doc, Rng& rng) {
    std::vector<std::string> objects;
    for (const std::string& leaf : Leaves(doc)) {
        const Json::json_pointer p(leaf);
        if (!p.empty()) objects.push_back(p.parent_pointer().to_string());
    }
    if (objects.empty()) return doc.dump();
    const Json::json_pointer at(objects[rng() % objects.size()]);
    Json& object = doc[at];
    if (!object.is_object() || object.empty()) return doc.dump();
    auto it = object.begin();
    std::advance(it, static_cast<long>(rng() % object.size()));
    const std::string key = it.key();
    if (rng() % 2 == 0) {
        object.erase(key);
        return doc.dump();
    }
    // Duplicate: the writer never makes one, so it is spliced into the text.
    const std::string member = Json(key).dump() + ":" + Replacement(rng, 0).dump() + ",";
    std::string text = doc.dump();
    const std::string whole = object.dump();
    const std::size_t pos = text.find(whole);
    if (pos == std::string::npos) return text;
    return text.insert(pos + 1, member);
}

std::string MutateBytes(std::string text, Rng& rng) {
    if (text.empty()) return text;
    switch (rng() % 4) {
        case 0:  // truncation
            return text.substr(0, rng() % text.size());
        case 1: {  // byte flips
            const int flips = 1 + static_cast<int>(rng() % 3);
            for (int i = 0; i < flips; ++i)
                text[rng() % text.size()] ^= static_cast<char>(1 + rng() % 255);
            return text;
        }
        case 2: {  // invalid UTF-8 inside a text
            const std::size_t quote = text.find('"', rng() % text.size());
            const std::string bad[] = {"\xC3\x28", "\xFF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"};
            return quote == std::string::npos ? text : text.insert(quote + 1, bad[rng() % 4]);
        }
        default: {  // whole files a player's machine ends up with
            const std::string files[] = {
                "", "null", "[]", "{}", std::string(4096, '\0'), std::string(200000, '{')};
            return files[rng() % std::size(files)];
        }
    }
}

std::string Mutate(const std::string& text, Rng& rng) {
    const Json doc = Json::parse(text);
    switch (rng() % 3) {
        case 0:
            return MutateBytes(text, rng);
        case 1:
            return MutateLeaf(doc, rng);
        default:
            return MutateMembers(doc, rng);
    }
}

// The members of `before` that `damaged` still holds unchanged (all of them when the damaged
// text is not a usable document, since the last good copy then serves).
std::vector<std::pair<std::string, Json>> Kept(const std::string& before,
                                               const std::string& damaged, bool saveFile) {
    Json original = Json::parse(before);
    ExpandStats(original);
    std::optional<Json> doc = platform::Json::ParseOrdered(damaged);
    bool usable = doc && doc->is_object();
    if (usable && saveFile) {
        const auto data = doc->find("data");
        usable = data == doc->end() || data->is_null() || data->is_object();
    }
    // A statistics text that does not read gives way to the last good copy's record.
    if (usable && !saveFile && !ExpandStats(*doc)) (*doc)[kStats] = original[kStats];
    const Json flatOriginal = original.flatten();
    const Json flatDamaged = usable ? doc->flatten() : flatOriginal;
    std::vector<std::pair<std::string, Json>> kept;
    for (const auto& [pointer, value] : flatOriginal.items()) {
        if (Volatile(pointer)) continue;
        const auto it = flatDamaged.find(pointer);
        if (it != flatDamaged.end() && *it == value) kept.emplace_back(pointer, value);
    }
    return kept;
}

// Runs `runs` seeded cases, a few at a time; returns the failures.
std::vector<std::string> RunCases(unsigned long long seed, int runs) {
    const Baseline& base = TheBaseline();
    if (!base.ok) return {"the baseline game did not run"};
    std::vector<std::string> failures;
    std::mutex lock;
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int i = next++; i < runs; i = next++) {
            Rng rng(seed * 1000003 + static_cast<unsigned long long>(i));
            TempFolder dir;
            const fs::path data = dir / "data";
            fs::copy(base.data, data, fs::copy_options::recursive);
            fs::remove(data / "analytics.jsonl");
            const std::string prefs = Mutate(base.prefs, rng);
            const std::string save = Mutate(base.save, rng);
            const std::string remote = Mutate(base.remote, rng);
            // A journal as a stop leaves it, damaged three times in four: an intact one puts
            // the files back as they were (damaged ones kept aside first), a damaged one is set
            // aside and changes nothing.
            const std::string journal = rng() % 4 == 0 ? base.journal : Mutate(base.journal, rng);
            WriteFile(data / "prefs.json", prefs);
            WriteFile(data / "save.json", save);
            WriteFile(data / platform::WriteJournal::kFileName, journal);
            WriteFile(dir / "remote.json", remote);
            RunOptions options;
            options.timeoutSeconds = 120;
            const RunResult run =
                RunSpades({"--headless", "--seed", std::to_string(i), "--data-dir", data.string(),
                           "--remote-config", (dir / "remote.json").string(), "--frames",
                           std::to_string(kFrames)},
                          options);
            std::vector<std::string> problems;
            if (run.timedOut) problems.push_back("hung");
            if (run.exitCode != 0) problems.push_back("exit " + std::to_string(run.exitCode));
            if (run.err.find("Sanitizer") != std::string::npos ||
                run.err.find("runtime error") != std::string::npos) {
                problems.push_back("sanitizer report");
            }
            const auto check = [&](const char* name, const std::string& before,
                                   const std::string& damaged, bool saveFile) {
                std::optional<Json> after =
                    platform::Json::ParseOrdered(ReadFile(data / name).value_or(""));
                if (!after || !ExpandStats(*after)) {
                    problems.push_back(std::string(name) + " is unreadable after the run");
                    return;
                }
                const Json flat = after->flatten();
                for (const auto& [pointer, value] : Kept(before, damaged, saveFile)) {
                    const auto it = flat.find(pointer);
                    if (it == flat.end() || *it != value) {
                        problems.push_back(std::string(name) + " lost " + pointer);
                    }
                }
            };
            if (problems.empty()) {
                check("prefs.json", base.prefs, prefs, false);
                check("save.json", base.save, save, true);
            }
            if (!problems.empty()) {
                std::string line = "case " + std::to_string(i) + ":";
                for (const std::string& p : problems)
                    line += " " + p + ";";
                line += " stderr tail: " +
                        run.err.substr(run.err.size() > 400 ? run.err.size() - 400 : 0);
                std::lock_guard<std::mutex> guard(lock);
                failures.push_back(line);
            }
        }
    };
    std::vector<std::thread> workers;
    const int parallel = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    for (int w = 0; w < parallel; ++w)
        workers.emplace_back(worker);
    for (std::thread& t : workers)
        t.join();
    return failures;
}

int Runs(const char* variable, int byDefault) {
    const char* text = std::getenv(variable);
    const int asked = text != nullptr ? std::atoi(text) : 0;
    return asked > 0 ? asked : byDefault;
}

void Expect(const std::vector<std::string>& failures, int runs) {
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs << " runs failed";
    for (std::size_t i = 0; i < failures.size() && i < 10; ++i)
        ADD_FAILURE() << failures[i];
}

// Four damaged files a run; SPADES_MUTATION_RUNS asks for more.
TEST(StoredInputMutationTest, DamagedFilesNeverCrashOrCostValidMembers) {
    const int runs = Runs("SPADES_MUTATION_RUNS", 800);
    Expect(RunCases(1, runs), runs);
}

// The share that also runs on the instrumented program.
TEST(StoredInputMutationSanitizedTest, DamagedFilesNeverCrashOrCostValidMembers) {
    const int runs = Runs("SPADES_MUTATION_SANITIZED_RUNS", 200);
    Expect(RunCases(2, runs), runs);
}

}  // namespace
}  // namespace tests
