/*
 * Records each played haptic preset with its unscaled time in a bounded queue, and counts the
 * plays separately; Clear resets both.
 */
#include "platform/haptics.h"

#include "platform/time.h"

namespace platform {

namespace {
// A local static is built on first use, so the queue exists even if another static initializer
// plays a preset.
std::deque<Haptics::Impact>& Record() {
    static std::deque<Haptics::Impact> record;
    return record;
}
long long count = 0;
}  // namespace

const char* HapticPatternName(HapticPatterns pattern) {
    switch (pattern) {
        case HapticPatterns::Selection:
            return "Selection";
        case HapticPatterns::Success:
            return "Success";
        case HapticPatterns::Warning:
            return "Warning";
        case HapticPatterns::Failure:
            return "Failure";
        case HapticPatterns::LightImpact:
            return "LightImpact";
        case HapticPatterns::MediumImpact:
            return "MediumImpact";
        case HapticPatterns::HeavyImpact:
            return "HeavyImpact";
        case HapticPatterns::RigidImpact:
            return "RigidImpact";
        case HapticPatterns::SoftImpact:
            return "SoftImpact";
        case HapticPatterns::None:
            return "None";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

void Haptics::PlayPreset(HapticPatterns pattern) {
    // None leaves both the queue and the count untouched.
    if (pattern == HapticPatterns::None) return;
    Record().push_back({pattern, Time::UnscaledNow()});
    // Drops the oldest entry once the limit is passed. The count keeps rising, so PlayCount can
    // exceed the size of Played.
    if (Record().size() > kMaxRecords) Record().pop_front();
    ++count;
}

const std::deque<Haptics::Impact>& Haptics::Played() {
    return Record();
}

long long Haptics::PlayCount() {
    return count;
}

void Haptics::Clear() {
    Record().clear();
    count = 0;
}

}  // namespace platform
