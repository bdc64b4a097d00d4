#include "foundation/button_sound.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace foundation {

void ButtonSound::Awake() {
    if (auto* button = gameObject()->GetComponent<platform::Button>())
        button->onClick().AddListener(this, &ButtonSound::OnClick);
}

void ButtonSound::OnDestroy() {
    // The button may outlive this component (it can be removed on its own).
    if (auto* button = gameObject()->GetComponent<platform::Button>())
        button->onClick().RemoveListener(this, &ButtonSound::OnClick);
}

void ButtonSound::OnClick() {
    SoundManager::Play(soundEvent, false, 0.0f, false);
}

}  // namespace foundation
