/*
 * Boots the listed modules through a coroutine that makes one pass over the list per frame. An
 * entry is started once its guard bits have launched, then polled in later passes until it reports
 * ready. Failures set the launched bit too, so that what they guard can still start, and the
 * routine ends when the launched bits cover the list.
 */
#include "foundation/extension_installer.h"

#include <exception>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace foundation {

namespace {

std::string EntryLabel(const ServiceInstaller& entry) {
    return "\"" + entry.Key + "\" (" + std::to_string(static_cast<std::uint32_t>(entry.Service)) +
           ")";
}

}  // namespace

void ExtensionInstaller::Awake() {
    platform::Engine::Instance().SetTargetFrameRate(60);
    // There is no online-services layer to bring up on the desktop; nothing waits for one.
    platform::Object::DontDestroyOnLoad(gameObject());
}

void ExtensionInstaller::Start() {
    StartCoroutine(StartupRoutine());
}

void ExtensionInstaller::StartEntry(ServiceInstaller& entry) {
    // Marked as called whatever Init does, so the entry is not started again in a later pass.
    called_ |= entry.Service;
    try {
        entry.Init();
    } catch (const std::exception& e) {
        platform::Log::Error("[ExtensionInstaller] Start-up module " + EntryLabel(entry) +
                             " failed to start: " + e.what() + "; counted as launched");
        _launched |= entry.Service;
    } catch (...) {
        platform::Log::Error("[ExtensionInstaller] Start-up module " + EntryLabel(entry) +
                             " failed to start; counted as launched");
        _launched |= entry.Service;
    }
}

platform::Routine ExtensionInstaller::StartupRoutine() {
    modules_ = Installers;
    _launched = ServiceMask::None;
    called_ = ServiceMask::None;
    allModules_ = ServiceMask::None;
    for (ServiceInstaller& entry : modules_) {
        allModules_ |= entry.Service;
        if (!entry.LookUpEssential()) {
            // Nothing to start: the modules it guards must not wait for it forever.
            platform::Log::Error("[ExtensionInstaller] Start-up entry " + EntryLabel(entry) +
                                 " has no module on its source; counted as launched");
            called_ |= entry.Service;
            _launched |= entry.Service;
        }
    }
    bool first = true;
    while (true) {
        // The first pass skips the end test, so even an empty list finishes in the second frame
        // rather than the first.
        if (!first && HasAll(_launched, allModules_)) break;
        first = false;
        for (ServiceInstaller& entry : modules_) {
            // An entry takes one branch per pass, so one started now is polled in the next pass at
            // the earliest. _launched changes during the pass: an entry listed after its guard can
            // start in the frame the guard launches, while one listed before it waits another
            // frame.
            if (!HasAll(called_, entry.Service)) {
                if (!HasAll(_launched, entry.Guard)) continue;
                StartEntry(entry);
            } else if (!HasAll(_launched, entry.Service) && entry.IsInitialized()) {
                _launched |= entry.Service;
            }
        }
        co_await platform::NextFrame{};
    }
    finished_ = true;
}

}  // namespace foundation
