/*
 * Runs StoredDocument against real files in a temporary folder and then checks the bytes left on
 * disk and the captured log lines. Good content goes in through StoredDocument::Write, which also
 * makes the last good copy, while damage goes in through Files::WriteAtomic, which changes the
 * document alone, so the two differ by the time Read runs. Log captures open after that setup, so
 * their counts cover just the calls under test. Expected texts are compact JSON because they are
 * compared with dump() character for character.
 */
#include "platform/stored_document.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_status.h"
#include "platform/testing_file_permissions.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class StoredDocumentTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_ / "save.json"; }
    TestingTempFolder folder_{"spades_stored_test"};
    // Declared after folder_, since members are initialised in declaration order and this one
    // copies folder_'s path.
    const fs::path dir_ = folder_.path();
};

// Nested(2) gives "[[]]": valid JSON that asks nothing of the parser but depth.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonLimitsTest, DeepOrHugeTextIsRefusedLikeDamagedText) {
    // The limit is inclusive: kMaxDepth levels still parse and one more is refused, as an empty
    // optional.
    EXPECT_TRUE(Json::Parse(Nested(Json::kMaxDepth)).has_value());
    EXPECT_FALSE(Json::Parse(Nested(Json::kMaxDepth + 1)).has_value());
    EXPECT_FALSE(Json::ParseOrdered(Nested(50000)).has_value());
    // Brackets inside texts do not nest, also after an escaped quote.
    const std::string inText = "{\"a\":\"\\\"" + std::string(1000, '[') + "\"}";
    // A depth count that took the escaped quote for the end of the text would see the 1000
    // brackets after it as nesting.
    EXPECT_TRUE(Json::Parse(inText).has_value());
    // The two quotes bring this to kMaxBytes + 2 bytes with no nesting, so size is the one reason
    // to refuse it.
    std::string huge = "\"" + std::string(Json::kMaxBytes, 'x') + "\"";
    EXPECT_FALSE(Json::Parse(huge).has_value());
}

TEST_F(StoredDocumentTest, DamagedFileIsSetAsideAndTheLastGoodCopyServes) {
    const StoredDocument doc(File(), "[SaveManager]");
    EXPECT_FALSE(doc.Read().has_value());  // missing: a fresh start, nothing written
    EXPECT_FALSE(fs::exists(doc.LastGoodPath()));

    const std::string good = R"({"data":{"app_settings":{"x":1}}})";
    ASSERT_TRUE(doc.Write(good));
    EXPECT_EQ(Files::ReadText(doc.LastGoodPath()), good);

    // Cut short by its last brace, empty, not UTF-8, nested too deep, and finally valid JSON of
    // the wrong shape, which parses and is refused only by the is_object check passed to Read.
    const std::string damaged[] = {good.substr(0, good.size() - 1), "", "\xff\xfe", Nested(50000),
                                   "[1,2]"};
    // Counts across the passes, because files set aside earlier stay: the first text must land in
    // damaged-1 and the fifth in damaged-5.
    int n = 0;
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Files::WriteAtomic(File(), text));
        ScopedLogCapture capture;
        const auto read = doc.Read([](const ordered_json& j) { return j.is_object(); });
        ASSERT_TRUE(read.has_value()) << text.substr(0, 20);
        EXPECT_EQ(read->dump(), good);
        // Never overwritten: each damaged file keeps its own name.
        const fs::path aside = dir_ / ("save.json.damaged-" + std::to_string(++n));
        EXPECT_EQ(Files::ReadText(aside), text);
        EXPECT_EQ(Files::ReadText(File()), good);  // in place again
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].text.find(aside.string()), std::string::npos);
        EXPECT_NE(capture.lines()[0].text.find(doc.LastGoodPath().string()), std::string::npos);
    }

    // A good file read at start leaves the last good copy as the last write made it (a record
    // inside may still prove unusable), and gives a folder without one its first.
    const std::string edited = R"({"data":{}})";
    ASSERT_TRUE(Files::WriteAtomic(File(), edited));
    ASSERT_TRUE(doc.Read().has_value());
    // Still the older text: a copy exists, so reading a good file does not replace it. Once the
    // copy is removed below, the same read makes one from the edited file.
    EXPECT_EQ(Files::ReadText(doc.LastGoodPath()), good);
    EXPECT_EQ(doc.ReadLastGood()->dump(), good);
    fs::remove(doc.LastGoodPath());
    ASSERT_TRUE(doc.Read().has_value());
    EXPECT_EQ(Files::ReadText(doc.LastGoodPath()), edited);

    // Both damaged: a fresh start.
    ASSERT_TRUE(Files::WriteAtomic(File(), "{"));
    ASSERT_TRUE(Files::WriteAtomic(doc.LastGoodPath(), "{"));
    ScopedLogCapture capture;
    EXPECT_FALSE(doc.Read().has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The damaged file has been moved away and there was nothing to restore, so its place is
    // empty.
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(StoredDocumentTest, AGoneFileComesBackFromItsLastGoodCopy) {
    const StoredDocument doc(File(), "PlayerPrefs");
    const std::string good = R"({"Coin":120})";
    ASSERT_TRUE(doc.Write(good));
    fs::remove(File());
    {
        ScopedLogCapture capture;
        const auto read = doc.Read();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->dump(), good);
        EXPECT_EQ(Files::ReadText(File()), good);  // in place again
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].text.find(doc.LastGoodPath().string()), std::string::npos);
    }
    // Gone with both copies: a fresh start.
    fs::remove(File());
    // The read above put the file back, so both names have to go before there is nothing to
    // restore from.
    fs::remove(doc.LastGoodPath());
    EXPECT_FALSE(doc.Read().has_value());
}

