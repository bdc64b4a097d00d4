/*
 * Drives a panel's visibility through one animator flag and keeps its pointer blocking in step.
 * Show, Hide and Toggle all end in Request, which records the wanted state and sets the flag. The
 * ends of the clips come back through listeners to OnShowingFinished and HandleHideEnd, and the
 * latter goes on to the stored continuation. All of it needs Setup to have run, so both Awake and
 * Request call it.
 */
#include "foundation/fade_in_out_panel.h"

#include <utility>

#include <glm/vec3.hpp>

#include "platform/game_object.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace foundation {

void FadeInOutPanel::SetDefaultClips(platform::Animator* target) {
    if (target == nullptr) return;
    auto show = [](platform::GameObject* object) -> platform::SequencePtr {
        platform::SequencePtr s = platform::MakeSequence();
        platform::Transform* t = object->transform();
        platform::CanvasGroup* group = object->GetComponent<platform::CanvasGroup>();
        // Pop from small only when coming from fully hidden; an interrupted hide turns back
        // from where it is.
        if (group == nullptr || group->alpha() <= 0.001f) t->SetLocalScale(glm::vec3(kPopScale));
        if (group != nullptr)
            s->Append(
                platform::DOFade(group, 1.0f, kShowSeconds)->SetEase(platform::Ease::OutQuad));
        s->Join(platform::DOScale(t, 1.0f, kShowSeconds)->SetEase(platform::Ease::OutBack));
        s->SetLink(object);
        return s;
    };
    auto hide = [](platform::GameObject* object) -> platform::SequencePtr {
        platform::SequencePtr s = platform::MakeSequence();
        platform::Transform* t = object->transform();
        platform::CanvasGroup* group = object->GetComponent<platform::CanvasGroup>();
        if (group != nullptr)
            s->Append(platform::DOFade(group, 0.0f, kHideSeconds)->SetEase(platform::Ease::InQuad));
        s->Join(platform::DOScale(t, kPopScale, kHideSeconds)->SetEase(platform::Ease::InQuad));
        s->SetLink(object);
        return s;
    };
    target->SetBoolClips(kEnable, show, hide);
}

void FadeInOutPanel::Awake() {
    Setup();
}

void FadeInOutPanel::Setup() {
    // A panel may be shown before its Awake, so Setup can be called repeatedly. A second pass
    // would add the listeners again and report each clip end twice.
    if (setUp_) return;
    setUp_ = true;

    platform::CanvasGroup* group = gameObject()->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<platform::CanvasGroup>();
    cg_ = group;
    if (group != nullptr) {
        // Invisible, and out of the pointer's way, until the animator shows it.
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }

    platform::Animator* anim = animator.Get();
    if (anim == nullptr) anim = gameObject()->GetComponent<platform::Animator>();
    if (anim == nullptr) anim = gameObject()->AddComponent<platform::Animator>();
    animator = anim;
    if (anim == nullptr) return;
    // The standard clips go in only when neither direction has a builder; an animator with just
    // one keeps it and gets nothing for the other.
    if (!anim->GetClip(kEnable, true).build && !anim->GetClip(kEnable, false).build)
        SetDefaultClips(anim);
    // The animator may sit on another object and outlive the panel, hence the weak reference in
    // its listeners.
    platform::WeakRef<FadeInOutPanel> self(this);
    anim->GetClip(kEnable, true).onEnd.AddPersistentListener([self] {
        if (FadeInOutPanel* panel = self.Get()) panel->OnShowingFinished();
    });
    anim->GetClip(kEnable, false).onEnd.AddPersistentListener([self] {
        if (FadeInOutPanel* panel = self.Get()) panel->HandleHideEnd();
    });
}

void FadeInOutPanel::Request(bool active) {
    Setup();
    // Set before the animator is told, because HandleHideEnd reads it to tell a completed hide
    // from one overtaken by a show.
    isActive = active;
    if (active) {
        // Only showing changes the blocking here. A hide leaves it on until its clip ends, so taps
        // do not fall through a panel that is still fading.
        if (platform::CanvasGroup* group = cg_.Get()) group->SetBlocksRaycasts(true);
    }
    if (platform::Animator* anim = animator.Get()) anim->SetBool(kEnable, active);
    SaveState();
}

void FadeInOutPanel::Show() {
    Request(true);
}

void FadeInOutPanel::Hide() {
    Request(false);
}

void FadeInOutPanel::Hide(std::function<void()> hidden) {
    // Waits here until OnHidingFinished takes it; a plain Hide() in between leaves it in place.
    hidden_ = std::move(hidden);
    Request(false);
}

void FadeInOutPanel::Toggle() {
    Request(!isActive);
}

void FadeInOutPanel::HandleHideEnd() {
    // A show that interrupted the hide has already made the panel block again.
    if (!isActive) {
        if (platform::CanvasGroup* group = cg_.Get()) group->SetBlocksRaycasts(false);
    }
    OnHidingFinished();
}

void FadeInOutPanel::OnShowingFinished() {
    showingFinished.Invoke();
}

void FadeInOutPanel::OnHidingFinished() {
    // Taken first: the continuation may hide again.
    std::function<void()> hidden = std::exchange(hidden_, nullptr);
    hidingFinished.Invoke();
    if (hidden) hidden();
}

}  // namespace foundation
