/*
 * Checks sound and haptics through recordings: the headless backend notes each play it is asked
 * for, and the tests read those notes back. Time moves only through Frames, so the end of a clip
 * or a delay is reached by running a known number of 1/60 s frames. Engine and backend are
 * process-wide, so both are reset before and after each test.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/haptics.h"
#include "platform/time.h"

namespace platform {
namespace {

AudioClipPtr Clip(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The length follows from the clip's own rate: 0.5 s at 22050 Hz gives 11025 equal samples.
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 1000);
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Audio::SetBackend(nullptr);
        Haptics::Clear();
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Audio::SetBackend(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame();
    }
};

TEST_F(AudioTest, WavHeaderDescribesMono16BitPcm) {
    auto clip = Clip("x", 0.5);
    const std::string wav = clip->ToWav();
    // For 11025 samples this is 44 + 22050 = 22094 bytes. A mismatch ends the test here, before
    // the reads at fixed offsets.
    ASSERT_EQ(wav.size(), 44 + clip->samples.size() * 2);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav[22], 1);  // channels
    // The rate is stored low byte first: 0x22 and 0x56 make 0x5622, which is 22050.
    EXPECT_EQ(static_cast<unsigned char>(wav[24]) | (static_cast<unsigned char>(wav[25]) << 8),
              22050);
    EXPECT_EQ(wav[34], 16);  // bits
    EXPECT_EQ(wav.substr(36, 4), "data");
}

TEST_F(AudioTest, HeadlessRecordsPlaysAndEndsOneShotsAfterTheirLength) {
    HeadlessAudioBackend* headless = Audio::Headless();
    ASSERT_NE(headless, nullptr);
    GameObject* object = GameObject::Create("sound");
    auto* shot = object->AddComponent<AudioSource>();
    shot->clip = Clip("PlayCard", 0.2);
    shot->volume = 0.5f;
    auto* music = object->AddComponent<AudioSource>();
    music->clip = Clip("Jazz", 0.1);
    music->loop = true;
    music->SetMute(true);
    shot->Play();
    music->Play();
    ASSERT_EQ(headless->Played().size(), 2u);
    EXPECT_EQ(headless->Played()[0].clip, "PlayCard");
    EXPECT_FLOAT_EQ(headless->Played()[0].volume, 0.5f);
    EXPECT_FALSE(headless->Played()[0].loop);
    EXPECT_TRUE(headless->Played()[1].loop);
    EXPECT_TRUE(headless->Played()[1].mute);
    Frames(11);  // 0.183 s
    EXPECT_TRUE(shot->isPlaying());
    // 13 frames make 0.217 s, past the 0.2 s one-shot and more than twice the 0.1 s loop.
    Frames(2);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(music->isPlaying()) << "a loop plays until stopped";
    Object::DestroyImmediate(object);
    EXPECT_EQ(headless->LiveVoiceCount(), 0u) << "destroying a source stops its sound";
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingWhileItWaits) {
    HeadlessAudioBackend* headless = Audio::Headless();
    auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = Clip("Trick", 0.1);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // 20 frames are 0.333 s, short of the 0.5 s delay; 15 more reach 0.583 s.
    Frames(20);
    EXPECT_EQ(headless->PlayCount(), 0);
    Frames(15);
    EXPECT_EQ(headless->PlayCount(), 1);
}

TEST_F(AudioTest, HapticsRecordEachImpact) {
    Haptics::PlayPreset(HapticPatterns::LightImpact);
    // None must leave no record, so Success lands at index 1.
    Haptics::PlayPreset(HapticPatterns::None);
    Haptics::PlayPreset(HapticPatterns::Success);
    ASSERT_EQ(Haptics::Played().size(), 2u);
    EXPECT_EQ(Haptics::Played()[0].pattern, HapticPatterns::LightImpact);
    EXPECT_STREQ(HapticPatternName(Haptics::Played()[1].pattern), "Success");
}

}  // namespace
}  // namespace platform
