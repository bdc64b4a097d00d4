#pragma once

namespace foundation {

class Utils {
public:
    // True when `value` equals a default-constructed M. Compares with M's ==, which for records
    // is the member-by-member (defaulted) comparison.
    template <class M>
    static bool IsDefault(const M& value) {
        return value == M{};
    }
};

}  // namespace foundation
