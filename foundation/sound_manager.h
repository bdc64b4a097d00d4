#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/weak_ref.h"

namespace foundation {

// Plays every sound of the table and the menus. Each play gets a temporary
// child object "sound_<event>" with an audio source; finished one-shots are
// collected every frame. Effects are not started while effects are switched
// off; music always starts and is only muted while music is switched off. The
// switches are read through settingsSource at every use. Callers use
// the static operations, which go to the live manager (created on demand); the
// scene that builds the table hands the live manager its sources.
class SoundManager : public Singleton<SoundManager>, public ILocalSingleton {
public:
    enum class SoundEvent : std::int32_t {
        PlayCard = 0,
        DealCards = 1,
        MoveCardToPeal = 2,
        SpadesBroken = 3,
        RoundEnded = 4,
        YouWin = 5,
        YouLose = 6,
        MoveCardUp = 7,
        MoveCardDown = 8,
        BidMessage = 9,
        ShowCards = 10,
        ButtonClick = 11,
        NoMusic = 12,
        Jazz = 13,
        Piano = 14,
        Relax = 15,
        Trick = 16,
        HigherSpadesPlayed = 17,
        HideBidBubble = 18,
        PrepareGame = 19,
        Cheering = 20,
    };
    static constexpr int kSoundEventCount = 21;

    enum class SoundType { SoundEffect = 0, Music = 1 };

    struct SoundInfo {
        SoundEvent soundEvent = SoundEvent::PlayCard;
        platform::AudioClipPtr audioClip;
        SoundType type = SoundType::SoundEffect;
        float clipVolume = 1.0f;
    };

    struct PlayingSound {
        SoundInfo soundInfo;
        platform::WeakRef<platform::AudioSource> audioSource;
    };

    // The sound options (the record inside "app_settings").
    struct Settings {
        bool isMusicOn = false;
        bool isSoundEffectsOn = false;
    };

    // "PlayCard" and so on.
    static std::string EventName(SoundEvent se);
    // The event named `name`, or none.
    static std::optional<SoundEvent> FromName(std::string_view name);

    // Scene data: the sound entries; the first entry of an event is used. Filled
    // with the built-in list when the manager becomes the instance with none.
    std::vector<SoundInfo> soundInfos;
    // The built-in list: every event with its generated clip.
    static std::vector<SoundInfo> DefaultSoundInfos();

    // Where the start music and a music item's sound come from (the
    // customization's music collection). Unset: the start music is Piano and
    // items are not known.
    std::function<std::optional<SoundEvent>()> startMusic;
    std::function<std::optional<SoundEvent>(int id)> musicOfItem;
    // Where the switches come from (the gameplay settings, whose record they
    // are). Unset: no settings, so effects do not play and music starts muted.
    std::function<std::optional<Settings>()> settingsSource;

    // A one-shot play: no loop, no delay, not muted.
    static void Play(SoundEvent se);
    static void Play(SoundEvent se, bool loop, float playDelay, bool mute);
    // Mutes or unmutes every playing music source.
    static void MuteMusic(bool value);
    // Stops all music and loops the music of the music item `id`.
    static void OnMusicChanged(int id);

    // Plays asked for since the last ClearPlayed (tests).
    static int PlayedCount(SoundEvent se);
    static void ClearPlayed();

    // The sound switches now, or none when there are no settings.
    std::optional<Settings> LiveSettings() const;

    const std::vector<PlayingSound>& playingAudioSources() const { return playingAudioSources_; }
    const std::vector<PlayingSound>& loopingAudioSources() const { return loopingAudioSources_; }

    void Start() override;
    void Update() override;

protected:
    void OnBecameInstance() override;

private:
    void PlaySound(SoundEvent se, bool loop, float playDelay, bool mute);
    void StopMusic();
    void MuteMusicSources(bool value);
    const SoundInfo* FindInfo(SoundEvent se);

    std::vector<PlayingSound> playingAudioSources_;
    std::vector<PlayingSound> loopingAudioSources_;

    static std::array<int, kSoundEventCount>& Counts();
};

}  // namespace foundation
