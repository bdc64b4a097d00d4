/*
 * Passes an impact to the given vibration sink and turns a std::exception from it into an error
 * log line.
 */
#include "engine/table_feedback.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace engine {

void TableFeedback::PlayHaptic(const HapticSink& sink, Impact impact) {
    if (!sink) return;
    try {
        sink(impact);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Haptic failed: ") + e.what());
    }
}

}  // namespace engine
