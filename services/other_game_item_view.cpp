/*
 * Passes a name, a picture and a tap action on to a tile's widgets, skipping a widget that is not
 * there.
 */
#include "services/other_game_item_view.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace services {

void OtherGameItemView::SetName(const std::string& text) {
    if (platform::Text* label = name.Get()) label->SetText(text);
}

void OtherGameItemView::SetImage(platform::SpritePtr texture) {
    if (platform::RawImage* picture = image.Get()) {
        // Tested before the move below, which would leave texture empty.
        picture->gameObject()->SetActive(texture != nullptr);
        picture->SetTexture(std::move(texture));
    }
}

void OtherGameItemView::SubscribeOnButtonClick(std::function<void()> action) {
    // Adds to the listeners, so subscribing twice makes one tap run both actions.
    if (platform::Button* b = button.Get()) b->onClick().AddListener(std::move(action));
}

}  // namespace services
