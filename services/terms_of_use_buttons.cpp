/*
 * Opens androidLink on a press of the button, taken from its own object when none is set; the
 * subscription lasts only from OnEnable to OnDisable.
 */
#include "services/terms_of_use_buttons.h"

#include "platform/game_object.h"
#include "services/url_helper.h"

namespace services {

void TermsOfUseButtons::OnEnable() {
    if (!button) button = gameObject()->GetComponent<platform::Button>();
    if (platform::Button* b = button.Get())
        click_ = b->onClick().Subscribe(this, &TermsOfUseButtons::Click);
}

void TermsOfUseButtons::OnDisable() {
    click_.Reset();
}

void TermsOfUseButtons::Click() {
    URLHelper::OpenURL(androidLink);
}

}  // namespace services
