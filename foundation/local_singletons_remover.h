#pragma once

#include "foundation/singleton.h"

namespace foundation {

// Clears the scene-local singletons before a design change.
class LocalSingletonsRemover : public Singleton<LocalSingletonsRemover> {
public:
    // Destroys the object and the component of every active ILocalSingleton in the loaded
    // scenes (at the end of the frame), then sets QuittingLocal. This is also the quit clean-up
    // slot; at quit it does nothing, since the whole world goes then anyway.
    void Clear() override;
};

}  // namespace foundation
