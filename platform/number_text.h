#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Numbers written as text by remote configuration and stored values, read one way everywhere:
// white space around is allowed, and one leading sign; nothing else (no "+-5", no "0x10", no
// "inf" or "nan", no digit grouping).

// `text` without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);

// A decimal 32-bit integer; none when the text is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);

// A finite number in the invariant culture: dot for decimals, optional exponent; none when the
// text is not one or does not fit in a float.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace platform
