#pragma once

#include <optional>
#include <string>

#include "foundation/i_essential_service.h"
#include "platform/component.h"
#include "platform/event.h"

namespace foundation {

// The remote-configuration store as the game reads it. Until the real store exists it is ready
// at once and answers every key from the built-in defaults shipped under
// assets/configs/configs/<key>, else the caller's default.
class FirebaseInitializer : public platform::Component, public IEssentialServiceCarrier {
public:
    // The start-up module side: ready at once.
    IEssentialService& EssentialService() override;

    static constexpr const char* kBuiltInFolder = "configs/configs/";

    static bool IsInitialized();
    // Raised when remote values become usable. Listeners must remove themselves when they go.
    static platform::Event<>& OnFirebaseInitialized();

    // The key's text: built-in default when present (white space trimmed), else `defaultValue`.
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Get(const std::string& key, const char* defaultValue) {
        return Get(key, std::string(defaultValue));
    }
    // Typed reads: text that does not parse as the type gives `defaultValue`.
    static int Get(const std::string& key, int defaultValue);
    static bool Get(const std::string& key, bool defaultValue);
    static float Get(const std::string& key, float defaultValue);

private:
    static std::optional<std::string> Lookup(const std::string& key);
};

}  // namespace foundation
