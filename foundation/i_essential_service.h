#pragma once

#include <string>

namespace foundation {

// A start-up module: ExtensionInstaller starts it once its guards have launched and counts it as
// launched when it reports itself ready (or its entry's drop time has run out).
class IEssentialService {
public:
    virtual ~IEssentialService() = default;
    // The module reports itself ready.
    virtual bool IsInitialized() const = 0;
    virtual std::string Name() const = 0;
    // Starts the module; it may finish later.
    virtual void Init() = 0;
};

// A component whose module side is a helper object, for a class whose own static interface
// already uses the module's member names (the remote-configuration store's IsInitialized).
class IEssentialServiceCarrier {
public:
    virtual ~IEssentialServiceCarrier() = default;
    virtual IEssentialService& EssentialService() = 0;
};

}  // namespace foundation
