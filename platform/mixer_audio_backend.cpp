/*
 * Plays clips on mixer channels, after a worker thread has converted each clip to the device's
 * format. Prepare posts the job, the job leaves its result in the inbox under a mutex, and a later
 * Prepare moves finished results into chunks_, where Play finds them. voices_ and channelOwner_
 * record which voice holds which channel, so a call with a voice whose channel has passed on
 * leaves the new sound alone.
 */
#include "platform/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

#include "platform/log.h"

namespace platform {

namespace {

constexpr int kChannels = 32;

// On the worker: the clip's samples (made now when it is made on request) in the device's
// format. SDL's conversion keeps no state, so it is safe off the main thread.
std::vector<std::uint8_t> ToDevice(const AudioClip& clip, int frequency, std::uint16_t format,
                                   int channels, std::string& error) {
    std::vector<std::int16_t> made;
    if (clip.render) made = clip.render();
    const std::vector<std::int16_t>& samples = clip.render ? made : clip.samples;
    if (samples.empty()) {
        error = "no samples";
        return {};
    }
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate,
                                        static_cast<SDL_AudioFormat>(format),
                                        static_cast<Uint8>(channels), frequency);
    if (built < 0) {
        error = SDL_GetError();
        return {};
    }
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must hold the largest stage. 1000 mono samples are 2000
    // bytes; for 16-bit stereo at the same rate len_mult is 2, giving room for 4000, and len_cvt
    // then tells how much is used.
    std::vector<std::uint8_t> pcm(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(pcm.data(), samples.data(), bytes);
    if (built == 0) {
        pcm.resize(bytes);
        return pcm;
    }
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return {};
    }
    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    return pcm;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio system (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                     "); sound is off");
        // Each failure from here on closes what was opened before it, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat device;
    if (Mix_QuerySpec(&device.frequency, &device.format, &device.channels) == 0) {
        Log::Warning(std::string("Audio: the audio device gives no format (") + Mix_GetError() +
                     "); sound is off");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int channels = Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(device));
    // Sized by what the mixer granted, which may differ from the request. Zero marks a channel
    // without an owner; voice numbers start at 1.
    backend->channelOwner_.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback has to stop before the chunks go, as channels read from their buffers.
    // Mix_FreeChunk leaves the samples alone, since a quick-loaded chunk does not own them;
    // clearing chunks_ releases those.
    Mix_HaltChannel(-1);
    for (auto& [clip, loaded] : chunks_) {
        if (loaded.chunk != nullptr) Mix_FreeChunk(loaded.chunk);
    }
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Prepare(const AudioClipPtr& clip) {
    if (!clip) return true;
    TakeMade();
    // An entry with a null chunk counts as prepared too, so a clip that failed is not tried again.
    if (chunks_.count(clip.get()) != 0) return true;
    if (making_.emplace(clip.get(), clip).second) {
        worker_.Post(
            [clip, inbox = inbox_, device = device_] {
                Made made{clip, {}, {}};
                // A standard exception becomes the error text, so the result still reaches the
                // inbox and the clip can leave making_.
                try {
                    made.pcm = ToDevice(*clip, device.frequency, device.format, device.channels,
                                        made.error);
                } catch (const std::exception& e) {
                    made.error = e.what();
                }
                std::lock_guard<std::mutex> lock(inbox->mutex);
                inbox->made.push_back(std::move(made));
            },
            clip->Length());
    }
    return false;
}

void MixerAudioBackend::TakeMade() {
    std::vector<Made> made;
    {
        std::lock_guard<std::mutex> lock(inbox_->mutex);
        if (inbox_->made.empty()) return;
        // Swapped out so that the loading below runs without the lock and the worker can go on
        // delivering.
        made.swap(inbox_->made);
    }
    for (Made& m : made) {
        making_.erase(m.clip.get());
        Loaded& loaded = chunks_[m.clip.get()];
        loaded.clip = m.clip;
        // Moved to its final place before the chunk is made: the chunk keeps a pointer into this
        // buffer, and map entries stay put as others are added.
        loaded.pcm = std::move(m.pcm);
        if (m.error.empty()) {
            // The chunk plays from the buffer kept beside it; nothing is copied.
            loaded.chunk =
                Mix_QuickLoad_RAW(loaded.pcm.data(), static_cast<Uint32>(loaded.pcm.size()));
            if (loaded.chunk == nullptr) m.error = Mix_GetError();
        }
        if (loaded.chunk == nullptr) {
            loaded.pcm.clear();
            Log::Warning("Audio: cannot load the sound " + m.clip->name + " (" + m.error + ")");
        }
    }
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
    // Adding 0.5 rounds to the nearest step: with the mixer's maximum of 128, a volume of 0.7
    // gives 89.6 + 0.5, cut to 90.
    Mix_Volume(state.channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

AudioBackend::Voice MixerAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume,
                                            bool mute) {
    if (!clip || !Prepare(clip)) return 0;
    // The lookup cannot throw here: Prepare returned true for a clip that is not null, so it has
    // an entry.
    Mix_Chunk* chunk = chunks_.at(clip.get()).chunk;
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
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // A channel taken over ends whichever voice held it before.
    const Voice previous = channelOwner_[static_cast<std::size_t>(channel)];
    if (previous != 0) voices_.erase(previous);
    channelOwner_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = state;
    return voice;
}

void MixerAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    // A voice that lost its channel is only forgotten; halting by its old number would cut off
    // another sound.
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
    // A muted voice still counts as playing, as muting only sets the volume to zero.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
