/*
 * Checks how the settings manager obtains, serves and saves the player's options. A test that
 * needs a stored record writes save.json first and calls Instance() afterwards, so that the
 * manager starts from what the file holds. Other tests change the live record through
 * GetSettings() and then look at what the card timings, the sound switches or the saved file make
 * of it. Engine objects and singleton flags outlast a single test, so the fixture resets them
 * around each one.
 */
#include "engine/gameplay_settings_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/card_view_settings.h"
#include "engine/testing_data_folder.h"
#include "engine/testing_remote_values.h"
#include "foundation/save_manager.h"
#include "foundation/singleton_base.h"
#include "foundation/sound_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"

namespace engine {
namespace {

class GameplaySettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { foundation::SingletonBase::ResetFlags(); }
    // folder_ is a member and is destroyed after TearDown, so the engine's objects are torn down
    // while the data folder still exists.
    void TearDown() override {
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }
    // Pastes the text unquoted as the app_settings value, so the argument must itself be one
    // complete JSON value. It has to run before the manager is first asked for.
    void WriteSave(const std::string& appSettings) {
        platform::Files::WriteAtomic(folder_.path() / "save.json",
                                     R"({"data":{"app_settings":)" + appSettings + "}}");
    }
    TestingDataFolder folder_;
};

// No save is written here, so these are the table's initial values. They differ from those of a
// newly made record, whose playHint is false.
TEST_F(GameplaySettingsManagerTest, WithoutStoredRecordTheTableDefaultsApply) {
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    ASSERT_NE(m, nullptr);
    auto& g = *m->GetSettings().gameSettings;
    EXPECT_EQ(g.matchScore, 500);
    EXPECT_FALSE(g.blindNil);
    EXPECT_EQ(g.difficultyLevel, DifficultyLevel::Hard);
    EXPECT_TRUE(g.playedCards);
    EXPECT_TRUE(g.bidHint);
    EXPECT_TRUE(g.playHint);
    EXPECT_TRUE(m->GetSettings().soundSettings->isMusicOn);
    EXPECT_TRUE(m->GetSettings().hapticSettings->isVibrationOn);
    EXPECT_FALSE(m->GetSettings().animSettings->slowCardAnimation);
}

// A reader that comes before the manager's own start still sees the stored values, and a
// match score that is not one of the three allowed becomes 500.
TEST_F(GameplaySettingsManagerTest, StoredRecordIsReadBeforeAnyoneCopiesTheOptions) {
    struct Case {
        int stored;
        int expected;
    };
    for (const Case c : {Case{750, 750}, Case{250, 250}, Case{300, 500}, Case{0, 500}}) {
        // A manager left from the previous case would still hold the earlier score, so each round
        // drops the engine's objects before writing its file.
        platform::Engine::Instance().Reset();
        WriteSave(R"({"GameSettings":{"matchScore":)" + std::to_string(c.stored) +
                  R"(,"blindNil":true},"AnimationSettings":{"slowCardAnimation":true}})");
        GameplaySettingsManager* m = GameplaySettingsManager::Instance();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetSettings().gameSettings->matchScore, c.expected) << c.stored;
        // Replacing a match score such as 300 must not cost the record its other members.
        EXPECT_TRUE(m->GetSettings().gameSettings->blindNil);
        EXPECT_TRUE(m->GetSettings().animSettings->SlowCardAnimation());
    }
}

TEST_F(GameplaySettingsManagerTest, DamagedRecordKeepsTheDefaults) {
    // This is well-formed JSON; the damage is the type of one member, text where a number belongs.
    WriteSave(R"({"GameSettings":{"matchScore":"lots"}})");
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    EXPECT_EQ(m->GetSettings().gameSettings->matchScore, 500);
}

// Preferences lost (no good copy left) must not hand the player's stored options back to the
// remote defaults at the next game start.
TEST_F(GameplaySettingsManagerTest, StoredOptionsOutliveLostPreferences) {
    WriteSave(R"({"GameSettings":{"matchScore":750,"sandbagPenalty":true}})");
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    ASSERT_NE(m, nullptr);
    // The remote values would ask for 250 and no sandbag penalty.
    ASSERT_TRUE(SetCachedRemoteValues({{"match_score", "250"}, {"sandbag_penalty", "0"}}));
    // Both sources hold an allowed match score, 750 stored and 250 remote, so the result tells
    // which one was used.
    const SpadesSettings game = SpadesSettings::CopyForGame(*m->GetSettings().gameSettings);
    EXPECT_EQ(game.matchScore, 750);
    EXPECT_TRUE(game.sandbagPenalty);
}

// The table's timings and the sound manager's switches come from the live manager, and from
// nothing of it once it is gone (the sound manager never makes one of its own).
TEST_F(GameplaySettingsManagerTest, FeedsTheTableTimingsAndTheSoundSwitchesWhileItLives) {
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    m->GetSettings().animSettings->EnableSlowCardAnimation(true);
    m->GetSettings().soundSettings->isMusicOn = true;
    m->GetSettings().soundSettings->isSoundEffectsOn = false;
    const AnimationValue slow =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::PlayCard);
    EXPECT_FLOAT_EQ(slow.CurrentDuration, slow.slowDuration);
    const auto sound = GameplaySettingsManager::SoundSwitches();
    ASSERT_TRUE(sound.has_value());
    EXPECT_TRUE(sound->isMusicOn);
    EXPECT_FALSE(sound->isSoundEffectsOn);

    // The slow option was on until here. With the manager gone, the timing has to fall back to the
    // normal duration.
    platform::Object::DestroyImmediate(m->gameObject());
    const AnimationValue after =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::PlayCard);
    EXPECT_FLOAT_EQ(after.CurrentDuration, after.duration);
    EXPECT_FALSE(GameplaySettingsManager::SoundSwitches().has_value());
    // Checked last, so it also shows that the timing and sound calls above made no new manager.
    EXPECT_EQ(GameplaySettingsManager::Existing(), nullptr);
}

TEST_F(GameplaySettingsManagerTest, TimingFollowsTheSlowOption) {
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    // Held by value, so switching the option below leaves this timing as it was.
    const AnimationValue normal = m->GetGameplayTiming(GameplayAnimationTypes::PlayCard);
    m->GetSettings().animSettings->EnableSlowCardAnimation(true);
    const AnimationValue slow = m->GetGameplayTiming(GameplayAnimationTypes::PlayCard);
    EXPECT_FLOAT_EQ(normal.CurrentDuration, normal.duration);
    EXPECT_FLOAT_EQ(slow.CurrentDuration, slow.slowDuration);
    EXPECT_EQ(normal.ease, slow.ease);
    // A missing entry still gives a usable timing.
    m->animationQuickCoefs.erase(GameplayAnimationTypes::FlipCards);
    EXPECT_GT(m->GetGameplayTiming(GameplayAnimationTypes::FlipCards).CurrentDuration, 0.0f);
}

TEST_F(GameplaySettingsManagerTest, SavedRecordRoundTripsUnderItsId) {
    GameplaySettingsManager* m = GameplaySettingsManager::Instance();
    // 250 is not the default, so finding it in the file proves that the live change was written.
    m->GetSettings().gameSettings->SetMatchScore(250);
    ASSERT_TRUE(foundation::SaveManager::Instance()->Save());
    const auto text = platform::Files::ReadText(folder_.path() / "save.json");
    ASSERT_TRUE(text);
    const auto j = nlohmann::ordered_json::parse(*text);
    EXPECT_EQ(j["data"]["app_settings"]["GameSettings"]["matchScore"], 250);
}

}  // namespace
}  // namespace engine
