#pragma once

#include <string>

#include "platform/time.h"

namespace foundation {

// One looked-up remote-configuration value and where it came from.
struct RawConfig {
    enum class SourceType { Nan = 0, Firebase = 1, Resources = 2, LocalStorage = 3 };

    SourceType Source = SourceType::Nan;
    std::string Key;
    std::string RawData;
    platform::CalendarClock::TimePoint creationTime = platform::Clocks::Calendar().Now();
};

}  // namespace foundation
