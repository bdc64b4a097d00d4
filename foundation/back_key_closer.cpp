/*
 * Keeps the enabled screens in one function-local list shared by all instances, newest at the
 * back, so the back key can close the newest first. OnEnable and OnDisable maintain the list, Top
 * prunes it and returns the last entry, and Close presses that component's own button. Closing
 * does not touch the list; an entry leaves when its component is disabled or destroyed.
 */
#include "foundation/back_key_closer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace foundation {

std::vector<platform::WeakRef<BackKeyCloser>>& BackKeyCloser::OpenScreens() {
    // Weak: a screen destroyed with its scene simply drops out.
    static std::vector<platform::WeakRef<BackKeyCloser>> open;
    return open;
}

BackKeyCloser* BackKeyCloser::Top() {
    auto& open = OpenScreens();
    std::erase_if(open, [](const platform::WeakRef<BackKeyCloser>& ref) {
        return ref.Get() == nullptr || !ref->isActiveAndEnabled();
    });
    return open.empty() ? nullptr : open.back().Get();
}

bool BackKeyCloser::Close() {
    platform::Button* button = closeButton.Get();
    if (button == nullptr || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

BackKeyCloser* BackKeyCloser::Add(platform::GameObject* screen, platform::Button* button) {
    if (screen == nullptr) return nullptr;
    auto* closer = screen->AddComponent<BackKeyCloser>();
    closer->closeButton = button;
    return closer;
}

void BackKeyCloser::OnEnable() {
    auto& open = OpenScreens();
    // Taking its own entry out first keeps one per screen and moves it to the back: A, B becomes
    // B, A when A is enabled again.
    std::erase_if(open, [this](const platform::WeakRef<BackKeyCloser>& ref) {
        return ref.Get() == this || ref.Get() == nullptr;
    });
    open.emplace_back(this);
}

void BackKeyCloser::OnDisable() {
    std::erase_if(OpenScreens(), [this](const platform::WeakRef<BackKeyCloser>& ref) {
        return ref.Get() == this || ref.Get() == nullptr;
    });
}

}  // namespace foundation
