/*
 * Checks the timing table from three sides: the shipped file, damaged text and lookups with the
 * slow option. A log capture runs in each test because fallbacks are silent in the result; the
 * error count is what tells a real entry from a replaced one.
 */
#include "engine/animation_timings.h"

#include <gtest/gtest.h>

#include "engine/gameplay_settings.h"
#include "platform/log.h"

namespace engine {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

TEST(AnimationTimings, ShippedTableHasEveryTimingWithSlowerSlowValues) {
    ScopedLogCapture log;
    const auto table = LoadAnimationTimings();
    // Needed because fallback values would also pass the ratio checks below.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_EQ(static_cast<int>(table.size()), kGameplayAnimationTypeCount);
    for (const auto& [type, v] : table) {
        const auto name = GameplayAnimationTypeName(type);
        EXPECT_GT(v.duration, 0.0f) << name;
        if (type == GameplayAnimationTypes::Cheering ||
            type == GameplayAnimationTypes::SpadesBroken) {
            // Playback speeds: slow plays at about half the speed.
            EXPECT_NEAR(v.slowDuration, v.duration / 2, v.duration * 0.2f) << name;
        } else {
            // The slow duration may be 1.6 to 2.4 times the normal one; for 0.3 s that is 0.48 to
            // 0.72 s.
            EXPECT_NEAR(v.slowDuration, v.duration * 2, v.duration * 0.4f) << name;
        }
    }
}

TEST(AnimationTimings, MissingOrBrokenEntriesFallBackWithAnError) {
    ScopedLogCapture log;
    const auto table = ParseAnimationTimings(R"({
        "PlayCard": {"duration": 0.4, "slowDuration": 0.8, "ease": "InBack"},
        "FlipCards": {"duration": "fast", "slowDuration": 0.8, "ease": "OutQuad"},
        "ShowCards": {"duration": 0.2, "slowDuration": 0.4, "ease": "Wobbly"},
        "Bogus": {"duration": 1, "slowDuration": 2, "ease": "Linear"}
    })");
    ASSERT_EQ(static_cast<int>(table.size()), kGameplayAnimationTypeCount);
    const auto& play = table.at(GameplayAnimationTypes::PlayCard);
    EXPECT_FLOAT_EQ(play.duration, 0.4f);
    EXPECT_EQ(play.ease, platform::Ease::InBack);
    const auto fallback = FallbackTiming(GameplayAnimationTypes::FlipCards);
    EXPECT_FLOAT_EQ(table.at(GameplayAnimationTypes::FlipCards).duration, fallback.duration);
    // Only the ease of ShowCards is bad, yet its valid 0.2 is dropped too: a broken entry is
    // replaced whole. Neither type is a speed, so both share the 0.3 fallback.
    EXPECT_FLOAT_EQ(table.at(GameplayAnimationTypes::ShowCards).duration, fallback.duration);
    EXPECT_FLOAT_EQ(table.at(GameplayAnimationTypes::Cheering).duration, 1.0f);
    // 16 missing + 2 broken.
    EXPECT_EQ(log.Count(LogLevel::Error), 18);
    // Bogus is logged as a warning, so it is not among the 18 errors.
    EXPECT_EQ(log.CountContaining("FlipCards"), 1);
    EXPECT_EQ(log.CountContaining("Bogus"), 1);
}

TEST(AnimationTimings, UnreadableTableGivesFallbacks) {
    ScopedLogCapture log;
    const auto table = ParseAnimationTimings("{\"PlayCard\": ");
    EXPECT_EQ(static_cast<int>(table.size()), kGameplayAnimationTypeCount);
    // Text that cannot be parsed logs one error for the whole table, not one for each timing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(AnimationTimings, SlowOptionPicksTheDurationAndKeepsTheEase) {
    ScopedLogCapture log;
    AnimationTimingsDict table;
    // The last member, CurrentDuration, starts at 0 so that the check further down can show the
    // lookups changed only their copies.
    table[GameplayAnimationTypes::DealDeckCard] = {0.3f, 0.7f, platform::Ease::OutBack, 0.0f};
    AnimationSettings anim;
    auto v = anim.GetTimings(table, GameplayAnimationTypes::DealDeckCard);
    EXPECT_FLOAT_EQ(v.CurrentDuration, 0.3f);
    anim.EnableSlowCardAnimation(true);
    v = anim.GetTimings(table, GameplayAnimationTypes::DealDeckCard);
    EXPECT_FLOAT_EQ(v.CurrentDuration, 0.7f);
    EXPECT_EQ(v.ease, platform::Ease::OutBack);
    EXPECT_FLOAT_EQ(table.at(GameplayAnimationTypes::DealDeckCard).CurrentDuration, 0.0f);
    // A timing the table lacks still answers.
    v = anim.GetTimings(table, GameplayAnimationTypes::PlayCard);
    // The slow option is still on, so the fallback answers with its slow value, 0.6. This lookup
    // is the only one that logs an error.
    EXPECT_FLOAT_EQ(v.CurrentDuration,
                    FallbackTiming(GameplayAnimationTypes::PlayCard).slowDuration);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
