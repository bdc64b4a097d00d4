#include "platform/data_folder_lock.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/testing_temp_folder.h"

namespace platform {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeAgainOnceLetGo) {
    TestingTempFolder folder("data_folder_lock_test");
    std::optional<DataFolderLock> first(folder.path());
    EXPECT_EQ(first->state(), DataFolderLock::State::kHeld);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / DataFolderLock::kFileName));
    // Each lock opens the file anew, so a second one in the same process is kept out too.
    EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::kTaken);
    first.reset();
    EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::kHeld);
    // No folder to make the file in.
    EXPECT_EQ(DataFolderLock(folder.path() / "missing").state(), DataFolderLock::State::kUnusable);
}

}  // namespace
}  // namespace platform
