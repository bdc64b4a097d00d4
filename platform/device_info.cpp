/*
 * Collects a description of the machine from uname, files under /proc and /sys, SDL and the
 * network interfaces. Read fills one struct from top to bottom, and each source that fails leaves
 * its field at the default or at an earlier, coarser value.
 */
#include "platform/device_info.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "platform/input/screen.h"
#include "platform/render/renderer.h"

namespace platform {

namespace {

// Returns the text after the colon on the first line that begins with key. A file that cannot be
// opened yields no lines and so an empty string.
std::string FirstLineValue(const char* path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        const auto start = value.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : value.substr(start);
    }
    return {};
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "NotReachable";
    bool up = false;
    // One interface that is up, running and not loopback is enough. Loopback is left out because
    // it is there without a network too.
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr) continue;
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
    DeviceInfo info;
    info.deviceType = "Desktop";
    info.platform = "LinuxPlayer";
    utsname names{};
    if (uname(&names) == 0) {
        info.deviceModel = std::string(names.machine);
        info.operatingSystem = std::string(names.sysname) + " " + names.release;
    }
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The product name, where the system offers one, replaces the bare machine type from uname,
    // such as x86_64.
    if (!product.empty()) info.deviceModel = product;
    const std::string memory = FirstLineValue("/proc/meminfo", "MemTotal");
    if (!memory.empty()) {
        try {
            // The kernel gives kB, as in "16384000 kB"; stoll stops at the space, and dividing by
            // 1024 gives 16000 MB. Text without a number throws and leaves 0.
            info.systemMemorySize = static_cast<int>(std::stoll(memory) / 1024);
        } catch (...) {
        }
    }
    // The standard library may return 0 here when the count is unknown.
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.processorType = FirstLineValue("/proc/cpuinfo", "model name");
    info.screenWidth = Screen::width();
    info.screenHeight = Screen::height();
    info.screenDpi = Screen::dpi();
    info.graphicsDeviceName = "software";
    info.graphicsDeviceVersion = "SDL " + std::to_string(SDL_MAJOR_VERSION) + "." +
                                 std::to_string(SDL_MINOR_VERSION) + "." +
                                 std::to_string(SDL_PATCHLEVEL);
    // Without an active renderer the name stays "software" and the texture size 0.
    if (Renderer* renderer = Renderer::Active(); renderer && renderer->sdlRenderer()) {
        SDL_RendererInfo r{};
        if (SDL_GetRendererInfo(renderer->sdlRenderer(), &r) == 0) {
            if (r.name != nullptr) info.graphicsDeviceName = r.name;
            info.maxTextureSize = std::max(r.max_texture_width, r.max_texture_height);
        }
    }
    info.internetReachability = Reachability();
    return info;
}

}  // namespace platform
