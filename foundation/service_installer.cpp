/*
 * Finds a start-up module on its source object, starts it and reports when it counts as launched.
 * LookUpEssential must succeed before Init can reach a module.
 */
#include "foundation/service_installer.h"

#include <chrono>

namespace foundation {

bool ServiceInstaller::LookUpEssential() {
    // Old results are cleared first, so a failed lookup leaves no earlier module behind.
    Essential = nullptr;
    EssentialComponent = platform::WeakRef<platform::Component>();
    platform::GameObject* source = Source.Get();
    if (source == nullptr) return false;
    for (platform::Component* component : source->GetComponents<platform::Component>()) {
        if (auto* essential = dynamic_cast<IEssentialService*>(component)) {
            Essential = essential;
            EssentialComponent = platform::WeakRef<platform::Component>(component);
            return true;
        }
        if (auto* carrier = dynamic_cast<IEssentialServiceCarrier*>(component)) {
            Essential = &carrier->EssentialService();
            // The handle follows the carrier component, whose life stands in for that of the
            // service it hands out.
            EssentialComponent = platform::WeakRef<platform::Component>(component);
            return true;
        }
    }
    return false;
}

bool ServiceInstaller::HasEssential() const {
    return Essential != nullptr && EssentialComponent.Get() != nullptr;
}

void ServiceInstaller::Init() {
    if (HasEssential()) Essential->Init();
    // Stamped even without a module, so DropTime still runs: with 5, IsInitialized turns true five
    // seconds later.
    initTime = platform::Clocks::Calendar().Now();
}

bool ServiceInstaller::IsInitialized() const {
    if (HasEssential() && Essential->IsInitialized()) return true;
    if (DropTime < 0.0f || initTime == platform::CalendarClock::TimePoint::min()) return false;
    const std::chrono::duration<double> elapsed = platform::Clocks::Calendar().Now() - initTime;
    return elapsed.count() >= DropTime;
}

}  // namespace foundation
