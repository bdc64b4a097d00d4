/*
 * Turns a pointer click on its object into the clicked event and switches a separate image object
 * on and off, which leaves the handler itself active while the image is hidden.
 */
#include "engine/playing_card_area_handler.h"

#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace engine {

void PlayingCardAreaHandler::Awake() {
    if (rectTransform == nullptr) rectTransform = gameObject()->rectTransform();
}

void PlayingCardAreaHandler::OnPointerClick(const platform::PointerEventData& eventData) {
    (void)eventData;
    clicked.Raise();
}

void PlayingCardAreaHandler::Show() {
    if (image != nullptr) image->SetActive(true);
}

void PlayingCardAreaHandler::Hide() {
    if (image != nullptr) image->SetActive(false);
}

bool PlayingCardAreaHandler::IsShown() const {
    return image != nullptr && image->activeSelf();
}

void PlayingCardAreaHandler::SetSize(glm::vec2 size) {
    // Looked up here as well as in Awake, so a size set before Awake still arrives.
    if (rectTransform == nullptr) rectTransform = gameObject()->rectTransform();
    if (rectTransform != nullptr) rectTransform->SetSizeDelta(size);
}

}  // namespace engine
