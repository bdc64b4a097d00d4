/*
 * Passes the table's sound and vibration requests to two replaceable sinks, one for each kind. A
 * request without a sink is dropped, and a standard exception from a sink is logged instead of
 * reaching the caller.
 */
#include "engine/table_feedback.h"

#include <exception>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

TableFeedback::SoundSink& Sound() {
    static TableFeedback::SoundSink sink;
    return sink;
}

TableFeedback::HapticSink& Haptic() {
    static TableFeedback::HapticSink sink;
    return sink;
}

}  // namespace

// A failing sound or vibration must never stop the deal that asked for it.
void TableFeedback::PlaySound(const std::string& soundEvent) {
    // Calling an empty function would throw, so an unset sink is tested first.
    if (!Sound()) return;
    try {
        Sound()(soundEvent);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Sound ") + soundEvent + " failed: " + e.what());
    }
}

void TableFeedback::PlayHaptic(Impact impact) {
    if (!Haptic()) return;
    try {
        Haptic()(impact);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Haptic failed: ") + e.what());
    }
}

// Replaces the earlier sink; there is one at a time.
void TableFeedback::SetSoundSink(SoundSink sink) {
    Sound() = std::move(sink);
}

void TableFeedback::SetHapticSink(HapticSink sink) {
    Haptic() = std::move(sink);
}

}  // namespace engine
