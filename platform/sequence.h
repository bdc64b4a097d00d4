#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween.h"

namespace platform {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A new, empty sequence, registered with the TweenManager (it starts this frame).
SequencePtr MakeSequence();

// Tweens and callbacks laid out on one timeline. The sequence drives its tweens itself (the
// manager leaves them alone); its duration is the latest end of what it holds. Build it in the
// frame it is made: once it has started, further additions are refused.
//
// Placement: Append puts a tween after the current end; Join starts it together with the tween
// (or appended interval) placed last; Insert puts it at a given time; Prepend puts it at the
// start and shifts everything else later by its length. A tween's own delay moves it later on
// the timeline. Callbacks run when the timeline passes their time; completing or Kill(true)
// runs every callback not yet run and leaves every tween at its end. Its ease (Linear unless
// set) shapes the sequence's own time.
class Sequence : public Tween {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit Sequence(Token);
    ~Sequence() override;

    SequencePtr Append(TweenPtr tween);
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float at, TweenPtr tween);
    SequencePtr Prepend(TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> callback);
    SequencePtr InsertCallback(float at, std::function<void()> callback);
    SequencePtr PrependCallback(std::function<void()> callback);

    // The setters of Tween, returning the sequence so that building can go on.
    SequencePtr SetEase(Ease ease);
    SequencePtr SetDelay(float seconds);
    SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
    SequencePtr SetUpdate(bool unscaled);
    SequencePtr SetLink(Object* object);
    SequencePtr SetTarget(Object* target);
    SequencePtr OnStart(std::function<void()> callback);
    SequencePtr OnUpdate(std::function<void()> callback);
    SequencePtr OnComplete(std::function<void()> callback);
    SequencePtr OnKill(std::function<void()> callback);

    // Where a held tween starts on the timeline; -1 when it is not held.
    double StartOf(const Tween* tween) const;

protected:
    void Render(double position, int loop) override;
    void OnKilled() override;
    void Release() override;

private:
    friend SequencePtr MakeSequence();

    struct Item {
        double at = 0.0;
        double end = 0.0;
        TweenPtr tween;  // null for a callback
        std::function<void()> callback;
    };

    SequencePtr Self();
    bool CanBuild(const char* what) const;
    bool Adopt(const TweenPtr& tween);
    void Place(double at, TweenPtr tween);
    void InsertItem(Item item);
    void Shift(double seconds);
    void GrowTo(double end);
    // Moves the timeline from `from` to `to` (either direction; only forward runs callbacks).
    // `atEnd`: `to` is the end of the timeline, so every child is finished there.
    void RenderRange(double from, double to, bool atEnd = false);

    std::vector<Item> items_;
    double lastInsert_ = 0.0;
    double lastPosition_ = -1.0;
    int lastLoop_ = 0;
    bool rendered_ = false;
};

}  // namespace platform
