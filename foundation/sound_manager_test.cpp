/*
 * Drives SoundManager through its static calls and checks the outcome from three sides: the child
 * objects in the scene, the manager's two lists and the voices of the headless audio backend. The
 * fixture resets the shared engine and audio around each test; StartManager then makes a manager
 * and runs the one frame in which Start plays the first music. Tests move time on by running
 * frames, 60 to the second, so lengths and delays are checked by counting them.
 */
#include "foundation/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gameplay_settings_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/button_sound.h"
#include "foundation/sound_synth.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/button.h"

namespace foundation {
namespace {

using SE = SoundManager::SoundEvent;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::Audio::SetBackend(nullptr);
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::Audio::SetBackend(nullptr);
    }
    // Starts on Jazz, with the switches of `settings` unless `switches` are given.
    SoundManager* StartManager(
        std::function<std::optional<SoundManager::Settings>()> switches = {}) {
        // The sources are set after the component is added and before the first frame, because
        // Start reads them in that frame.
        auto* manager = platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->startMusic = [] { return std::optional<SE>(SE::Jazz); };
        // Captures the fixture, so a later change to `settings` is seen at the manager's next
        // read.
        manager->settingsSource = switches ? std::move(switches) : [this] {
            return std::optional<SoundManager::Settings>(settings);
        };
        platform::Engine::Instance().RunFrame();  // Start: the start music
        return manager;
    }
    std::vector<std::string> Children(SoundManager* manager) {
        std::vector<std::string> names;
        platform::GameObject* object = manager->gameObject();
        for (int i = 0; i < object->childCount(); ++i) {
            platform::GameObject* child = object->GetChild(i);
            // A destroyed child can still hang under its parent for a while, so it is left out.
            if (!child->IsDestroyed()) names.push_back(child->name());
        }
        return names;
    }
    long CountChildren(SoundManager* manager, const std::string& name) {
        const std::vector<std::string> names = Children(manager);
        return std::count(names.begin(), names.end(), name);
    }
    const platform::HeadlessAudioBackend::VoiceState* MusicVoice() {
        auto* backend = platform::Audio::Headless();
        // Takes the first looping voice among ids 1 to 99 as the music, which works because these
        // tests loop nothing but music.
        for (int v = 1; v < 100; ++v) {
            if (const auto* state = backend->Find(v); state && state->loop) return state;
        }
        return nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame();
    }

    // Music first, effects second: {true, false} means music on and effects off.
    SoundManager::Settings settings{true, true};
    engine::TestingDataFolder data;
};

TEST_F(SoundManagerTest, EffectsOffStartNothingWhileMusicStillStarts) {
    settings = {true, false};
    SoundManager* manager = StartManager();
    EXPECT_EQ(Children(manager), std::vector<std::string>{"sound_Jazz"});
    SoundManager::Play(SE::PlayCard);
    SoundManager::Play(SE::Piano, true, 0.0f, true);
    EXPECT_EQ(Children(manager), (std::vector<std::string>{"sound_Jazz", "sound_Piano"}));
    EXPECT_EQ(manager->loopingAudioSources().size(), 2u);
    EXPECT_EQ(SoundManager::PlayedCount(SE::PlayCard), 1) << "asked for, even if not heard";
}

TEST_F(SoundManagerTest, MusicOffAtStartPlaysMutedAndUnmutesInPlace) {
    settings = {false, true};
    StartManager();
    const auto* voice = MusicVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip, "Jazz");
    EXPECT_TRUE(voice->mute);
    SoundManager::MuteMusic(false);
    // The same state object and a single play show that unmuting does not restart the music.
    EXPECT_EQ(MusicVoice(), voice) << "the same voice goes on";
    EXPECT_FALSE(voice->mute);
    EXPECT_EQ(platform::Audio::Headless()->PlayCount(), 1);
}

TEST_F(SoundManagerTest, NoMusicStopsTheMusicEvenWithoutAnEntry) {
    SoundManager* manager = StartManager();
    // With the entry gone the lookup fails, so what follows proves that the music stops before it.
    std::erase_if(manager->soundInfos,
                  [](const SoundManager::SoundInfo& i) { return i.soundEvent == SE::NoMusic; });
    platform::ScopedLogCapture log;
    SoundManager::Play(SE::NoMusic, true, 0.0f, false);
    EXPECT_EQ(log.CountText("[SoundManager] There is no Sound Info with the given id: NoMusic"), 1);
    EXPECT_TRUE(manager->loopingAudioSources().empty());
    // Checked before a frame runs: the voice has to end within the call itself.
    EXPECT_EQ(MusicVoice(), nullptr);
    Frames(1);
    EXPECT_TRUE(Children(manager).empty());
}

