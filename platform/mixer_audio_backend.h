#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform {

// Plays through the audio device with SDL2_mixer. Every voice is a mixer channel, so music and
// effects mix freely and a muted loop keeps its position.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (logged) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    Voice Play(const AudioClipPtr& clip, bool loop, float volume, bool mute) override;
    void Stop(Voice voice) override;
    void SetMute(Voice voice, bool mute) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    MixerAudioBackend() = default;
    struct Loaded {
        AudioClipPtr clip;  // keeps the samples alive as long as the chunk
        Mix_Chunk* chunk = nullptr;
    };
    struct VoiceState {
        int channel = -1;
        float volume = 1.0f;
        bool mute = false;
    };
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    // The channel of a voice that still owns it, or -1.
    int ChannelOf(Voice voice) const;
    void Apply(const VoiceState& state);

    std::map<const AudioClip*, Loaded> chunks_;
    std::map<Voice, VoiceState> voices_;
    std::vector<Voice> channelOwner_;
    Voice next_ = 1;
};

}  // namespace platform
