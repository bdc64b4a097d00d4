#pragma once

#include "foundation/sound_manager.h"
#include "platform/component.h"
#include "platform/event.h"

namespace foundation {

// Makes the button on its own object play a sound when clicked.
class ButtonSound : public platform::Component {
public:
    // Scene data.
    SoundManager::SoundEvent soundEvent = SoundManager::SoundEvent::ButtonClick;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    platform::Subscription click_;
};

}  // namespace foundation