TEST_F(SoundManagerTest, OverlappingOneShotsEachGoTheFrameAfterTheyEnd) {
    SoundManager* manager = StartManager();
    SoundManager::Play(SE::PlayCard);
    Frames(2);
    SoundManager::Play(SE::PlayCard);
    EXPECT_EQ(CountChildren(manager, "sound_PlayCard"), 2);
    // The built-in list follows the enum's order, so entry 0 is PlayCard.
    const double length = manager->soundInfos[0].audioClip->Duration();
    // Run until the first has ended, then one frame more.
    int frames = 0;
    // The limit of 100 frames ends the loop even if nothing is ever collected.
    while (manager->playingAudioSources().size() == 2 && frames < 100) {
        Frames(1);
        ++frames;
    }
    // Counting begins when the first play is already two frames old. A 0.3 s clip would last 18
    // frames, so about 16 would be counted; the margin of 2.5 frames covers rounding to whole
    // frames and the collecting frame.
    EXPECT_NEAR(frames / 60.0, length - 2.0 / 60.0, 2.5 / 60.0);
    Frames(1);
    EXPECT_EQ(CountChildren(manager, "sound_PlayCard"), 1);
    // The second play began two frames after the first, so these frames outlast it too.
    Frames(4);
    EXPECT_EQ(Children(manager), std::vector<std::string>{"sound_Jazz"})
        << "loops are never collected";
}

// Headless nothing is heard, so no sound is ever made: the clips know their lengths, which is
// all a silent one-shot needs to end on time.
TEST_F(SoundManagerTest, HeadlessNoSoundIsEverMade) {
    // Compared with its value at the start, so clips made earlier in the process do not matter.
    const int made = SoundSynth::MadeCount();
    SoundManager* manager = StartManager();
    SoundManager::Play(SE::Cheering);
    SoundManager::Play(SE::Relax, true, 0.0f, false);
    // 60 frames are 1 s, inside the 2.2 s of Cheering; with 120 more it is 3 s, past the end.
    Frames(60);
    EXPECT_EQ(CountChildren(manager, "sound_Cheering"), 1);
    Frames(120);
    EXPECT_EQ(CountChildren(manager, "sound_Cheering"), 0) << "ended after its 2.2 s";
    EXPECT_EQ(SoundSynth::MadeCount(), made);
    for (const SoundManager::SoundInfo& info : manager->soundInfos)
        EXPECT_TRUE(info.audioClip->samples.empty()) << SoundManager::EventName(info.soundEvent);
}

TEST_F(SoundManagerTest, DelayedPlayWaitsAndAnEventWithoutEntryIsLogged) {
    SoundManager* manager = StartManager();
    auto* backend = platform::Audio::Headless();
    const long long before = backend->PlayCount();
    SoundManager::Play(SE::YouWin, false, 0.5f, false);
    // The delay of 0.5 s is 30 frames: 20 fall short of it, and 12 more make 32.
    Frames(20);
    EXPECT_EQ(backend->PlayCount(), before);
    EXPECT_EQ(manager->playingAudioSources().size(), 1u) << "a waiting source is not collected";
    Frames(12);
    EXPECT_EQ(backend->PlayCount(), before + 1);
    EXPECT_EQ(backend->Played().back().clip, "YouWin");

    std::erase_if(manager->soundInfos,
                  [](const SoundManager::SoundInfo& i) { return i.soundEvent == SE::Trick; });
    platform::ScopedLogCapture log;
    SoundManager::Play(SE::Trick);
    EXPECT_EQ(log.CountText("[SoundManager] There is no Sound Info with the given id: Trick"), 1);
}

TEST_F(SoundManagerTest, ReadsTheLiveGameplaySettingsAtEveryUse) {
    auto* gameplay =
        platform::GameObject::Create("Settings")->AddComponent<engine::GameplaySettingsManager>();
    SoundManager* manager = StartManager(&engine::GameplaySettingsManager::SoundSwitches);
    // A reference to the live record, so each change below reaches the next Play with no call to
    // the manager.
    auto& sound = *gameplay->GetSettings().soundSettings;
    sound.isSoundEffectsOn = false;
    SoundManager::Play(SE::PlayCard);
    EXPECT_TRUE(manager->playingAudioSources().empty());
    sound.isSoundEffectsOn = true;
    SoundManager::Play(SE::PlayCard);
    EXPECT_EQ(manager->playingAudioSources().size(), 1u);
}

TEST_F(SoundManagerTest, MusicChangeStopsTheOldLoopAndStartsTheItemsMusic) {
    settings = {false, true};
    SoundManager* manager = StartManager();
    manager->musicOfItem = [](int id) {
        return id == 3 ? std::optional<SE>(SE::Relax) : std::nullopt;
    };
    SoundManager::OnMusicChanged(3);
    ASSERT_EQ(manager->loopingAudioSources().size(), 1u);
    EXPECT_EQ(manager->loopingAudioSources()[0].soundInfo.soundEvent, SE::Relax);
    EXPECT_TRUE(MusicVoice()->mute);
}

TEST_F(SoundManagerTest, ButtonSoundPlaysItsEventOnClick) {
    SoundManager* manager = StartManager();
    platform::GameObject* object = platform::GameObject::Create("Button", nullptr, true);
    auto* button = object->AddComponent<platform::Button>();
    object->AddComponent<ButtonSound>()->soundEvent = SE::BidMessage;
    // The counts are static, so they may hold plays from before this test.
    SoundManager::ClearPlayed();
    button->onClick().Invoke();
    EXPECT_EQ(SoundManager::PlayedCount(SE::BidMessage), 1);
    EXPECT_EQ(CountChildren(manager, "sound_BidMessage"), 1);
}

}  // namespace
}  // namespace foundation
