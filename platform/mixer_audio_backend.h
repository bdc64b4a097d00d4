#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/background_worker.h"

struct Mix_Chunk;

namespace platform {

// Plays through the audio device with SDL2_mixer. Every voice is a mixer channel, so music and
// effects mix freely and a muted loop keeps its position. A clip's samples are made and turned
// into the device's format on a worker thread the first time it is prepared, so no frame waits
// for a sound.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (logged) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    bool Prepare(const AudioClipPtr& clip) override;
    // A clip not prepared yet is skipped (and made ready for the next time).
    Voice Play(const AudioClipPtr& clip, bool loop, float volume, bool mute) override;
    void Stop(Voice voice) override;
    void SetMute(Voice voice, bool mute) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct DeviceFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };
    // A clip's sound in the device's format, as the worker hands it back.
    struct Made {
        AudioClipPtr clip;
        std::vector<std::uint8_t> pcm;
        std::string error;  // why it could not be made; empty when it was
    };
    struct Inbox {
        std::mutex mutex;
        std::vector<Made> made;
    };
    struct Loaded {
        AudioClipPtr clip;              // keeps the clip (and its address) alive with the chunk
        std::vector<std::uint8_t> pcm;  // the chunk plays from here
        Mix_Chunk* chunk = nullptr;     // null: the clip could not be made
    };
    struct VoiceState {
        int channel = -1;
        float volume = 1.0f;
        bool mute = false;
    };

    explicit MixerAudioBackend(DeviceFormat device) : device_(device) {}
    // Loads what the worker has finished.
    void TakeMade();
    // The channel of a voice that still owns it, or -1.
    int ChannelOf(Voice voice) const;
    void Apply(const VoiceState& state);

    DeviceFormat device_;
    std::map<const AudioClip*, Loaded> chunks_;
    std::map<const AudioClip*, AudioClipPtr> making_;  // handed to the worker, not back yet
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::map<Voice, VoiceState> voices_;
    std::vector<Voice> channelOwner_;
    Voice next_ = 1;
    // Its jobs hold their clip and the inbox, nothing of the backend's own.
    BackgroundWorker worker_;
};

}  // namespace platform
