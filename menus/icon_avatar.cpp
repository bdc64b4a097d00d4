/*
 * Builds a seat's avatar key, shows its picture and passes button taps on through OnClick.
 */
#include "menus/icon_avatar.h"

namespace menus {

std::string IconAvatar::Key() const {
    const char* side = typeSide == engine::Team::SideType::Us ? "Us" : "Them";
    return std::string("AVATAR_") + side + "_" + std::to_string(id);
}

void IconAvatar::SetIcon(platform::SpritePtr sprite) {
    if (platform::Image* image = iconImage.Get()) image->SetSprite(std::move(sprite));
}

void IconAvatar::OpenClick() {
    OnClick.Raise(this);
}

void IconAvatar::Start() {
    // Read once here, so setting isClick after Start does not make the icon tappable.
    if (!isClick) return;
    if (platform::Button* b = button.Get())
        click_ = b->onClick().Subscribe([this] { OpenClick(); });
}

void IconAvatar::OnDestroy() {
    click_.Reset();
}

}  // namespace menus
