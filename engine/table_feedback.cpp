#include "engine/table_feedback.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

TableFeedback::HapticSink& Haptic() {
    static TableFeedback::HapticSink sink;
    return sink;
}

}  // namespace

// A failing vibration must never stop the deal that asked for it.
void TableFeedback::PlayHaptic(Impact impact) {
    if (!Haptic()) return;
    try {
        Haptic()(impact);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Haptic failed: ") + e.what());
    }
}

void TableFeedback::SetHapticSink(HapticSink sink) {
    Haptic() = std::move(sink);
}

}  // namespace engine
