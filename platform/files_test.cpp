/*
 * Checks Files and DataFolder against real files, links, pipes and folders on disk. Tests built on
 * the fixture get a temporary folder of their own, while the last test makes one named after the
 * process id. Several tests change state that belongs to the whole process, such as environment
 * variables, the working folder or the chosen data folder, and put it back before they end so that
 * later tests start from the same ground. Log output is captured where the number of errors is
 * part of the promise.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/testing_file_size_limit.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Counts entries directly in dir_ whose name contains ".tmp-". Subfolders are not searched, so
    // this only notices temporary files left beside the target.
    int TempFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir_)) {
            n += e.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    TestingTempFolder folder_{"spades_files_test"};
    // Has to stay below folder_: members are initialized in declaration order and this one reads
    // folder_.path().
    const fs::path dir_ = folder_.path();
};

TEST_F(FilesTest, WriteAtomicReplacesAndReadsBack) {
    const fs::path file = dir_ / "save.json";
    EXPECT_FALSE(Files::ReadText(file).has_value());
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    // The length is given because the text holds a zero byte: 3 + 1 + 3 = 7. Built from the
    // literal alone, the string would end after "sec" and the test would no longer show that
    // binary content survives.
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(*Files::ReadText(file), std::string("sec\0ond", 7));
    EXPECT_EQ(TempFiles(), 0);
}

TEST_F(FilesTest, FailedWriteKeepsOldFile) {
    ScopedLogCapture capture;
    // Root ignores permissions, so make the write fail in ways that hold for everyone.
    const fs::path folderInTheWay = dir_ / "taken";
    // The child folder is there to be checked afterwards: it shows that the refused write did not
    // clear what stood at the target path.
    fs::create_directories(folderInTheWay / "inside");
    EXPECT_FALSE(Files::WriteAtomic(folderInTheWay, "x"));
    EXPECT_TRUE(fs::is_directory(folderInTheWay / "inside"));

    EXPECT_FALSE(Files::WriteAtomic(dir_ / "missing" / "file.json", "x"));

    // Storage full: the file size limit makes the temporary file's write fail.
    const fs::path file = dir_ / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    // Declared outside the block so the expectations run after the limit's scope has ended. 4096
    // bytes cannot fit under a limit of 8, while the earlier "old" was written with no limit in
    // place.
    bool wrote = false;
    {
        ScopedFileSizeLimit full(8);
        wrote = Files::WriteAtomic(file, std::string(4096, 'n'));
    }
    EXPECT_FALSE(wrote);
    EXPECT_EQ(*Files::ReadText(file), "old");
    EXPECT_EQ(TempFiles(), 0);
    // One error for each refused write: the folder in the way, the missing parent folder and the
    // size limit. The successful write and the reads must add none.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

// Reading, appending and locking each refuse anything but a regular file, at once, and make
// nothing a link points at; what they open is closed on exec and blocks as a file does.
TEST_F(FilesTest, OpenTakesOnlyARegularFileOfItsOwn) {
    const fs::path outside = dir_ / "outside";
    ASSERT_TRUE(Files::WriteAtomic(outside, "theirs"));
    struct Case {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& outside);
    };
    const Case cases[] = {
        {"a link to a file",
         [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }},
        {"a dangling link",
         [](const fs::path& at, const fs::path& to) {
             // The link points at a name that does not exist. An open that followed it while
             // creating would make that file, which the exists check in the loop would catch.
             fs::create_symlink(to.string() + ".new", at);
         }},
        {"a named pipe", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0644); }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"a link to /dev/zero",
         [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }},
    };
    const fs::path at = dir_ / "file";
    for (const Case& c : cases) {
        for (const Files::Access access :
             {Files::Access::kRead, Files::Access::kAppend, Files::Access::kLock}) {
            SCOPED_TRACE(std::string(c.name) + ", access " +
                         std::to_string(static_cast<int>(access)));
            // Each of the 5 cases meets each of the 3 accesses with a fresh entry. Removing a link
            // removes the link itself, so "outside" keeps its content throughout.
            fs::remove_all(at);
            c.make(at, outside);
            // A plain open of a pipe for reading waits until a writer appears, so this call
            // returning at all is part of what is tested.
            const Files::Opened opened = Files::Open(at, access);
            EXPECT_FALSE(opened.file);
            EXPECT_EQ(opened.problem, Files::Problem::kNotRegular);
            EXPECT_NE(opened.why.find(", not a regular file"), std::string::npos) << opened.why;
            EXPECT_EQ(Files::ReadText(outside), "theirs");
            EXPECT_FALSE(fs::exists(outside.string() + ".new"));
        }
    }
    fs::remove_all(at);
    // Nothing is left at the path now, so this also shows that append access creates a missing
    // file, whereas the read access below reports kMissing.
    const Files::Opened made = Files::Open(at, Files::Access::kAppend);
    ASSERT_TRUE(made.file);
    EXPECT_NE(::fcntl(made.file.fd(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(::fcntl(made.file.fd(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(Files::Open(dir_ / "missing", Files::Access::kRead).problem,
              Files::Problem::kMissing);
    // Only where the caller allows it, for a file the player named.
    fs::remove_all(at);
    fs::create_symlink(outside, at);
    EXPECT_EQ(Files::ReadText(at, Files::kMaxReadBytes, Files::Links::kFollow), "theirs");
}

TEST_F(FilesTest, OwnFolderAndDataFolderCreatedOnDemand) {
    EXPECT_FALSE(Files::OwnFolder(dir_ / "a", false));
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    EXPECT_TRUE(Files::OwnFolder(dir_ / "a", true));
    EXPECT_TRUE(fs::is_directory(dir_ / "a"));

    DataFolder::Set(dir_ / "data");
    // Setting the path must not create the folder; the Path() call on the next line does. The
    // order of these checks is what tells the two apart.
    EXPECT_FALSE(fs::exists(dir_ / "data"));
    EXPECT_EQ(DataFolder::Path(), dir_ / "data");
    EXPECT_TRUE(fs::is_directory(dir_ / "data"));
    DataFolder::Set({});
}

TEST_F(FilesTest, DataFolderDefaultFollowsEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv and unsetenv may invalidate what getenv returned. The old
    // pointer is afterwards only compared with null, to tell an unset variable from an empty one.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::Default(), fs::path("/xdg/data/spades"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::Default(), fs::path("/home/player/.local/share/spades"));
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A regular file occupies the folder's path, so no folder can be made there. Fifty queries must
// give the same answer but log a single error.
TEST(DataFolderTest, AnUnusableFolderIsSaidOnceAndNothingIsWrittenThere) {
    const fs::path dir = fs::temp_directory_path() / ("spades_df_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Files::WriteAtomic(dir / "spades", "a file in the folder's place");
    // Capturing starts after the setup, so the setup's own messages stay out of the count.
    ScopedLogCapture capture;
    DataFolder::Set(dir / "spades");
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(DataFolder::Usable());
    EXPECT_EQ(DataFolder::Path(), dir / "spades");
    EXPECT_FALSE(DataFolder::Problem().empty());
    // An ASSERT, since the next line indexes the first captured line and needs one to exist.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_NE(capture.lines()[0].text.find((dir / "spades").string()), std::string::npos);

    // No HOME, no XDG_DATA_HOME and the working folder deleted: no folder, and no abort.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgValue = xdg ? xdg : "";
    // Read while the working folder still exists; once it is deleted, this overload of
    // current_path would throw.
    const fs::path here = fs::current_path();
    fs::create_directories(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(DataFolder::Default().empty());
    DataFolder::Set({});
    EXPECT_FALSE(DataFolder::Usable());
    fs::current_path(here);
    if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", xdgValue.c_str(), 1);
    DataFolder::Set({});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
