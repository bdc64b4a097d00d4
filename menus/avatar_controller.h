#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "menus/icon_avatar.h"
#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace menus {

class AvatarModificationCollection;
class CustomizationPanelControllerUI;

// Shows each seat's stored avatar on its icons and lets the player pick another one for a
// seat in the avatar grid of the customization screen.
class AvatarController : public platform::Component {
public:
    // Scene data.
    platform::WeakRef<CustomizationPanelControllerUI> customizationPanelController;
    std::vector<platform::WeakRef<IconAvatar>> avatars;  // every icon, inactive ones too
    platform::WeakRef<platform::Button> buttonSave;

    // The avatar a seat shows before the player picks one: Us 0 -> 0, Us 1 -> 22,
    // Them 0 -> 24, Them 1 -> 6; none for another number.
    static std::optional<std::int32_t> DefaultAvatar(engine::Team::SideType side, std::int32_t id);

    void Click(IconAvatar* icon);
    void SaveAndClose();
    // Shows avatar `id` on every icon of the edited seat and stores it.
    void Set(std::int32_t id);
    platform::SpritePtr GetSprite(std::int32_t id);
    // The avatar stored for the icon's seat, 0 when none is.
    std::int32_t GetCurrentId(const IconAvatar& icon) const;

    IconAvatar* editing() const { return editing_.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    AvatarModificationCollection* Collection() const;

    platform::WeakRef<platform::Component> manager_;
    platform::WeakRef<IconAvatar> editing_;
    std::vector<platform::Subscription> clicks_;
};

}  // namespace menus
