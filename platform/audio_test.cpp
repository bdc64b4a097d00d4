/*
 * Checks sound playback and haptics without a real device. AudioSource components are driven
 * through engine frames, and the headless backend's record of plays and live voices is compared
 * with what was asked. One test calls the mixer backend directly and polls it, because its clips
 * are made on another thread. The fixture resets the shared engine, backend and haptics state
 * before each test.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/mixer_audio_backend.h"
#include "platform/time.h"

namespace platform {
namespace {

// The clip's length is given by its sample count: seconds times the clip's own sampleRate, with a
// fraction cut off. The samples are constant, as the tests look at timing and settings, not at the
// sound.
AudioClipPtr Clip(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 1000);
    return clip;
}

// SetUp and TearDown both reset the engine before the backend: the reset destroys leftover
// sources, which stops their sounds, so the backend playing them must still be there.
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

// A backend that makes clips ready only when the test says so, as the device's does off the
// main thread.
class SlowBackend : public HeadlessAudioBackend {
public:
    bool ready = false;
    bool Prepare(const AudioClipPtr&) override { return ready; }
};

TEST_F(AudioTest, AClipStillBeingMadeStartsOnceReadyWithTheSettingsOfThen) {
    auto owned = std::make_unique<SlowBackend>();
    // Audio takes ownership, so this plain pointer is good only until TearDown sets another
    // backend.
    SlowBackend* backend = owned.get();
    Audio::SetBackend(std::move(owned));
    GameObject* object = GameObject::Create("sound");
    auto* music = object->AddComponent<AudioSource>();
    music->clip = Clip("Jazz", 1.0);
    music->loop = true;
    auto* dropped = object->AddComponent<AudioSource>();
    dropped->clip = Clip("PlayCard", 0.1);
    music->Play();
    dropped->Play();
    Frames(3);
    EXPECT_TRUE(music->isPlaying()) << "waiting for its clip counts as playing";
    EXPECT_EQ(backend->PlayCount(), 0);
    // Muted after Play but before the clip is ready: the record below shows it only if the source
    // reads its settings when it really starts.
    music->SetMute(true);
    dropped->Stop();
    backend->ready = true;
    Frames(1);
    ASSERT_EQ(backend->Played().size(), 1u) << "a sound stopped while it waited never starts";
    EXPECT_EQ(backend->Played()[0].clip, "Jazz");
    EXPECT_TRUE(backend->Played()[0].mute);
    EXPECT_TRUE(backend->Played()[0].loop);
}

// The device's backend, on SDL's silent driver: a clip is made once, on another thread, and
// plays from the frame it is ready; one that cannot be made is logged and skipped.
TEST_F(AudioTest, TheDeviceMakesClipsOffTheMainThread) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::Open();
    ASSERT_NE(device, nullptr);
    struct Made {
        std::atomic<int> count{0};
        std::atomic<bool> onMainThread{false};
        // Held until the test has seen the clip not ready, so the worker cannot win that race.
        std::atomic<bool> release{false};
    };
    // Shared with the render callback, which may still be running when a failed ASSERT leaves the
    // test early; a plain local would be gone by then.
    auto made = std::make_shared<Made>();
    const std::thread::id main = std::this_thread::get_id();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Tune";
    clip->length = 22050;
    clip->render = [made, main] {
        ++made->count;
        if (std::this_thread::get_id() == main) made->onMainThread = true;
        // Gives up after 5000 sleeps of at least 1 ms, so a test that ends before the release does
        // not leave the worker waiting for ever.
        for (int i = 0; i < 5000 && !made->release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::vector<std::int16_t>(22050, 1000);
    };
    auto broken = std::make_shared<AudioClip>();
    broken->name = "Broken";
    broken->length = 10;
    broken->render = []() -> std::vector<std::int16_t> { throw std::runtime_error("no notes"); };

    ScopedLogCapture log;
    EXPECT_FALSE(device->Prepare(clip));
    EXPECT_FALSE(device->Prepare(broken));
    EXPECT_EQ(device->Play(clip, true, 1.0f, false), 0) << "not ready: skipped";
    made->release = true;
    // Bounded: the worker has well under a second of work.
    bool ready = false;
    for (int i = 0; i < 5000 && !ready; ++i) {
        // Ready means settled, not playable: Prepare has to return true for the broken clip too,
        // or this loop would run out. Play then gives 0 for it.
        ready = device->Prepare(clip) && device->Prepare(broken);
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ready);
    EXPECT_EQ(made->count, 1) << "asked again while it was being made, it is made once";
    EXPECT_FALSE(made->onMainThread);
    const AudioBackend::Voice voice = device->Play(clip, true, 1.0f, false);
    EXPECT_NE(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_EQ(device->Play(broken, false, 1.0f, false), 0);
    EXPECT_EQ(log.CountContaining("cannot load the sound Broken (no notes)"), 1);
    device.reset();
    EXPECT_EQ(made->count, 1);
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
    // Two more frames make 13 / 60 = 0.217 s, past the 0.2 s of the shot. The loop's 0.1 s clip
    // has by then gone round twice.
    Frames(2);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(music->isPlaying()) << "a loop plays until stopped";
    // No frame runs between this and the count, so the sound has to stop during the destruction
    // itself.
    Object::DestroyImmediate(object);
    EXPECT_EQ(headless->LiveVoiceCount(), 0u) << "destroying a source stops its sound";
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingWhileItWaits) {
    HeadlessAudioBackend* headless = Audio::Headless();
    auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->clip = Clip("Trick", 0.1);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // 20 frames are 0.333 s, short of the 0.5 s delay; 15 more make 35 / 60 = 0.583 s, past it.
    Frames(20);
    EXPECT_EQ(headless->PlayCount(), 0);
    Frames(15);
    EXPECT_EQ(headless->PlayCount(), 1);
}

TEST_F(AudioTest, HapticsRecordEachImpact) {
    Haptics::PlayPreset(HapticPatterns::LightImpact);
    // None leaves no record, so three calls make two entries and Success is at index 1.
    Haptics::PlayPreset(HapticPatterns::None);
    Haptics::PlayPreset(HapticPatterns::Success);
    ASSERT_EQ(Haptics::Played().size(), 2u);
    EXPECT_EQ(Haptics::Played()[0].pattern, HapticPatterns::LightImpact);
    EXPECT_STREQ(HapticPatternName(Haptics::Played()[1].pattern), "Success");
}

}  // namespace
}  // namespace platform
