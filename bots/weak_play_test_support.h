#pragma once

// Puts the weak play into a known state for a test: a private data folder, and a roll drawn
// through the real seeded source until it names the wanted seat and form.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bots/bad_player.h"
#include "platform/data_folder.h"
#include "platform/player_prefs.h"
#include "platform/random.h"

namespace bots::testing {

class WeakPlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bots_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::DataFolder::Set(dir_);
        platform::PlayerPrefs::Reload();
        platform::PlayerPrefs::DeleteAll();
        NoWeakPlay();
    }
    void TearDown() override {
        NoWeakPlay();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A chance of 0: no roll ever succeeds.
    static void NoWeakPlay() {
        platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 0);
        BadPlayer::Initialize();
    }

    // A stored chance of 101 makes every roll succeed; roll until it draws `seat` and `form`.
    static void DrawWeakPlay(int seat, BadPlayerStates form) {
        platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 101);
        BadPlayer::Initialize();
        platform::Random::Seed(7);
        for (int i = 0; i < 1000 && !BadPlayer::IsBadGame(seat, form); ++i)
            BadPlayer::CheckBadGame();
        ASSERT_TRUE(BadPlayer::IsBadGame(seat, form));
    }

    std::filesystem::path dir_;
};

}  // namespace bots::testing
