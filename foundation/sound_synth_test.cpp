#include "foundation/sound_synth.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

// Every sound renders, is audible, has a length that fits its use and comes out the same every
// time (the game is deterministic, and so are its sounds).
TEST(SoundSynthTest, EveryClipRendersAudibleSaneAndDeterministic) {
    struct Kind {
        const std::vector<std::string>& names;
        double minSeconds, maxSeconds;
    };
    const Kind kinds[] = {{SoundSynth::EffectNames(), 0.03, 2.5},
                          {SoundSynth::MusicNames(), 18.0, 32.0}};
    for (const Kind& kind : kinds) {
        for (const std::string& name : kind.names) {
            SCOPED_TRACE(name);
            platform::AudioClipPtr clip = SoundSynth::Render(name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->name, name);
            EXPECT_EQ(clip->sampleRate, SoundSynth::kSampleRate);
            EXPECT_GE(clip->Duration(), kind.minSeconds);
            EXPECT_LE(clip->Duration(), kind.maxSeconds);
            EXPECT_GT(clip->Peak(), 8000) << "audible";
            EXPECT_LT(clip->Peak(), 32767) << "not clipped";
            EXPECT_EQ(SoundSynth::Render(name)->samples, clip->samples);
            // The shared clip knows the same length before anything is made, and makes the same
            // samples when asked.
            platform::AudioClipPtr shared = SoundSynth::Clip(name);
            EXPECT_TRUE(shared->samples.empty());
            EXPECT_EQ(shared->Length(), clip->samples.size());
            EXPECT_EQ(shared->render(), clip->samples);
        }
    }
    EXPECT_EQ(SoundSynth::EffectNames().size() + SoundSynth::MusicNames().size(), 20u);
}

TEST(SoundSynthTest, NoMusicIsSilenceAndUnknownNamesHaveNoClip) {
    platform::AudioClipPtr silence = SoundSynth::Render("NoMusic");
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->Peak(), 0);
    EXPECT_GT(silence->Duration(), 0.0);
    EXPECT_EQ(SoundSynth::Clip("Polka"), nullptr);
    EXPECT_EQ(SoundSynth::Render("Polka"), nullptr);
    // One shared clip per name, and asking for it makes nothing.
    const int made = SoundSynth::MadeCount();
    EXPECT_EQ(SoundSynth::Clip("PlayCard"), SoundSynth::Clip("PlayCard"));
    EXPECT_GT(SoundSynth::Clip("Relax")->Duration(), 18.0);
    EXPECT_EQ(SoundSynth::MadeCount(), made);
}

}  // namespace
}  // namespace foundation
