/*
 * Plays clips on SDL_mixer channels and hands out voice numbers to control them. Play converts the
 * clip once through ChunkFor, takes the first idle channel and records the voice both in voices_
 * and in channelOwner_. The other calls go through ChannelOf, so an old voice number cannot touch
 * a channel that has passed to a newer sound. Voice 0 means no voice: failed plays return it and
 * unowned channels hold it.
 */
#include "platform/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace platform {

namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio system (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                     "); sound is off");
        // Balances the SDL_InitSubSystem above, since no backend will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int channels = Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channelOwner_.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, loaded] : chunks_)
        Mix_FreeChunk(loaded.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClipPtr& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    // The mixer converts the WAV to the device's format once, here.
    const std::string wav = clip->ToWav();
    // The stream only points into `wav`, which is enough because loading finishes before `wav`
    // goes out of scope; the 1 below makes the mixer close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        Log::Warning("Audio: cannot load the sound " + clip->name + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    // Holding the clip also keeps its address from being reused by another clip, which would then
    // find the wrong chunk under this key.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second.channel;
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) return -1;
    return channelOwner_[static_cast<std::size_t>(channel)] == voice ? channel : -1;
}

void MixerAudioBackend::Apply(const VoiceState& state) {
    const float v = state.mute ? 0.0f : std::clamp(state.volume, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90 and not 89.
    Mix_Volume(state.channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

AudioBackend::Voice MixerAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume,
                                            bool mute) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    // A free channel gets its volume before the sound starts, so nothing is heard at the
    // level of the channel's last sound.
    int channel = -1;
    for (int c = 0; c < static_cast<int>(channelOwner_.size()); ++c) {
        if (Mix_Playing(c) == 0) {
            channel = c;
            break;
        }
    }
    if (channel < 0) return 0;  // every channel busy: this sound is skipped
    const Voice voice = next_++;
    VoiceState state{channel, volume, mute};
    Apply(state);
    // A loop count of -1 repeats until stopped, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // A channel taken over ends whichever voice held it before.
    const Voice previous = channelOwner_[static_cast<std::size_t>(channel)];
    // A sound that ended by itself keeps its entry until this point or until Stop is called.
    if (previous != 0) voices_.erase(previous);
    channelOwner_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = state;
    return voice;
}

void MixerAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(voice);
}

void MixerAudioBackend::SetMute(Voice voice, bool mute) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.mute = mute;
    // Mute only sets the channel's volume to zero; the stored volume is kept, so unmuting brings
    // back the old level.
    if (ChannelOf(voice) >= 0) Apply(it->second);
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (ChannelOf(voice) >= 0) Apply(it->second);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A finished voice may still own its channel, so the mixer is asked too. The -1 must be ruled
    // out first, because Mix_Playing(-1) counts all playing channels.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
