#include "platform/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/files.h"
#include "platform/testing_file_permissions.h"
#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using State = DataFolderLock::State;

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeAgainOnceLetGo) {
    TestingTempFolder folder("data_folder_lock_test");
    std::optional<DataFolderLock> first(folder.path());
    EXPECT_EQ(first->state(), State::kHeld);
    EXPECT_EQ(first->problem(), "");
    EXPECT_TRUE(fs::exists(folder.path() / DataFolderLock::kFileName));
    // Each lock opens the file anew, so a second one in the same process is kept out too.
    EXPECT_EQ(DataFolderLock(folder.path()).state(), State::kTaken);
    first.reset();
    EXPECT_EQ(DataFolderLock(folder.path()).state(), State::kHeld);
    // No folder to make the file in, nor to lock.
    EXPECT_EQ(DataFolderLock(folder.path() / "missing").state(), State::kUnusable);
}

// Whatever stands in the place of ".lock", the folder's own lock proves the copy alone, a second
// copy is still kept out, and nothing ".lock" points at is made or changed.
TEST(DataFolderLockTest, ALockFileThatCannotServeLeavesTheFolderLockAsProof) {
    TestingTempFolder root("data_folder_lock_test");
    const fs::path folder = root.path() / "data";
    const fs::path lock = folder / DataFolderLock::kFileName;
    const fs::path outside = root.path() / "outside";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::optional<std::string> outsideAfter;
    };
    const Case cases[] = {
        {"a dangling link", [&] { fs::create_symlink(outside, lock); }, std::nullopt},
        {"a link to a file elsewhere",
         [&] {
             ASSERT_TRUE(Files::WriteAtomic(outside, "theirs"));
             fs::create_symlink(outside, lock);
         },
         "theirs"},
        {"a folder", [&] { fs::create_directories(lock / "inside"); }, std::nullopt},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, std::nullopt},
        // Another user's file, private to them.
        {"a file it may not open",
         [&] {
             ASSERT_TRUE(Files::WriteAtomic(lock, ""));
             fs::permissions(lock, fs::perms::none);
         },
         std::nullopt},
    };
    ScopedFilePermissions asAPlayer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(folder);
        c.make();
        const fs::file_status before = fs::symlink_status(lock);
        {
            const DataFolderLock lockOfOne(folder);
            EXPECT_EQ(lockOfOne.state(), State::kHeld);
            EXPECT_NE(lockOfOne.problem().find(lock.string()), std::string::npos);
            EXPECT_EQ(DataFolderLock(folder).state(), State::kTaken);
        }
        EXPECT_EQ(fs::symlink_status(lock).type(), before.type());
        EXPECT_EQ(Files::ReadText(outside), c.outsideAfter);
    }

    // Neither the file nor a folder that may not be opened: nothing proves the copy alone.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    const DataFolderLock neither(folder);
    EXPECT_EQ(neither.state(), State::kUnusable);
    EXPECT_NE(neither.problem().find("the folder " + folder.string()), std::string::npos);
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace platform
