#pragma once

// What a player would call a layout fault on the screen as it stands: a text that does not fit
// its box, a field's text running out of its field, two labels whose letters meet, two widgets a
// player can tap that overlap (or one that other buttons hide whole), a tappable widget outside
// the window or under the banner strip, a tutorial tip over the cards of the trick, the
// interface over the seats' cards or the plates while no dialog covers the table, a plate
// showing empty.
#include <string>
#include <vector>

#include "platform/rect.h"

namespace platform {
class GameObject;
class Renderer;
}  // namespace platform

namespace tests {

// One fault, in words a person can act on ("text 'Seats/East/...' ...").
using LayoutFaults = std::vector<std::string>;

// Checks every widget that shows now. `renderer` lays the texts out as they are drawn.
LayoutFaults AuditLayout(platform::Renderer& renderer);

// The screen box of an object's rect (pixels, y up); empty when it has no rect.
platform::Rect ScreenBox(const platform::GameObject* object);

}  // namespace tests
