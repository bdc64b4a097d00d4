/*
 * Attaches dot components to buttons and gives them a hidden marker image to switch. A single dot
 * watches one collection, while the combined one gathers four child dots under a MultiDot.
 */
#include "menus/customization_dots.h"

#include "menus/customize_dots.h"
#include "menus/multi_dot.h"
#include "platform/ui/image.h"
#include "table/panel_kit.h"

namespace menus {

namespace {

platform::GameObject* Marker(platform::GameObject* parent, glm::vec2 pos) {
    platform::GameObject* go = table::PanelKit::Rect("Dot", parent, glm::vec2(40.0f), pos);
    table::PanelKit::AddImage(go, platform::kWhite)
        ->SetSprite(platform::MakeSprite("custom/ui/dot"));
    // Starts hidden; BaseDot::SetState turns it on.
    go->SetActive(false);
    return go;
}

}  // namespace

BaseDot* CustomizationDots::AddDot(platform::GameObject* button, Kind kind, glm::vec2 pos) {
    BaseDot* dot = nullptr;
    // Each Kind needs a case here, since the code after the switch uses dot without a null check.
    switch (kind) {
        case Kind::Table:
            dot = button->AddComponent<TableDot>();
            break;
        case Kind::FrontsCard:
            dot = button->AddComponent<FrontsCardDot>();
            break;
        case Kind::CardBack:
            dot = button->AddComponent<CardBackDot>();
            break;
        case Kind::Music:
            dot = button->AddComponent<MusicDot>();
            break;
    }
    dot->dot = Marker(button, pos);
    return dot;
}

MultiDot* CustomizationDots::AddCombinedDot(platform::GameObject* button, glm::vec2 pos) {
    // The children watch without markers of their own; the combined marker shows for them.
    platform::GameObject* holder = platform::GameObject::Create("Dots", button, true);
    // The MultiDot sits on the button itself, while the four dots it gathers share the child
    // holder object.
    auto* multi = button->AddComponent<MultiDot>();
    // These four keep an empty marker reference, which SetState skips, so their states change
    // without showing anything.
    multi->dots = {holder->AddComponent<TableDot>(), holder->AddComponent<FrontsCardDot>(),
                   holder->AddComponent<CardBackDot>(), holder->AddComponent<MusicDot>()};
    multi->dot = Marker(button, pos);
    return multi;
}

}  // namespace menus
