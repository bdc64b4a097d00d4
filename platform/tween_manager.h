#pragma once

#include <memory>
#include <vector>

namespace platform {

class Object;
class Tween;

// Drives every running tween once per frame. Tweens register themselves when they are made;
// a tween nested in a sequence is driven by its sequence instead.
class TweenManager {
public:
    static TweenManager& Instance();

    // Advances every running tween by this frame's time (scaled, or real time for tweens set
    // to unscaled updates). Called once per frame by the frame loop.
    void Update();
    // The same with explicit frame times (the frame loop's Update reads them from Time).
    void Update(float scaledDelta, float unscaledDelta);

    // Kills every tween; with `complete` each first jumps to its end and runs its completion.
    void KillAll(bool complete = false);
    // Kills the tweens whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    // Tweens alive and not nested in a sequence.
    int ActiveCount() const;

    // Called by the tween factories; a tween made during Update first advances next frame.
    void Add(std::shared_ptr<Tween> tween);

private:
    TweenManager() = default;
    void Compact();

    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> pending_;
    bool updating_ = false;
};

}  // namespace platform
