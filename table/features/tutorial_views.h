#pragma once

#include <glm/vec2.hpp>

namespace foundation {
class SimpleDialog;
}  // namespace foundation

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// The tutorial's widget trees, built by code in place of scene data, in the units of the table
// canvas (1920 x 1080 reference).
class TutorialViews {
public:
    static constexpr glm::vec2 kBubbleSize{540.0f, 220.0f};
    static constexpr glm::vec2 kBidWindowSize{900.0f, 520.0f};

    // A tip bubble under `parent` at its local origin: a speech bubble whose tail points down
    // at the anchor, with a label wired to a TextHandler on the root. It never takes a tap, so
    // the cards under it stay playable.
    static platform::GameObject* CreateMessageBubble(platform::GameObject* parent);

    // The one-button bid dialog of the tutorial hand, stretched over `parent` and inactive.
    // Its shade takes every tap behind it. Its button ("BidButton") runs the dialog's action
    // only while the dialog is showing, so a second press after the first answer does nothing.
    static foundation::SimpleDialog* CreateBidDialog(platform::GameObject* parent);

    // Registers the pictures of these widgets ("tutorial/...") unless they are registered.
    static void RegisterArt();
};

}  // namespace table
