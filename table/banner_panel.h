#pragma once

#include <functional>

#include "engine/gameplay_animation_types.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/sequence.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace table {

// The part the cheer and the spades-broken banner share: the animator flag "Enable" starts the
// show clip at the playback speed of a table timing, and the end of that clip, however it
// ends, clears the flag, raises `showingFinished` and runs the continuation of the request it
// showed, so a waiting engine always goes on.
class BannerPanel : public platform::Component {
public:
    static constexpr const char* kEnable = "Enable";

    // Scene data.
    platform::Animator* animator = nullptr;
    // Off when the scene authors its own clips; they must end with OnShowingFinished.
    bool useDefaultClips = true;
    platform::SceneEvent<> showingFinished;

    void Awake() override;
    void OnDestroy() override;

    // Called by the end of the show clip.
    void OnShowingFinished();

    // A show is running, or about to start in place of one it cut short.
    bool IsShowing() const;

    // The speed factor of the running (or last) show; never 0 or less.
    float PlaybackSpeed() const { return playbackSpeed_; }

    // A speed of 0 or less (or not a number) would freeze the clip: it plays at 1 instead.
    static float SanitizeSpeed(float speed);
    // Lengths of the default clip at speed 1.
    static constexpr float kPopIn = 0.3f;
    static constexpr float kHold = 1.2f;
    static constexpr float kPopOut = 0.3f;

protected:
    // Sets the speed from `timing` and raises the flag; `done` runs once, at the end of this
    // show. A show still running ends first, with its own continuation.
    void ShowWith(engine::GameplayAnimationTypes timing, std::function<void()> done);

private:
    void Wire();
    platform::SequencePtr BuildDefaultShow(platform::GameObject* target);

    float playbackSpeed_ = 1.0f;
    platform::Animator* wired_ = nullptr;
    platform::Subscription showEnd_;
    // The continuation of the show that runs; each show owns its own, so one request's end
    // never answers (or drops) another's.
    std::function<void()> pending_;
    bool replacing_ = false;
};

}  // namespace table
