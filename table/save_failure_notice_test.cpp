/*
 * Checks when the notice strip appears, what it says and that it leaves by itself, by making saves
 * fail or reporting a problem directly and then running engine frames. The save status outlives
 * any one notice, so the fixture resets it along with the engine around each test.
 */
#include "table/save_failure_notice.h"

#include <gtest/gtest.h>

#include "engine/testing_data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/player_prefs.h"
#include "platform/save_status.h"
#include "platform/testing_file_size_limit.h"
#include "platform/ui/text.h"

namespace table {
namespace {

class SaveFailureNoticeTest : public ::testing::Test {
protected:
    // A failure already told in an earlier test would keep the next notice silent, hence both
    // resets.
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::SaveStatus::Reset();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::SaveStatus::Reset();
    }
    static SaveFailureNotice* Make() {
        platform::GameObject* canvas = platform::GameObject::Create("Canvas", nullptr, true);
        SaveFailureNotice* notice = SaveFailureNotice::Create(canvas);
        // The frame lets Start run, which subscribes to failures and shows one that is already
        // pending.
        platform::Engine::Instance().RunFrame();
        return notice;
    }
    // Looks at the strip's own flag, since Show and HideLater switch the strip and leave the
    // notice's object active.
    static bool Showing(SaveFailureNotice* notice) {
        platform::GameObject* strip = notice->strip.Get();
        return strip != nullptr && strip->activeSelf();
    }
    // A save that fails as on a full disk.
    static bool FailASave() {
        platform::PlayerPrefs::SetInt("counted", platform::PlayerPrefs::GetInt("counted") + 1);
        // The limit lasts until the function returns, so only this save is affected.
        platform::ScopedFileSizeLimit full(0);
        return platform::PlayerPrefs::SaveWith("save.json", "{\"data\":{}}");
    }

    engine::TestingDataFolder folder_;
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsToldOnceASessionAndTheStripGoesAway) {
    SaveFailureNotice* notice = Make();
    EXPECT_FALSE(Showing(notice));
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(FailASave());
    EXPECT_TRUE(Showing(notice));
    // 420 frames, seven seconds at sixty a second, one more than kShowSeconds.
    for (int frame = 0; frame < 60 * 7; ++frame)
        platform::Engine::Instance().RunFrame();
    EXPECT_FALSE(Showing(notice)) << "gone by itself";

    // Later failures, and a table built again (a reload), tell nothing more.
    EXPECT_FALSE(FailASave());
    EXPECT_FALSE(Showing(notice));
    platform::Object::DestroyImmediate(notice->gameObject());
    EXPECT_FALSE(Showing(Make()));
    EXPECT_EQ(capture.CountContaining("Progress is not being saved"), 1);
}

TEST_F(SaveFailureNoticeTest, AFailureBeforeTheTableExistedIsToldWhenItStarts) {
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(FailASave());
    // Nobody was subscribed when the save failed, so this passes only through the pending check in
    // Start.
    EXPECT_TRUE(Showing(Make()));
}

// The window says why progress is not kept: a lock that cannot be had, or a file that may not
// be read, is told as such, at start, before any save has failed.
TEST_F(SaveFailureNoticeTest, TheStripSaysWhatKeepsProgressFromBeingKept) {
    using Cause = platform::SaveStatus::Cause;
    for (const Cause cause : {Cause::kNotAlone, Cause::kUnreadable}) {
        // Only the first cause is told, and only once, so each pass needs a fresh status.
        platform::SaveStatus::Reset();
        platform::ScopedLogCapture capture;
        platform::SaveStatus::ReportProblem("the reason", cause);
        SaveFailureNotice* notice = Make();
        ASSERT_TRUE(Showing(notice));
        EXPECT_EQ(notice->label->text(), SaveFailureNotice::TextFor(cause));
        // Rules out the default text; the std::string makes this compare contents, not pointers.
        EXPECT_NE(SaveFailureNotice::TextFor(cause), std::string(SaveFailureNotice::kText));
        EXPECT_EQ(capture.CountText("Progress is not being saved: the reason"), 1);
        platform::Object::DestroyImmediate(notice->gameObject());
    }
}

}  // namespace
}  // namespace table
