#pragma once

#include <memory>
#include <string>

#include "platform/event.h"
#include "platform/sequence.h"
#include "platform/weak_ref.h"
#include "table/features/tutorial_tip_type.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// One tip bubble on the table: pops in, rests, shrinks away, and then asks its owner to remove
// it through onHide. Held by shared pointer so that a handler of onHide may drop it.
class TutorialMessage : public std::enable_shared_from_this<TutorialMessage> {
public:
    TutorialMessage(platform::GameObject* messageGo, bool hideOnClick, TutorialTipType type);
    ~TutorialMessage();
    TutorialMessage(const TutorialMessage&) = delete;
    TutorialMessage& operator=(const TutorialMessage&) = delete;

    // Raised once a shrink has finished, while the bubble's object still exists.
    platform::Event<TutorialMessage*> onHide;

    bool HideOnClick() const { return hideOnClick_; }
    TutorialTipType Type() const { return type_; }
    // Null once the object has been destroyed.
    platform::GameObject* MessageGo() const { return messageGo_.Get(); }

    // Sets the text (through the bubble's TextHandler, when it has one) and plays the pop-in,
    // the rest of `time` seconds and the shrink.
    void Show(const std::string& message, float time);
    // Shrinks the bubble away from where it is.
    void Hide();

private:
    // Plays `sequence` in place of the running one and raises onHide when it completes.
    void Play(platform::SequencePtr sequence);
    void RaiseHide();

    platform::WeakRef<platform::GameObject> messageGo_;
    bool hideOnClick_;
    TutorialTipType type_;
    platform::SequencePtr animationSequence;
};

}  // namespace table
