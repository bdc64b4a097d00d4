/*
 * Plays the part of a remote-configuration service, with a local JSON file or values set in memory
 * as its server. A fetch puts the server's values in a waiting slot, activation moves them into
 * the active set, and the getters read only that set. Dependency checks, fetches and activations
 * answer through MainThreadQueue after a configurable latency. All steps share one State, whose
 * behaviour settings can force outcomes.
 */
#include "platform/remote_config.h"

#include <cctype>
#include <exception>
#include <utility>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"

namespace platform {

namespace {

using Values = std::map<std::string, std::string>;

struct State {
    std::filesystem::path sourcePath;
    RemoteConfig::Behaviour behaviour;
    // When set, these stand in for the file; an empty map still counts as a reachable server with
    // no values.
    std::optional<Values> serverValues;
    std::optional<Values> fetched;  // waiting for activation
    Values active;
    RemoteConfigInfo info;
};

State& S() {
    // Built on first use. Reset() assigns into this same object, so references from S() stay
    // valid.
    static State state;
    return state;
}

std::filesystem::path ServerPath() {
    const State& s = S();
    // Worked out on each call, so a new source path or data folder takes effect at once.
    return !s.sourcePath.empty() ? s.sourcePath : DataFolder::Path() / "remote_config.json";
}

// The server's values, or the reason the server cannot be reached.
std::optional<Values> ReadServer(std::string& error) {
    State& s = S();
    if (s.serverValues) return s.serverValues;
    const bool explicitPath = !s.sourcePath.empty();
    const std::filesystem::path path = ServerPath();
    // Only the default file can fail here by being absent, which plays the part of having no
    // network. An explicit path passes and fails at the read below, with its own message.
    if (!RemoteConfig::HasServer()) {
        error = "the remote-configuration server cannot be reached (no network)";
        return std::nullopt;
    }
    // The player's own --remote-config file may be a link; the data folder's never is followed.
    const std::optional<std::string> text = Files::ReadText(
        path, Files::kMaxReadBytes, explicitPath ? Files::Links::kFollow : Files::Links::kRefuse);
    if (!text) {
        error = "cannot read the remote-configuration file " + path.string();
        return std::nullopt;
    }
    const std::optional<json> parsed = Json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        error = "the remote-configuration file " + path.string() + " is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        // Strings are kept bare and other values as compact JSON text, so 5 and "5" both become 5
        // and the typed getters can parse either. The replace handler keeps dump() from throwing
        // on invalid UTF-8.
        values[it.key()] = it->is_string()
                               ? it->get<std::string>()
                               : it->dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return values;
}

void CompleteFetch(const RemoteConfig::FetchCallback& done) {
    State& s = S();
    // The task's outcome and the last fetch status are separate: a task can run to completion
    // while the forced status says Failure or Pending, and then nothing is stored for activation.
    TaskStatus task = TaskStatus::RanToCompletion;
    std::string error;
    std::optional<Values> values;
    if (s.behaviour.forcedFetchTask) {
        task = *s.behaviour.forcedFetchTask;
        if (task == TaskStatus::Faulted) error = "the fetch failed";
    } else {
        values = ReadServer(error);
        if (!values) task = TaskStatus::Faulted;
    }
    if (task == TaskStatus::RanToCompletion) {
        const LastFetchStatus status =
            s.behaviour.forcedLastFetchStatus.value_or(LastFetchStatus::Success);
        s.info.lastFetchStatus = status;
        if (status == LastFetchStatus::Success) {
            // A forced RanToCompletion skips ReadServer, so there are no values and an empty set
            // is fetched; activating it clears the active values.
            s.fetched = values.value_or(Values{});
            s.info.fetchTime = Clocks::Calendar().Now();
        } else if (status == LastFetchStatus::Failure) {
            s.info.lastFetchFailureReason = FetchFailureReason::Error;
        }
    } else if (task == TaskStatus::Faulted) {
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    // Called last, so a callback that asks for Info() or activates sees this fetch's result.
    if (done) done(task, error);
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissingPermission:
            return "UnavailableMissingPermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a number outside the enumerators, which a cast can produce.
    return "UnavailableOther";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Error";
}

void RemoteConfig::SetSourcePath(std::filesystem::path path) {
    S().sourcePath = std::move(path);
}

std::filesystem::path RemoteConfig::SourcePath() {
    return S().sourcePath;
}

bool RemoteConfig::HasServer() {
    const State& s = S();
    // A set source path counts without looking at the disk.
    return s.serverValues || !s.sourcePath.empty() || Files::Exists(ServerPath());
}

void RemoteConfig::CheckAndFixDependenciesAsync(DependencyCallback done) {
    // Copied now, so changes to Settings() while the answer is queued do not alter it.
    const RemoteConfig::Behaviour behaviour = S().behaviour;
    MainThreadQueue::Post(
        [done = std::move(done), behaviour] {
            if (!done) return;
            if (!behaviour.dependencyError.empty()) {
                done(TaskStatus::Faulted, behaviour.dependencyStatus, behaviour.dependencyError);
            } else {
                done(TaskStatus::RanToCompletion, behaviour.dependencyStatus, "");
            }
        },
        behaviour.dependencyLatency);
}

void RemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/, FetchCallback done) {
    // Each call fetches anew, as the cache time is ignored. The latency is taken now, but forced
    // outcomes and server values are read when the task runs.
    MainThreadQueue::Post([done = std::move(done)] { CompleteFetch(done); },
                          S().behaviour.fetchLatency);
}

RemoteConfigInfo RemoteConfig::Info() {
    return S().info;
}

void RemoteConfig::ActivateAsync(ActivateCallback done) {
    MainThreadQueue::Post(
        [done = std::move(done)] {
            State& s = S();
            // True whenever a fetch was waiting, even if its values equal the active ones; a
            // second activation without a new fetch reports false.
            const bool changed = s.fetched.has_value();
            if (s.fetched) {
                // The whole set is replaced, so keys the server no longer has disappear.
                s.active = std::move(*s.fetched);
                // Moving from the map leaves the optional engaged, so without the reset the next
                // activation would install a moved-from map.
                s.fetched.reset();
            }
            if (done) done(changed);
        },
        S().behaviour.activateLatency);
}

std::string RemoteConfig::GetValue(const std::string& key) {
    const Values& active = S().active;
    auto it = active.find(key);
    // An absent key and a stored empty string look the same here; HasValue tells them apart.
    return it == active.end() ? std::string() : it->second;
}

bool RemoteConfig::HasValue(const std::string& key) {
    return S().active.count(key) > 0;
}

std::optional<long long> RemoteConfig::GetLong(const std::string& key) {
    const std::optional<json> value = Json::Parse(GetValue(key));
    // Text such as 5.0 is a JSON float and gives nullopt here, while GetDouble accepts both 5 and
    // 5.0.
    if (!value || !value->is_number_integer()) return std::nullopt;
    return value->get<long long>();
}

std::optional<double> RemoteConfig::GetDouble(const std::string& key) {
    const std::optional<json> value = Json::Parse(GetValue(key));
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<bool> RemoteConfig::GetBoolean(const std::string& key) {
    std::string text = GetValue(key);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    // Nothing is trimmed, so "true" with a space before it ends up here too.
    return std::nullopt;
}

RemoteConfig::Behaviour& RemoteConfig::Settings() {
    // This is the live object: edits through the reference apply to later calls, and the fetch
    // outcome also to fetches already queued.
    return S().behaviour;
}

void RemoteConfig::SetServerValues(std::optional<std::map<std::string, std::string>> values) {
    // Passing nullopt goes back to the file. Active values stay as they are until the next fetch
    // and activation.
    S().serverValues = std::move(values);
}

void RemoteConfig::Reset() {
    // Queued tasks are not withdrawn; a fetch or activation still waiting will run against the
    // fresh state.
    S() = State{};
}

}  // namespace platform
