#pragma once

#include <algorithm>
#include <limits>

namespace platform {

// Counters and sums that grow with play (coins, sessions, hands, scores) stop at the ends of
// their type instead of wrapping, whatever a stored value started them at.
template <class T>
constexpr T AddClamped(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace platform
