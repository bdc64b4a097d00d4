/*
 * Builds three plain text blocks for a support mail, each a heading line followed by its facts.
 * Device facts are read afresh on each call, so a block describes the moment it was asked for, and
 * nothing is kept between calls.
 */
#include "services/info_utils.h"

#include <sstream>

#include "foundation/session_logger.h"
#include "platform/device_info.h"
#include "platform/scene_manager.h"
#include "services/base64.h"

namespace services {

std::string InfoUtils::GetAppInfo() {
    const platform::DeviceInfo device = platform::DeviceInfo::Read();
    // The leading std::string makes each + a string join. With version 1.2 and an active scene
    // Menu the line reads "[version] 1.2_Menu".
    return std::string("APP INFO") + "\n[version] " + SPADES_VERSION + "_" +
           platform::SceneManager::ActiveSceneName() + "\n[internetReachability] " +
           device.internetReachability;
}

std::string InfoUtils::GetSystemInfo() {
    const platform::DeviceInfo d = platform::DeviceInfo::Read();
    std::ostringstream out;
    out << "SYSTEM INFO"
        << "\n[system info] " << d.deviceModel << "\n[type] " << d.deviceType << "\n[os version] "
        << d.operatingSystem << "\n[system memory size] " << d.systemMemorySize
        << "\n[graphic device name] " << d.graphicsDeviceName << " (version "
        << d.graphicsDeviceVersion << ")"
        << "\n[graphic memory size] " << d.graphicsMemorySize << "\n[graphic max texSize] "
        << d.maxTextureSize << "\n[graphic shader level] " << d.graphicsShaderLevel
        << "\n[processor count] " << d.processorCount << "\n[processor type] " << d.processorType
        << "\n[platform] " << d.platform << "\n[screen size] " << d.screenWidth << " x "
        << d.screenHeight << "\n[screen pixel density dpi] " << d.screenDpi;
    return out.str();
}

std::string InfoUtils::GetSessionGameInfo() {
    return GetSessionGameInfo(foundation::SessionLogger::GetLog());
}

std::string InfoUtils::GetSessionGameInfo(std::string_view log) {
    // Base64 turns three bytes into four characters, so a 3000-byte log adds 4000. An empty log
    // leaves the heading alone.
    return "LOG\n" + Base64::Encode(std::string(log));
}

}  // namespace services
