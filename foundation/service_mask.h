#pragma once

#include <cstdint>

namespace foundation {

// One bit per start-up module.
enum class ServiceMask : std::uint32_t {
    None = 0,
    ConversionHandler = 2,
    GameplaySceneLoader = 4,
    FIrebaseHandler = 2048,
    NotificationHandler = 4096,
    PushNotificationAuthRequest = 8192,
    AppsflyerController = 32768,
    AdmobManager = 131072,
    AdsProvider = 262144,
    GameAnalytics = 524288,
};

constexpr ServiceMask operator|(ServiceMask a, ServiceMask b) {
    return static_cast<ServiceMask>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ServiceMask operator&(ServiceMask a, ServiceMask b) {
    return static_cast<ServiceMask>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr ServiceMask& operator|=(ServiceMask& a, ServiceMask b) {
    return a = a | b;
}
// Every bit of `bits` is in `mask` (true for no bits).
constexpr bool HasAll(ServiceMask mask, ServiceMask bits) {
    return (mask & bits) == bits;
}

}  // namespace foundation
