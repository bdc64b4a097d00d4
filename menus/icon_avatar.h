#pragma once

#include <cstdint>
#include <string>

#include "engine/team.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/weak_ref.h"

namespace menus {

// The avatar picture of one seat. Icons of the same seat share its key and its picture.
class IconAvatar : public platform::Component {
public:
    // Scene data.
    std::int32_t id = 0;   // the seat's number within its side, 0 or 1
    bool isClick = false;  // tapping opens the avatar picker
    engine::Team::SideType typeSide = engine::Team::SideType::Us;
    platform::WeakRef<platform::Image> iconImage;
    platform::WeakRef<platform::Button> button;

    // Raised with the icon when it is tapped.
    platform::Event<IconAvatar*> OnClick;

    // "AVATAR_Us_0" and so on.
    std::string Key() const;

    void SetIcon(platform::SpritePtr sprite);
    void OpenClick();

    void Start() override;
    void OnDestroy() override;

private:
    platform::Subscription click_;
};

}  // namespace menus
