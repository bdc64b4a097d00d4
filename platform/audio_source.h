#pragma once

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/component.h"

namespace platform {

// A component that plays one clip through the audio backend. Destroying or disabling it stops
// the sound. A clip the backend has still to make ready starts as soon as it is (and counts as
// playing until then).
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    void SetVolume(float value);

    // From the beginning of the clip (once it is ready).
    void Play();
    // Starts after `delaySeconds` of real time; counts as playing while it waits.
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool isPlaying() const;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Start_();

    AudioBackend::Voice voice_ = 0;
    bool mute_ = false;
    bool waiting_ = false;         // for its delay
    bool waitingForClip_ = false;  // for the backend to make the clip ready
    double startAt_ = 0.0;
};

}  // namespace platform
