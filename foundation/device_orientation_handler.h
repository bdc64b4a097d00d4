#pragma once

#include <optional>
#include <vector>

#include "foundation/singleton.h"

namespace foundation {

// Device orientations in the engine's numbering.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// Screen orientations share the numbers of the device orientations they match.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Decides whether the game runs as on a tablet (landscape table art and layouts) or as on a
// phone (portrait), applies the matching screen orientation and tells the table views which
// one is current. On the desktop the window's shape decides: a landscape window is judged as a
// tablet by its size and density, a portrait window is a phone. A resized window that changes
// the answer is followed once the last change is at least a second old.
class DeviceOrientationHandler : public Singleton<DeviceOrientationHandler> {
public:
    static constexpr float DELAY_IN_SECONDS = 1.0f;

    // Long side over short side in whole numbers below 2 and a diagonal over 6.5 inches. A
    // screen with no size or an unknown density (0, negative or not finite) is a phone.
    static bool IsTabletScreen(int width, int height, float dpi);
    // The current window (platform::Screen): a tablet when it is landscape and IsTabletScreen
    // holds for it.
    static bool IsTablet();

    // The screen orientation applied last (a window cannot turn, so it is only recorded).
    static ScreenOrientation screenOrientation() { return screenOrientation_; }

    DeviceOrientation CurrentOrientation() const { return currentOrientation; }
    bool IsVertical() const { return isVertical; }

    // Scene data: the orientations allowed on each kind of device; an absent list allows
    // nothing. Phones default to the portraits, tablets to the landscapes.
    std::optional<std::vector<DeviceOrientation>> allovedOrientationsPhone =
        std::vector<DeviceOrientation>{DeviceOrientation::Portrait,
                                       DeviceOrientation::PortraitUpsideDown};
    std::optional<std::vector<DeviceOrientation>> allovedOrientationsTablet =
        std::vector<DeviceOrientation>{DeviceOrientation::LandscapeLeft,
                                       DeviceOrientation::LandscapeRight};

    void Start() override;
    void Update() override;

protected:
    // Applied as soon as the instance exists too, so a view that looks the handler up before its
    // first frame already reads the right orientation.
    void OnBecameInstance() override;

private:
    DeviceOrientation Target() const;
    bool IsAllowed(DeviceOrientation orientation) const;
    void Apply(DeviceOrientation orientation);

    static inline ScreenOrientation screenOrientation_ = ScreenOrientation::Portrait;

    DeviceOrientation currentOrientation = DeviceOrientation::Portrait;
    DeviceOrientation prevOrientation = DeviceOrientation::Portrait;
    float localTimer = 0.0f;
    bool isVertical = true;
};

}  // namespace foundation
