#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/i_essential_service.h"
#include "foundation/raw_config.h"
#include "foundation/singleton.h"
#include "platform/data_folder.h"
#include "platform/event.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/routine.h"

namespace foundation {

// The start-up module "Firebase": fetches and activates the remote
// configuration, then serves every configuration value. A value is looked up in
// the activated remote values, then in its cache file (configs/<key>.json in
// the data folder), then in the built-in resource configs/configs/<key>; the
// caller's default applies when none has one. A value found remotely or built
// in refreshes the cache, so the values of one run serve the next until its
// fetch is in.
class FirebaseInitializer : public Singleton<FirebaseInitializer>, public IEssentialServiceCarrier {
public:
    static constexpr const char* kBuiltInFolder = "configs/configs/";
    static constexpr const char* kCacheFolder = platform::DataFolder::kConfigsFolder;
    // Seconds of game time after which the values already held are activated
    // regardless.
    static constexpr float kFallbackSeconds = 5.0f;
    // Remote values are outside data: the cache keeps no value larger than this, and
    // no more than kMaxCacheBytes in all (far above what the game's keys hold). A
    // value over either is served this run but not cached.
    static constexpr std::size_t kMaxCachedValueBytes = std::size_t{16} << 10;
    static constexpr std::uintmax_t kMaxCacheBytes = std::uintmax_t{256} << 10;

    // The module has finished (fetched, failed, or fallen back); an absent module
    // has not.
    static bool IsInitialized();
    // Raised when remote values become usable; may be raised twice in one run
    // (fallback, then the late fetch). Listeners that need the values also wait
    // for IsInitialized. Listeners must remove themselves when they go.
    static platform::Event<>& OnFirebaseInitialized();

    std::string Name() const { return "Firebase"; }
    // Starts the module once; later calls do nothing.
    void Init();
    IEssentialService& EssentialService() override { return module_; }

    // The value found for `key`, or none.
    static std::optional<RawConfig> GetConfig(const std::string& key);

    // Typed values; anything that does not parse gives `defaultValue` (with a
    // warning). Never throws.
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Get(const std::string& key, const char* defaultValue) {
        return Get(key, std::string(defaultValue ? defaultValue : ""));
    }
    static int Get(const std::string& key, int defaultValue);
    static bool Get(const std::string& key, bool defaultValue);
    static float Get(const std::string& key, float defaultValue);
    // Any other type: the text read as JSON.
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        const std::optional<RawConfig> config = GetConfig(key);
        if (!config || config->RawData.empty()) return defaultValue;
        try {
            return platform::Json::ParseOrThrow(config->RawData).get<T>();
        } catch (const std::exception& e) {
            ParseWarning(key, e.what());
            return defaultValue;
        }
    }

    // The cache file of `key`.
    static std::filesystem::path CachePath(const std::string& key);
    // Keeps `value` as the cache of `key`, within the caps above.
    static void Cache(const std::string& key, const std::string& value);

private:
    class Module : public IEssentialService {
    public:
        explicit Module(FirebaseInitializer* owner) : owner_(owner) {}
        bool IsInitialized() const override { return owner_->isInitialized_; }
        std::string Name() const override { return owner_->Name(); }
        void Init() override { owner_->Init(); }

    private:
        FirebaseInitializer* owner_;
    };

    void OnDependencies(platform::TaskStatus task, platform::DependencyStatus status,
                        const std::string& error);
    void InitializeFirebase();
    void OnFetch(platform::TaskStatus task, const std::string& error);
    void OnActivated();
    platform::Routine FallbackRoutine();
    void MarkInitialized();
    static void Raise();
    static void ParseWarning(const std::string& key, const std::string& error);
    // The warning for a value that is not of the type asked for (`kind`: "a flag"...).
    static void WrongType(const std::string& key, const std::string& raw, const char* kind);

    Module module_{this};
    bool isInitialized_ = false;
    bool _initStarted = false;
    platform::RemoteConfigInfo fetchInfo_;
};

}  // namespace foundation
