/*
 * Scans the active components, destroys each one that is also an ILocalSingleton along with its
 * object, and raises QuittingLocal last; once Quitting is set it leaves everything alone.
 */
#include "foundation/local_singletons_remover.h"

#include "foundation/i_local_singleton.h"
#include "platform/find.h"

namespace foundation {

void LocalSingletonsRemover::Clear() {
    if (Quitting) return;
    for (platform::Component* component : platform::FindObjectsOfType<platform::Component>()) {
        if (dynamic_cast<ILocalSingleton*>(component) == nullptr) continue;
        platform::Object::Destroy(component->gameObject());
        platform::Object::Destroy(component);
    }
    QuittingLocal = true;
}

}  // namespace foundation