// Covers a file that parses but that its owner cannot use. Read would accept it, so the owner asks
// for the copy itself before writing again.
TEST_F(StoredDocumentTest, AKeptCopyOutlivesTheNextWrite) {
    const StoredDocument doc(File(), "[SaveManager]");
    EXPECT_TRUE(doc.KeepCopy().empty());  // nothing to keep
    const std::string unusable = R"({"data":{"gamestate_data":{"State":"x"}}})";
    ASSERT_TRUE(Files::WriteAtomic(File(), unusable));
    const fs::path copy = doc.KeepCopy();
    EXPECT_EQ(copy, dir_ / "save.json.damaged-1");
    EXPECT_EQ(Files::ReadText(File()), unusable);  // left in place for its owner
    ASSERT_TRUE(doc.Write(R"({"data":{}})"));
    // The copy may be a hard link to the same data. It keeps the old text because Write puts a new
    // file under the name instead of changing the old one in place.
    EXPECT_EQ(Files::ReadText(copy), unusable);
}

// The names a damaged file could be set aside under are already had (by files, or by links
// that lead nowhere): it is never overwritten, nor copied through a link.
TEST_F(StoredDocumentTest, ADamagedFileWhoseNameForASideIsTakenIsNeverOverwritten) {
    const std::string good = R"({"Coin":120})";
    const std::string damaged = R"({"Coin":)";
    // Never created by the test, so links to it dangle. If anything were written through such a
    // link, this file would appear.
    const fs::path outside = dir_ / "elsewhere";
    struct Case {
        const char* what;
        int taken;          // damaged-1 ... damaged-N exist
        bool danglingNext;  // and damaged-(N+1) is a link to a file that does not exist
        bool held;          // no name is free: the file stays and is not written again
    };
    // With 3 taken and a dangling link next, files hold 1 to 3, the link holds 4 and the damaged
    // file must go to 5. With 999 taken the names have run out and the document is held.
    const Case cases[] = {
        {"the first name is a dangling link", 0, true, false},
        {"the next free name is a dangling link", 3, true, false},
        {"every name is taken", 999, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the names taken in one pass do not count in the next. Its
        // prefix differs from the fixture's, which keeps the two folders apart within one test.
        TestingTempFolder folder{"spades_stored_aside_test"};
        const fs::path file = folder.path() / "prefs.json";
        const StoredDocument doc(file, "PlayerPrefs");
        ASSERT_TRUE(doc.Write(good));
        ASSERT_TRUE(Files::WriteAtomic(file, damaged));
        const auto aside = [&](int n) {
            return folder.path() / ("prefs.json.damaged-" + std::to_string(n));
        };
        // Each file gets its own text, so an overwritten or swapped one shows in the check after
        // the read.
        for (int n = 1; n <= c.taken; ++n)
            ASSERT_TRUE(Files::WriteAtomic(aside(n), "older " + std::to_string(n)));
        if (c.danglingNext) fs::create_symlink(outside, aside(c.taken + 1));

        ScopedLogCapture capture;
        const auto read = doc.Read();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->dump(), good);  // the last good copy serves either way
        for (int n = 1; n <= c.taken; ++n)
            EXPECT_EQ(Files::ReadText(aside(n)), "older " + std::to_string(n));
        EXPECT_FALSE(fs::exists(outside));  // nothing went through the link
        // is_symlink looks at the link itself; exists would follow it and report false for a
        // dangling one.
        if (c.danglingNext) {
            EXPECT_TRUE(fs::is_symlink(aside(c.taken + 1)));
        }
        if (!c.held) {
            const fs::path kept = aside(c.taken + (c.danglingNext ? 2 : 1));
            EXPECT_EQ(Files::ReadText(kept), damaged);
            EXPECT_EQ(capture.CountContaining(kept.string()), 1);
            EXPECT_FALSE(doc.Held());
            EXPECT_TRUE(doc.Write(good));
            continue;
        }
        // Kept where it is, said once, and no write replaces it this session.
        EXPECT_TRUE(doc.Held());
        // Read logs this when it holds the document. The count is still 1 after two refused
        // writes, so a refusal adds no line of its own.
        EXPECT_EQ(capture.CountContaining("is not written again"), 1);
        EXPECT_FALSE(doc.Write(good));
        EXPECT_FALSE(doc.Write(good));
        EXPECT_EQ(capture.CountContaining("is not written again"), 1);
        EXPECT_EQ(Files::ReadText(file), damaged);
    }
}

