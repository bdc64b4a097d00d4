/*
 * Pins down the stored JSON form of the options and the rules by which remote values enter them.
 * The JSON tests go through ReadGameplaySettings, which repairs what it can and gives no result
 * only when the root is not an object. The fixture tests fill the remote cache and then read a
 * live SpadesSettings. Order matters there: CopyForGame marks the remote settings as fetched, and
 * from then on the live values win.
 */
#include "engine/gameplay_settings.h"

#include <gtest/gtest.h>

#include "engine/testing_data_folder.h"
#include "engine/testing_remote_values.h"

namespace engine {
namespace {

using OJ = nlohmann::ordered_json;

// The comparison is on the whole text, so it fixes the order of the members as well as their
// names; ordered_json keeps insertion order. Renaming or moving a member changes the stored form.
TEST(GameplaySettingsJson, StoredFormUsesFieldNames) {
    const OJ j = GameplaySettings::SceneDefaults();
    EXPECT_EQ(j.dump(),
              R"({"GameSettings":{"matchScore":500,"blindNil":false,"confirmCardSelection":false,)"
              R"("difficultyLevel":2,"sandbagPenalty":false,"playedCards":true,"bidHint":true,)"
              R"("playHint":true},"SoundSettings":{"isMusicOn":true,"isSoundEffectsOn":true},)"
              R"("AnimationSettings":{"slowCardAnimation":false},)"
              R"("HapticSettings":{"isVibrationOn":true}})");
}

TEST(GameplaySettingsJson, ReadFillsNewSubRecordsAndMendsTheMatchScore) {
    std::string error;
    // Each sub-record is present but incomplete, and HapticSettings is left out, so the read must
    // fill gaps at both levels.
    auto s = ReadGameplaySettings(OJ::parse(R"({"GameSettings":{"matchScore":750,"blindNil":true},
                      "SoundSettings":{"isSoundEffectsOn":true},
                      "AnimationSettings":{"slowCardAnimation":true}})"),
                                  error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->gameSettings->matchScore, 750);
    EXPECT_TRUE(s->gameSettings->blindNil);
    // Missing members keep a new record's values, not the scene's.
    EXPECT_FALSE(s->gameSettings->playHint);
    // Easy comes from a new record; the same goes for the music switch below, which is off here
    // although the scene's record has it on.
    EXPECT_EQ(s->gameSettings->difficultyLevel, DifficultyLevel::Easy);
    EXPECT_FALSE(s->soundSettings->isMusicOn);
    EXPECT_TRUE(s->animSettings->slowCardAnimation);

    // Numbers of the right type but outside 250, 500 and 750, among them a negative one and one
    // just below an allowed value.
    for (int stored : {0, 100, 499, 1000, -250}) {
        s = ReadGameplaySettings(OJ{{"GameSettings", {{"matchScore", stored}}}}, error);
        ASSERT_TRUE(s) << error;
        EXPECT_EQ(s->gameSettings->matchScore, 500) << stored;
    }
    // A root that is not an object leaves nothing to repair, so this is the one input here that
    // yields no settings.
    EXPECT_FALSE(ReadGameplaySettings(OJ::parse("[]"), error));
}

// The later cases mix good and bad members. Text "750" and the number 1 for a bool are refused, so
// the score becomes 500 and playHint stays false, while blindNil beside them is still read. 1e30
// does not fit an int and ends as 500, but 250.0 is whole and counts as 250. Of two playHint
// entries the second one counts. An oversized difficultyLevel does not harm the score next to it.
TEST(GameplaySettingsJson, ABadMemberOrSubRecordCostsOnlyItself) {
    struct Case {
        const char* stored;
        int matchScore;
        bool blindNil, playHint, music, slow;
    };
    // A sub-record that is missing, null or not an object is the table's initial one (match
    // score 500, hints and music on); a bad member keeps a new record's value.
    const Case cases[] = {
        {R"({"SoundSettings":{"isMusicOn":false},"AnimationSettings":{"slowCardAnimation":true}})",
         500, false, true, false, true},
        {R"({"GameSettings":null,"SoundSettings":null})", 500, false, true, true, false},
        {R"({"GameSettings":[],"SoundSettings":7})", 500, false, true, true, false},
        {R"({"GameSettings":{"matchScore":"750","blindNil":true,"playHint":1},
             "SoundSettings":{"isMusicOn":"yes"},"AnimationSettings":{"slowCardAnimation":true}})",
         500, true, false, false, true},
        {R"({"GameSettings":{"matchScore":1e30,"blindNil":true,"playHint":true,"playHint":false}})",
         500, true, false, true, false},
        {R"({"GameSettings":{"matchScore":250.0,"difficultyLevel":99999999999}})", 250, false,
         false, true, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto s = ReadGameplaySettings(OJ::parse(c.stored), error);
        // Even the worst of these records must give a result; the stored text is printed to tell
        // which case failed.
        ASSERT_TRUE(s) << c.stored << error;
        EXPECT_EQ(s->gameSettings->matchScore, c.matchScore) << c.stored;
        EXPECT_EQ(s->gameSettings->blindNil, c.blindNil) << c.stored;
        EXPECT_EQ(s->gameSettings->playHint, c.playHint) << c.stored;
        EXPECT_EQ(s->soundSettings->isMusicOn, c.music) << c.stored;
        EXPECT_EQ(s->animSettings->slowCardAnimation, c.slow) << c.stored;
    }
}

