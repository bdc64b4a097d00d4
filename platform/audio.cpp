/*
 * Holds the single current audio backend and implements the silent one. A headless Play stores a
 * record and a voice whose end time comes from the unscaled clock, and IsPlaying later compares
 * the clock with it. Replacing the backend destroys the old one, so voice numbers obtained before
 * must not be used with the new one.
 */
#include "platform/audio.h"

#include <utility>

#include "platform/mixer_audio_backend.h"
#include "platform/time.h"

namespace platform {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend::Voice HeadlessAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume,
                                               bool mute) {
    if (!clip) return 0;
    const double now = Time::UnscaledNow();
    played_.push_back({clip->name, volume, loop, mute, now});
    // The 4097th play pushes out the oldest record, while playCount_ keeps the full total.
    if (played_.size() > kMaxRecords) played_.pop_front();
    ++playCount_;
    const Voice voice = next_++;
    // A clip of 2 seconds started at 10.0 ends at 12.0. Loops get an end time too, but IsPlaying
    // ignores it.
    voices_[voice] = {clip->name, volume, loop, mute, now + clip->Duration()};
    return voice;
}

void HeadlessAudioBackend::Stop(Voice voice) {
    // Erasing an unknown or already stopped voice does nothing.
    voices_.erase(voice);
}

void HeadlessAudioBackend::SetMute(Voice voice, bool mute) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.mute = mute;
}

void HeadlessAudioBackend::SetVolume(Voice voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudioBackend::IsPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || Time::UnscaledNow() < it->second.endTime;
}

const HeadlessAudioBackend::VoiceState* HeadlessAudioBackend::Find(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

// Voices and their numbering stay, so sounds in progress are still tracked.
void HeadlessAudioBackend::ClearRecord() {
    played_.clear();
    playCount_ = 0;
}

AudioBackend& Audio::Backend() {
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

bool Audio::UseDevice() {
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::Open();
    // Returns before the assignment, so the current backend stays in use.
    if (!device) return false;
    Current() = std::move(device);
    return true;
}

HeadlessAudioBackend* Audio::Headless() {
    return dynamic_cast<HeadlessAudioBackend*>(Current().get());
}

}  // namespace platform
