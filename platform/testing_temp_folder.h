#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {

// Tests: an empty folder of its own for the running test (named after the process and the
// test, so parallel runs never share one), removed with everything in it when this goes.
class TestingTempFolder {
public:
    explicit TestingTempFolder(const std::string& prefix) {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix + "_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TestingTempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TestingTempFolder(const TestingTempFolder&) = delete;
    TestingTempFolder& operator=(const TestingTempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace platform
