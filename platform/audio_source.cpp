/*
 * Drives at most one backend voice per source, and Update has to run regularly to begin delayed
 * sounds and those whose clip is not ready yet. Play and PlayDelayed stop whatever came before, so
 * a restart never overlaps itself.
 */
#include "platform/audio_source.h"

#include "platform/time.h"

namespace platform {

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ != 0) Audio::Backend().SetMute(voice_, mute);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice_ != 0) Audio::Backend().SetVolume(voice_, value);
}

void AudioSource::Play() {
    Stop();
    Start_();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Stop();
    if (delaySeconds <= 0.0f) {
        Start_();
        return;
    }
    // The clip is made ready while the delay runs.
    if (clip) Audio::Backend().Prepare(clip);
    waiting_ = true;
    startAt_ = Time::UnscaledNow() + delaySeconds;
}

void AudioSource::Stop() {
    waiting_ = false;
    waitingForClip_ = false;
    if (voice_ != 0) {
        Audio::Backend().Stop(voice_);
        voice_ = 0;
    }
}

bool AudioSource::isPlaying() const {
    // A sound still waiting for its delay or its clip already counts as playing.
    return waiting_ || waitingForClip_ || (voice_ != 0 && Audio::Backend().IsPlaying(voice_));
}

void AudioSource::Update() {
    if (waiting_ && Time::UnscaledNow() >= startAt_) {
        waiting_ = false;
        Start_();
    } else if (waitingForClip_) {
        // Cleared first, because Start_ sets it again if the clip is still not ready.
        waitingForClip_ = false;
        Start_();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Start_() {
    if (!clip) return;
    if (!Audio::Backend().Prepare(clip)) {
        waitingForClip_ = true;
        return;
    }
    // May be 0 when the backend cannot play, which leaves the source stopped.
    voice_ = Audio::Backend().Play(clip, loop, volume, mute_);
}

}  // namespace platform
