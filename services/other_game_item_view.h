#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ui/sprite.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class RawImage;
class Text;
}  // namespace platform

namespace services {

// One tile of the promoted games strip: picture, name and the tap.
class OtherGameItemView : public platform::Component {
public:
    // Scene data.
    platform::WeakRef<platform::Text> name;
    platform::WeakRef<platform::RawImage> image;
    platform::WeakRef<platform::Button> button;

    void SetName(const std::string& text);
    // No picture hides the image.
    void SetImage(platform::SpritePtr texture);
    void SubscribeOnButtonClick(std::function<void()> action);
};

}  // namespace services