// Surrounding blanks and a sign are accepted. Text that is not wholly an integer gives 0 and not
// its leading digits, so "5x" is not 5, and a number too large for int gives 0 as well.
TEST(SpadesSettingsOptions, ParseInvariantInt) {
    EXPECT_EQ(ParseInvariantInt(" 750 "), 750);
    EXPECT_EQ(ParseInvariantInt("+250"), 250);
    EXPECT_EQ(ParseInvariantInt("-3"), -3);
    EXPECT_EQ(ParseInvariantInt("5x"), 0);
    EXPECT_EQ(ParseInvariantInt(""), 0);
    EXPECT_EQ(ParseInvariantInt("1.5"), 0);
    EXPECT_EQ(ParseInvariantInt("99999999999"), 0);
}

// Remote values as the last run's fetch left them in the remote store's cache.
class SpadesSettingsRemote : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper; it marks the test as failed, but the calling test
    // goes on.
    static void SetRemote(const std::map<std::string, std::string>& values) {
        ASSERT_TRUE(SetCachedRemoteValues(values));
    }
    TestingDataFolder folder_;
};

// live starts with values that differ from the remote ones, so each check shows which side
// supplied the value. Difficulty and play hint have no remote entry here and must come through
// from live.
TEST_F(SpadesSettingsRemote, RemoteDefaultsApplyUntilTheFirstGameStarts) {
    SetRemote({{"match_score", "250"}, {"card_confirmation", "1"}, {"sandbag_penalty", "1"}});
    SpadesSettings live;
    live.matchScore = 500;
    live.difficultyLevel = DifficultyLevel::Hard;
    live.playHint = true;
    EXPECT_EQ(live.MatchScore(), 250);
    EXPECT_EQ(live.matchScore, 250);  // reading stores the remote value

    // The copy takes confirmation and sandbag penalty from the remote "1" values, and the call
    // ends the time in which remote values apply.
    const SpadesSettings copy = SpadesSettings::CopyForGame(live);
    EXPECT_EQ(copy.matchScore, 250);
    EXPECT_TRUE(copy.confirmCardSelection);
    EXPECT_TRUE(copy.sandbagPenalty);
    EXPECT_EQ(copy.difficultyLevel, DifficultyLevel::Hard);
    EXPECT_TRUE(copy.playHint);
    EXPECT_TRUE(SpadesSettings::IsFetchedRemoteSettings());

    // After the first game start the remote value no longer counts.
    SetRemote({{"match_score", "750"}});
    EXPECT_EQ(live.MatchScore(), 250);
    // 500 is neither the earlier remote 250 nor the new 750, so the copy can have it only from the
    // player's own choice.
    live.SetMatchScore(500);
    EXPECT_EQ(SpadesSettings::CopyForGame(live).matchScore, 500);
}

TEST_F(SpadesSettingsRemote, BadRemoteMatchScoreBecomes500) {
    SetRemote({{"match_score", "abc"}});
    SpadesSettings live;
    EXPECT_EQ(live.MatchScore(), 500);
    // Unlike "abc" this parses as a number, but it is not an allowed score.
    SetRemote({{"match_score", "300"}});
    EXPECT_EQ(live.MatchScore(), 500);
    // No remote value: the built-in defaults.
    ClearCachedRemoteValues();
    EXPECT_EQ(live.MatchScore(), 500);
    EXPECT_FALSE(live.ConfirmCardSelection());
    EXPECT_FALSE(live.SandbagPenalty());
}

TEST_F(SpadesSettingsRemote, FanFormationDefaultsToTheFan) {
    EXPECT_TRUE(SpadesSettings::IsFanFormation());
    SpadesSettings::SetIsFanFormation(false);
    EXPECT_FALSE(SpadesSettings::IsFanFormation());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("IsFanFormation", -1), 0);
}

}  // namespace
}  // namespace engine
