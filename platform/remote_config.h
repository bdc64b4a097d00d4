#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/time.h"

namespace platform {

// How an asynchronous remote-configuration call ended.
enum class TaskStatus { RanToCompletion, Faulted, Canceled };

// Outcome of the dependency check; only Available lets the SDK run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingPermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
const char* LastFetchStatusName(LastFetchStatus status);
const char* FetchFailureReasonName(FetchFailureReason reason);

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // When the last successful fetch finished; the epoch before any.
    CalendarClock::TimePoint fetchTime{};
};

// Local stand-in for the remote-configuration SDK. The "server" is a JSON object of key-value
// pairs in a file: the one given with --remote-config, else remote_config.json in the data
// folder when present. Without a file a fetch fails the way it does on a device without network.
// Results arrive on the main thread in a later frame; no call throws.
class RemoteConfig {
public:
    using DependencyCallback =
        std::function<void(TaskStatus task, DependencyStatus status, const std::string& error)>;
    using FetchCallback = std::function<void(TaskStatus task, const std::string& error)>;
    using ActivateCallback = std::function<void(bool changed)>;

    // The file holding the remote values (--remote-config); empty: the data folder's default.
    static void SetSourcePath(std::filesystem::path path);
    static std::filesystem::path SourcePath();
    // Whether there is a server to fetch from: values set by a test, a --remote-config file, or
    // remote_config.json in the data folder. Without one a fetch fails as it does on a device
    // without network, which is how this build plays unless it is given a file.
    static bool HasServer();

    static void CheckAndFixDependenciesAsync(DependencyCallback done);

    // Reads the remote values into the fetched set (not yet active). A cache expiry above zero
    // is accepted and ignored: the stand-in always goes to its source.
    static void FetchAsync(double cacheExpirationSeconds, FetchCallback done);
    static RemoteConfigInfo Info();
    // Makes the fetched values active; `changed` is true when there were fetched values.
    static void ActivateAsync(ActivateCallback done);

    // The active value of `key` as text ("" when there is none). Non-text JSON values read as
    // their JSON text (true, 42, {"a":1}).
    static std::string GetValue(const std::string& key);
    static bool HasValue(const std::string& key);
    // The active value read as a type; none when absent or not of that type.
    static std::optional<long long> GetLong(const std::string& key);
    static std::optional<double> GetDouble(const std::string& key);
    // "true"/"false" in any letter case, or 1/0.
    static std::optional<bool> GetBoolean(const std::string& key);

    // Test knobs: how the stand-in behaves. Latencies are seconds of real time.
    struct Behaviour {
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        // Non-empty: the dependency check itself faults with this text.
        std::string dependencyError;
        float dependencyLatency = 0.0f;
        float fetchLatency = 0.25f;
        float activateLatency = 0.0f;
        // Set: the fetch task ends this way whatever the source holds.
        std::optional<TaskStatus> forcedFetchTask;
        // Set: a completed fetch reports this status (values are not taken unless Success).
        std::optional<LastFetchStatus> forcedLastFetchStatus;
    };
    static Behaviour& Settings();
    // Set: the server's values, in place of any file (tests).
    static void SetServerValues(std::optional<std::map<std::string, std::string>> values);

    // Everything back to the start: no values, default behaviour, no source path.
    static void Reset();
};

}  // namespace platform
