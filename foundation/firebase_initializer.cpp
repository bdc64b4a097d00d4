/*
 * Brings up the remote configuration and answers typed reads of it. Init starts a chain of
 * asynchronous steps (dependency check, fetch, activation) whose callbacks come back through weak
 * references, while a timed routine activates the values itself if the chain has not finished by
 * then. The outcome of either sets isInitialized_ and raises a shared event. The typed Get
 * overloads all read through GetConfig, which tries the remote value, then the cached file, then
 * the built-in resource. Reads also work before initialization; they just skip the remote source.
 */
#include "foundation/firebase_initializer.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/cloud_analytics.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/resources.h"
#include "platform/weak_ref.h"

namespace foundation {

namespace {

// Keys come from code, but a key never names a file outside the two folders.
bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key) {
        // Dots and slashes are refused, so "a_b-1" is a key and "../x" is not. The cast is needed
        // because isalnum is undefined for negative char values.
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool FirebaseInitializer::IsInitialized() {
    const FirebaseInitializer* live = Existing();
    return live != nullptr && live->isInitialized_;
}

platform::Event<>& FirebaseInitializer::OnFirebaseInitialized() {
    // Static, so it does not depend on an instance: listeners can subscribe before one exists and
    // stay subscribed after it is gone.
    static platform::Event<> event;
    return event;
}

std::filesystem::path FirebaseInitializer::CachePath(const std::string& key) {
    // Relies on the key having passed ValidKey, as GetConfig ensures; a separator inside the key
    // would change the folder.
    return platform::DataFolder::Path() / kCacheFolder / (key + ".json");
}

void FirebaseInitializer::Init() {
    // Set before the check starts and not reset here, so a repeated call does nothing, even after
    // a failed check.
    if (_initStarted) return;
    _initStarted = true;
    platform::Log::Info("[Firebase] Checking dependencies...");
    platform::WeakRef<FirebaseInitializer> self(this);
    platform::RemoteConfig::CheckAndFixDependenciesAsync([self](platform::TaskStatus task,
                                                                platform::DependencyStatus status,
                                                                const std::string& error) {
        if (FirebaseInitializer* live = self.Get()) live->OnDependencies(task, status, error);
    });
}

void FirebaseInitializer::OnDependencies(platform::TaskStatus task,
                                         platform::DependencyStatus status,
                                         const std::string& error) {
    // A failed check, here or by status below, stops the chain before the fetch and the fallback
    // start. The flag stays unset and the event is not raised, so reads go on with cached and
    // built-in values.
    if (task != platform::TaskStatus::RanToCompletion) {
        platform::Log::Error("[Firebase] Dependency check failed: " + error);
        return;
    }
    const std::string name = platform::DependencyStatusName(status);
    platform::Log::Info("[Firebase] Dependency status: " + name);
    if (status != platform::DependencyStatus::Available) {
        platform::Log::Error("[Firebase] Could not resolve all dependencies: " + name);
        return;
    }
    InitializeFirebase();
}

void FirebaseInitializer::InitializeFirebase() {
    try {
        platform::Log::Info("[Firebase] Initializing Firebase...");
        platform::CloudAnalytics::SetAnalyticsCollectionEnabled(true);
        platform::WeakRef<FirebaseInitializer> self(this);
        platform::RemoteConfig::FetchAsync(
            0.0, [self](platform::TaskStatus task, const std::string& error) {
                if (FirebaseInitializer* live = self.Get()) live->OnFetch(task, error);
            });
        // Bounds the wait for a fetch that never reports back. An exception from the calls above
        // skips this line too, so there is then no fallback.
        StartCoroutine(FallbackRoutine());
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Firebase] Initialization exception: ") + e.what());
    }
}

void FirebaseInitializer::OnFetch(platform::TaskStatus task, const std::string& error) {
    // The flag goes before the event on the cancelled and error paths, after it
    // on the others, so a listener of those sees cached or built-in values and
    // reads again once initialised.
    if (task == platform::TaskStatus::Canceled) {
        platform::Log::Warning("[Firebase] RemoteConfig fetch canceled");
        MarkInitialized();
        Raise();
        return;
    }
    if (task == platform::TaskStatus::Faulted) {
        // No server is this build's own way to play, not a fault: said at info level.
        platform::Log::Write(platform::RemoteConfig::HasServer() ? platform::LogLevel::Error
                                                                 : platform::LogLevel::Info,
                             "[Firebase] RemoteConfig fetch error: " + error);
        MarkInitialized();
        Raise();
        return;
    }
    platform::Log::Info("[Firebase] Fetch completed successfully");
    // A task that ran to completion can still stand for a failed fetch; only the status in this
    // info tells them apart.
    fetchInfo_ = platform::RemoteConfig::Info();
    switch (fetchInfo_.lastFetchStatus) {
        case platform::LastFetchStatus::Success: {
            platform::WeakRef<FirebaseInitializer> self(this);
            // The one outcome that neither raises nor marks right away: fetched values can be read
            // only once activated, so OnActivated does both.
            platform::RemoteConfig::ActivateAsync([self](bool) {
                if (FirebaseInitializer* live = self.Get()) live->OnActivated();
            });
            break;
        }
        case platform::LastFetchStatus::Failure:
            platform::Log::Warning(
                std::string("[Firebase] Fetch failed: ") +
                platform::FetchFailureReasonName(fetchInfo_.lastFetchFailureReason));
            Raise();
            MarkInitialized();
            break;
        case platform::LastFetchStatus::Pending:
            platform::Log::Warning("[Firebase] Fetch is still pending...");
            Raise();
            MarkInitialized();
            break;
    }
}

void FirebaseInitializer::OnActivated() {
    Raise();
    platform::Log::Info("[Firebase] RemoteConfig activated (last fetch " +
                        platform::CalendarClock::FormatInvariant(fetchInfo_.fetchTime) + ")");
    MarkInitialized();
}

platform::Routine FirebaseInitializer::FallbackRoutine() {
    co_await platform::WaitForSeconds{kFallbackSeconds};
    // Checked once, after the delay. A fetch that completes later still runs its own path to the
    // end.
    if (isInitialized_) co_return;
    platform::Log::Warning("[Firebase] Activation fallback triggered");
    // Shared with the SDK's callback, which may come after this routine is gone.
    auto activated = std::make_shared<bool>(false);
    platform::RemoteConfig::ActivateAsync([activated](bool) { *activated = true; });
    // A plain pointer is enough for the wait: `activated` lives in the coroutine's frame as long
    // as the wait does.
    const bool* done = activated.get();
    co_await platform::WaitUntil([done] { return *done; });
    Raise();
    MarkInitialized();
    platform::Log::Info("[Firebase] Initialized by fallback");
}

void FirebaseInitializer::MarkInitialized() {
    isInitialized_ = true;
}

void FirebaseInitializer::Raise() {
    // Can happen more than once in a run: a fetch that ends after the fallback raises again, so
    // listeners must accept repeated calls.
    OnFirebaseInitialized().Raise();
}

void FirebaseInitializer::ParseWarning(const std::string& key, const std::string& error) {
    platform::Log::Warning("[Firebase] Failed to parse key " + key + ": " + error);
}

void FirebaseInitializer::WrongType(const std::string& key, const std::string& raw,
                                    const char* kind) {
    // The value comes from outside: a long one is cut short in the line.
    constexpr std::size_t kShown = 64;
    std::string shown(platform::Trim(raw));
    // The limit counts bytes: a value of 70 is logged as its first 64 followed by "...".
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    ParseWarning(key, "the value " + shown + " is not " + kind);
}

std::optional<RawConfig> FirebaseInitializer::GetConfig(const std::string& key) {
    if (!ValidKey(key)) return std::nullopt;
    RawConfig config;
    bool found = false;
    // Until the flag is set the remote source is not asked, even if values have already been
    // activated.
    if (IsInitialized()) {
        const std::string remote = platform::RemoteConfig::GetValue(key);
        // An empty remote value counts as absent and lets the cached file answer.
        if (!remote.empty()) {
            config.Key = key;
            config.Source = RawConfig::SourceType::Firebase;
            config.RawData = platform::Trim(remote);
            found = true;
        }
    }
    if (!found) {
        const std::filesystem::path cache = CachePath(key);
        if (platform::Files::OwnFolder(cache.parent_path(), false)) {
            // One larger than a cached value may be is not one the cache wrote.
            if (std::optional<std::string> text =
                    platform::Files::ReadText(cache, kMaxCachedValueBytes)) {
                config.Key = key;
                config.Source = RawConfig::SourceType::LocalStorage;
                config.RawData = std::move(*text);
                // An empty file counts as absent too. The fields already filled are then
                // overwritten by the resource or dropped with `config`.
                found = !config.RawData.empty();
            }
        }
    }
    if (!found) {
        if (std::optional<std::string> text =
                platform::Resources::LoadText(std::string(kBuiltInFolder) + key)) {
            config.Key = key;
            config.Source = RawConfig::SourceType::Resources;
            config.RawData = *text;
            // Unlike the other two sources, an empty resource counts as found; it is not cached,
            // and the typed reads turn it into their default.
            found = true;
        }
    }
    if (!found) return std::nullopt;
    // A value that came from the cache is not written back to it. A built-in one is stored like a
    // remote one, so once written, a later read without a remote value reports LocalStorage.
    if (!config.RawData.empty() && config.Source != RawConfig::SourceType::LocalStorage)
        Cache(key, config.RawData);
    return config;
}

void FirebaseInitializer::Cache(const std::string& key, const std::string& value) {
    // The same limit as for reading in GetConfig, so nothing is stored that could not be read
    // back. A refused value leaves an earlier file of this key as it was.
    if (value.size() > kMaxCachedValueBytes) {
        platform::Log::Once(platform::LogLevel::Warning,
                            "[Firebase] The value of " + key + " is " +
                                std::to_string(value.size()) + " bytes, more than the " +
                                std::to_string(kMaxCachedValueBytes) +
                                " a cached value may hold; it is not cached");
        return;
    }
    const std::filesystem::path cache = CachePath(key);
    const std::filesystem::path folder = cache.parent_path();
    if (!platform::Files::OwnFolder(folder, true)) return;
    // An unchanged value is not written (and synced) again on every read.
    if (platform::Files::ReadText(cache, kMaxCachedValueBytes) == value) return;
    // What the other values' files take, without following anything out of the folder.
    std::uintmax_t others = 0;
    std::error_code ec;
    // The error_code forms keep a folder that cannot be listed from throwing; the loop just ends
    // and the sum holds what was counted so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Kept apart from `ec`, so an entry whose type or size cannot be read is left out of the
        // sum without ending the loop.
        std::error_code sizeError;
        // This key's own file is left out because the new value replaces it. With a limit of 100,
        // others at 70, an old file of 20 and a new value of 30, the total is exactly 100 and
        // passes; counting the old file would give 120 and refuse it.
        if (it->path() != cache &&
            it->symlink_status(sizeError).type() == std::filesystem::file_type::regular) {
            const std::uintmax_t size = it->file_size(sizeError);
            if (!sizeError) others += size;
        }
    }
    if (others + value.size() > kMaxCacheBytes) {
        platform::Log::Once(platform::LogLevel::Warning,
                            "[Firebase] The cache " + folder.string() + " is full (at most " +
                                std::to_string(kMaxCacheBytes) +
                                " bytes); a value that would take it past that is not cached");
        return;
    }
    platform::Files::WriteAtomic(cache, value);
}

