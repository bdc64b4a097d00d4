#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/audio_clip.h"

namespace platform {

// What plays sounds: the audio device in the window build, a silent recorder headless.
class AudioBackend {
public:
    // A playing sound; 0 is never a voice.
    using Voice = int;

    virtual ~AudioBackend() = default;
    // Whether `clip` can start now. A backend that plays samples makes them off the main thread
    // when first asked, and says true on a later ask once they are ready (or cannot be made,
    // which Play then logs). One that plays nothing needs nothing made.
    virtual bool Prepare(const AudioClipPtr& /*clip*/) { return true; }
    // Starts `clip` from its beginning; 0 when it cannot play (logged by the backend).
    virtual Voice Play(const AudioClipPtr& clip, bool loop, float volume, bool mute) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetMute(Voice voice, bool mute) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // A one-shot stops playing at its end; a loop plays until stopped.
    virtual bool IsPlaying(Voice voice) const = 0;
};

// Plays nothing but keeps what was asked; a one-shot "ends" after its length of real time.
class HeadlessAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool mute = false;
        double startTime = 0.0;
    };
    struct VoiceState {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool mute = false;
        double endTime = 0.0;  // one-shots only
    };

    Voice Play(const AudioClipPtr& clip, bool loop, float volume, bool mute) override;
    void Stop(Voice voice) override;
    void SetMute(Voice voice, bool mute) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    // The latest plays, oldest first (the record keeps the last kMaxRecords).
    static constexpr std::size_t kMaxRecords = 4096;
    const std::deque<PlayRecord>& Played() const { return played_; }
    long long PlayCount() const { return playCount_; }
    // The state of a voice that has not been stopped, or null.
    const VoiceState* Find(Voice voice) const;
    // Voices not stopped (one-shots past their end included until asked about).
    std::size_t LiveVoiceCount() const { return voices_.size(); }
    void ClearRecord();

private:
    std::deque<PlayRecord> played_;
    long long playCount_ = 0;
    std::map<Voice, VoiceState> voices_;
    Voice next_ = 1;
};

// The backend in use. Headless (silent) until the program chooses the audio device.
class Audio {
public:
    static AudioBackend& Backend();
    // Null goes back to a fresh headless backend.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The window build: plays through the audio device (SDL2_mixer). Without a device it stays
    // silent (headless backend, logged) and returns false.
    static bool UseDevice();
    // The backend when it is the headless one, else null (tests read its record).
    static HeadlessAudioBackend* Headless();
};

}  // namespace platform
