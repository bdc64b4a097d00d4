#include "foundation/button_sound.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace foundation {

void ButtonSound::Awake() {
    if (auto* button = gameObject()->GetComponent<platform::Button>())
        click_ = button->onClick().Subscribe(this, &ButtonSound::OnClick);
}

void ButtonSound::OnDestroy() {
    // The button may outlive this component (it can be removed on its own).
    click_.Reset();
}

void ButtonSound::OnClick() {
    SoundManager::Play(soundEvent, false, 0.0f, false);
}

}  // namespace foundation
