/*
 * Keeps Click attached to a button while the component is enabled, and opens the terms link on a
 * press. The button that was wired up is remembered apart from the public field, so OnDisable
 * detaches from that one even if the field has changed since.
 */
#include "services/terms_of_use_buttons.h"

#include "platform/game_object.h"
#include "services/url_helper.h"

namespace services {

void TermsOfUseButtons::OnEnable() {
    if (!button) button = gameObject()->GetComponent<platform::Button>();
    if (platform::Button* b = button.Get()) {
        // Removing first keeps a repeated enable from attaching Click twice.
        b->onClick().RemoveListener(this, &TermsOfUseButtons::Click);
        b->onClick().AddListener(this, &TermsOfUseButtons::Click);
        subscribed_ = b;
    }
}

void TermsOfUseButtons::OnDisable() {
    if (platform::Button* b = subscribed_.Get())
        b->onClick().RemoveListener(this, &TermsOfUseButtons::Click);
    subscribed_.Reset();
}

void TermsOfUseButtons::Click() {
    URLHelper::OpenURL(androidLink);
}

}  // namespace services
