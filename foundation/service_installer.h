#pragma once

#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/service_mask.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/weak_ref.h"

namespace foundation {

// One entry of the start-up list (scene data).
struct ServiceInstaller {
    // A label; nothing reads it.
    std::string Key;
    ServiceMask Service = ServiceMask::None;
    // Bits that must all have launched before this module starts; None: no dependency.
    ServiceMask Guard = ServiceMask::None;
    // The object that carries the module component.
    platform::WeakRef<platform::GameObject> Source;
    // The module, looked up on Source when the installer starts (not scene data). Observed
    // through the component's weak handle, since a module may be destroyed first.
    IEssentialService* Essential = nullptr;
    platform::WeakRef<platform::Component> EssentialComponent;
    // Zero or more: counts as launched this many seconds after Init even when never ready;
    // negative: only the module's own readiness counts.
    float DropTime = -1.0f;
    // When Init was called; the smallest time point until then.
    platform::CalendarClock::TimePoint initTime = platform::CalendarClock::TimePoint::min();

    // Essential.Init(), then initTime = now (local clock).
    void Init();
    bool IsInitialized() const;
    // The module component is still alive.
    bool HasEssential() const;
    // Finds the module on Source; false when there is none.
    bool LookUpEssential();
};

}  // namespace foundation
