#pragma once

#include <string>

namespace platform {

// What the device tells about itself, for support mails.
struct DeviceInfo {
    std::string deviceModel;
    std::string deviceType;  // Unknown, Handheld, Console or Desktop
    std::string operatingSystem;
    int systemMemorySize = 0;  // MB
    std::string graphicsDeviceName;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;  // MB
    int maxTextureSize = 0;
    int graphicsShaderLevel = 0;
    int processorCount = 0;
    std::string processorType;
    std::string platform;
    int screenWidth = 0;
    int screenHeight = 0;
    float screenDpi = 0.0f;
    // NotReachable, ReachableViaCarrierDataNetwork or ReachableViaLocalAreaNetwork.
    std::string internetReachability;

    // Read now. Never throws; what cannot be read stays empty or 0.
    static DeviceInfo Read();
};

}  // namespace platform
