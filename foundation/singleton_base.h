#pragma once

#include <string>
#include <typeinfo>

#include "platform/component.h"

namespace foundation {

// Base of every scene singleton. The three flags are shared by the singletons of every type.
class SingletonBase : public platform::Component {
public:
    // The application is quitting: no instance is returned any more. Set once, never cleared.
    static inline bool Quitting = false;
    // The scene-local singletons have just been cleared for a design change; cleared again by
    // the next singleton that wakes.
    static inline bool QuittingLocal = false;
    // The persistent flag of the singleton that woke last.
    static inline bool Persistent = false;

    // A singleton's clean-up step at quit; empty here.
    virtual void Clear() {}

    // Every singleton marks the quit, then cleans up. Subclasses that override this call it.
    void OnApplicationQuit() override;

    // The shared flags back to their start values (tests).
    static void ResetFlags();

protected:
    // Texts of the lookup's log lines, for the type named `typeName`.
    static std::string QuittingWarning(const std::string& typeName);
    static std::string CreatingInfo(const std::string& typeName);
    static std::string SeveralWarning(const std::string& typeName, int found);
    static std::string CreatedObjectName(const std::string& typeName);
    // The full (namespace-qualified) name of a type.
    static std::string FullName(const std::type_info& type);
};

}  // namespace foundation