// The text is well formed and kMaxBytes + 8 bytes long, so only the size limit makes it damaged.
TEST_F(StoredDocumentTest, OversizedFileIsDamaged) {
    const StoredDocument doc(File(), "PlayerPrefs");
    ASSERT_TRUE(doc.Write("{}"));
    ASSERT_TRUE(
        Files::WriteAtomic(File(), "{\"a\":\"" + std::string(Json::kMaxBytes, 'a') + "\"}"));
    ScopedLogCapture capture;
    const auto read = doc.Read();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->dump(), "{}");
    EXPECT_TRUE(fs::exists(dir_ / "save.json.damaged-1"));
}

TEST_F(StoredDocumentTest, AFileThatMayNotBeReadIsLeftWhereItIsAndNothingReplacesIt) {
    // The status is shared by the whole process, and FirstCause below must come from this test and
    // not from an earlier one.
    SaveStatus::Reset();
    const StoredDocument doc(File(), "[SaveManager]");
    const std::string older = R"({"data":{"n":1}})";
    const std::string mine = R"({"data":{"n":2}})";
    ASSERT_TRUE(doc.Write(older));
    ASSERT_TRUE(Files::WriteAtomic(File(), mine));
    fs::permissions(File(), fs::perms::none);
    {
        // Root reads a file whatever its mode, so without this the read would succeed when the
        // tests run as root. It ends with the block, before the file is inspected.
        ScopedFilePermissions asAPlayer;
        ScopedLogCapture capture;
        EXPECT_FALSE(doc.Read().has_value()) << "not the last good copy either: nothing is kept";
        // The file's own mode would not stop an atomic replace, which needs rights on the folder,
        // so the refusal has to come from StoredDocument.
        EXPECT_FALSE(doc.Write(R"({"data":{"n":3}})"));
        EXPECT_FALSE(doc.Read().has_value());
        EXPECT_EQ(capture.CountContaining(File().string() + " cannot be read (permission denied)"),
                  1);
        // Two reads and a write were turned away, and together they logged one line.
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(SaveStatus::NoticePending());
        EXPECT_EQ(SaveStatus::FirstCause(), SaveStatus::Cause::kUnreadable);
    }
    // Lets the test read the file again when it does not run as root.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files::ReadText(File()), mine) << "left as it was";
    EXPECT_EQ(Files::ReadText(doc.LastGoodPath()), older);
    // Being denied is not damage, so nothing was set aside.
    EXPECT_FALSE(fs::exists(dir_ / "save.json.damaged-1"));
    // Both hold state beyond this test, so they are put back for the ones that run after it.
    DataFolder::Set({});
    SaveStatus::Reset();
}

// Whatever stands in the file's place, nothing it points at is read, waited on or changed: it
// is set aside and the last good copy serves.
TEST_F(StoredDocumentTest, AnythingButARegularFileIsDamagedAndNeverFollowed) {
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside);
    // Valid and of a usable shape, so a link that was followed would give a successful read with
    // this text instead of the last good copy.
    const std::string theirs = R"({"data":{"theirs":true}})";
    ASSERT_TRUE(Files::WriteAtomic(outside / "file.json", theirs));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Each would go wrong in its own way if simply opened: a pipe with no writer blocks, /dev/zero
    // never ends, and a dangling link looks like a missing file.
    const Case cases[] = {
        {"a link to a file elsewhere",
         [&](const fs::path& at) { fs::create_symlink(outside / "file.json", at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(outside / "none", at); }},
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    const StoredDocument doc(File(), "[SaveManager]");
    const std::string good = R"({"data":{"n":1}})";
    const fs::path aside = dir_ / "save.json.damaged-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(doc.Write(good));
        // remove_all takes away a link itself and not its target, so the files in outside survive
        // the clearing between passes.
        fs::remove_all(File());
        // Frees the first name. Otherwise the second case would be set aside as damaged-2 and the
        // check of damaged-1 would see the previous pass's entry.
        fs::remove_all(aside);
        c.make(File());
        ScopedLogCapture capture;
        const auto read = doc.Read();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->dump(), good);
        EXPECT_EQ(Files::ReadText(File()), good) << "in place again";
        // symlink_status does not follow links, so a dangling link that was set aside still counts
        // as existing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_EQ(capture.CountContaining(", not a regular file; set aside as"), 1);
        EXPECT_EQ(Files::ReadText(outside / "file.json"), theirs);
        EXPECT_FALSE(fs::exists(outside / "none"));
    }
}

}  // namespace
}  // namespace platform