std::string FirebaseInitializer::Get(const std::string& key, const std::string& defaultValue) {
    const std::optional<RawConfig> config = GetConfig(key);
    // A missing key and an empty value look the same to the caller: both give the default.
    if (!config || config->RawData.empty()) return defaultValue;
    return config->RawData;
}

// Past the plain forms, the text is read as JSON; anything else, JSON or not, is a value of
// another type.
int FirebaseInitializer::Get(const std::string& key, int defaultValue) {
    const std::optional<RawConfig> config = GetConfig(key);
    if (!config || config->RawData.empty()) return defaultValue;
    if (std::optional<int> value = platform::ParseInt(config->RawData)) return *value;
    const std::optional<platform::json> j = platform::Json::Parse(config->RawData);
    if (j && j->is_number_integer()) {
        const auto v = j->get<std::int64_t>();
        // An integer such as 3000000000 that gets this far fits 64 bits but not an int, so it
        // falls through to the warning and the default instead of being truncated.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    WrongType(key, config->RawData, "a 32-bit integer");
    return defaultValue;
}

bool FirebaseInitializer::Get(const std::string& key, bool defaultValue) {
    const std::optional<RawConfig> config = GetConfig(key);
    if (!config || config->RawData.empty()) return defaultValue;
    // Trimmed and lowered first, so " TRUE " is accepted as well.
    const std::string text = Lower(std::string(platform::Trim(config->RawData)));
    if (text == "true") return true;
    if (text == "false") return false;
    const std::optional<platform::json> j = platform::Json::Parse(config->RawData);
    if (j && j->is_boolean()) return j->get<bool>();
    // Any integer other than 0 counts as true, so 2 and -1 do. A fraction such as 1.0 is not an
    // integer in JSON and ends in the warning and the default.
    if (j && j->is_number_integer()) return j->get<std::int64_t>() != 0;
    WrongType(key, config->RawData, "a flag");
    return defaultValue;
}

float FirebaseInitializer::Get(const std::string& key, float defaultValue) {
    const std::optional<RawConfig> config = GetConfig(key);
    if (!config || config->RawData.empty()) return defaultValue;
    if (std::optional<float> value = platform::ParseFloat(config->RawData)) return *value;
    const std::optional<platform::json> j = platform::Json::Parse(config->RawData);
    // A number the parser refused for its size; one too large must not become infinity.
    if (j && j->is_number()) {
        // Read as a double so the range can be checked before narrowing: 1e39 is finite here but
        // above the float maximum of about 3.4e38, so it gives the default, while 1e-50 passes and
        // becomes 0.
        const double value = j->get<double>();
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
            return static_cast<float>(value);
    }
    WrongType(key, config->RawData, "a number");
    return defaultValue;
}

}  // namespace foundation
