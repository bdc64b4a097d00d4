#pragma once

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace foundation {

class TypesExtensions {
public:
    // Stored flags of the preference store are written with ToInt and read with ToBool.
    static int ToInt(bool v) { return v ? 1 : 0; }
    // Only 1 is true; 2 and every other value are false.
    static bool ToBool(int v) { return v == 1; }

    // The nearest canvas on the element or above it, resolved to its root canvas; null when
    // there is none.
    static platform::Canvas* GetRootCanvas(platform::RectTransform* rectTransform);
};

}  // namespace foundation
