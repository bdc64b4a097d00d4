/*
 * Builds the standard highlight as an image stretched over its parent, registering the art before
 * the sprite is asked for; the component stores its rect when it wakes.
 */
#include "table/hint_selection.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "table/table_effects_art.h"

namespace table {

HintSelection* HintSelection::CreateDefault(platform::GameObject* parent, float glow) {
    TableEffectsArt::Register();
    platform::GameObject* object = platform::GameObject::Create("HintSelection", parent, true);
    platform::RectTransform* r = object->rectTransform();
    r->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    // With stretched anchors the delta adds to the parent's size: a glow of 14 makes the outline
    // 28 wider and 28 taller.
    r->SetSizeDelta(glm::vec2(2.0f * glow));
    auto* image = object->AddComponent<platform::Image>();
    image->SetSprite(platform::MakeSprite(kGlowSprite));
    image->SetRaycastTarget(false);  // the card above takes the tap
    return object->AddComponent<HintSelection>();
}

void HintSelection::Awake() {
    rect = gameObject()->rectTransform();
}

}  // namespace table
