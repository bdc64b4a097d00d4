#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/weak_ref.h"

namespace foundation {

// Base of the game's dialogs: shown and hidden through the animator parameter "Enable".
//
// The panel wires the end events of its animator's "Enable" clips to OnShowingFinished and
// OnHidingFinished itself (wire nothing else to them). An animator without clips of its own gets
// the standard ones: the canvas group fades in with a small scale pop, and fades out. A hidden
// panel (from creation, and from the end of every hide) does not block the pointer; showing makes
// it block again at once.
class FadeInOutPanel : public platform::Component {
public:
    static constexpr const char* kEnable = "Enable";
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.2f;
    // The scale a panel pops from when it shows and shrinks to when it hides.
    static constexpr float kPopScale = 0.9f;

    // Scene data: the panel's animator; the one on its own object when not set (added when
    // there is none).
    platform::WeakRef<platform::Animator> animator;
    platform::SceneEvent<> showingFinished;
    platform::SceneEvent<> hidingFinished;

    virtual void Show();
    void Hide();
    // Hides; `hidden` runs once, at the end of this hide (after `hidingFinished`). A later hide
    // with a continuation of its own takes its place.
    void Hide(std::function<void()> hidden);
    void Toggle();
    // The state last asked for (not the progress of the animation).
    bool IsActive() const { return isActive; }

    void OnShowingFinished();
    void OnHidingFinished();

    // The canvas group of its own object (added when there is none).
    platform::CanvasGroup* cg() const { return cg_.Get(); }

    // Gives `animator` the standard fade clips for "Enable".
    static void SetDefaultClips(platform::Animator* animator);

    void Awake() override;

protected:
    virtual void SaveState() {}

    bool isActive = false;

private:
    // Finds the animator and canvas group and wires the clip ends; once.
    void Setup();
    void Request(bool active);
    void HandleHideEnd();

    platform::WeakRef<platform::CanvasGroup> cg_;
    std::function<void()> hidden_;
    bool setUp_ = false;
};

}  // namespace foundation
