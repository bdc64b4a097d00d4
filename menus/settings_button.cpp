/*
 * Builds the gear button and returns it with no click handler attached. The painter is registered
 * before the sprite is made, because the sprite is found by a name that this painter serves.
 */
#include "menus/settings_button.h"

#include <glm/vec2.hpp>

#include "menus/settings_art.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/hidden_under_dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

platform::Button* SettingsButton::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    SettingsArt::EnsureRegistered();
    const glm::vec2 size(120.0f, 120.0f);
    platform::GameObject* root = PanelKit::Rect(kName, canvasRoot, size);
    platform::RectTransform* rt = root->rectTransform();
    // Anchors and pivot are all (1, 1), so the offset runs from the canvas corner to the button's
    // own corner: 24 units in and 24 down.
    rt->SetAnchors(glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    rt->SetPivot(glm::vec2(1.0f, 1.0f));
    rt->SetAnchoredPosition(glm::vec2(-24.0f, -24.0f));
    PanelKit::AddPlate(root, size, 18, platform::Color32(18, 38, 66, 235), PanelKit::kFrame, 4,
                       true, true);
    // A 78 unit gear on the 120 unit plate leaves a 21 unit margin on each side.
    platform::GameObject* gear = PanelKit::Rect("Gear", root, glm::vec2(78.0f));
    platform::Image* image = PanelKit::AddImage(gear, PanelKit::kTitle);
    image->SetSprite(platform::MakeSprite(SettingsArt::kGear, glm::vec2(78.0f)));
    root->AddComponent<platform::HiddenUnderDialogs>();
    return root->AddComponent<platform::Button>();
}

}  // namespace menus
