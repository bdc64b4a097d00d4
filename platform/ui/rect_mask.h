#pragma once

#include "platform/component.h"

namespace platform {

// Clips what its object and everything under it draw to the object's rect on screen, and keeps
// taps off what it clips away, as a scroll view's viewport does (a field's text that is wider
// than the field).
class RectMask : public Component {};

}  // namespace platform
