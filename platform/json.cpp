/*
 * Checks size and bracket depth in one linear scan before nlohmann's parser sees the text; a
 * failed scan or parse ends as an empty optional, which ParseOrThrow turns into an exception.
 */
#include "platform/json.h"

#include <stdexcept>
#include <utility>

namespace platform {

bool Json::WithinLimits(std::string_view text) {
    if (text.size() > kMaxBytes) return false;
    // Brackets inside strings do not nest; an escaped quote does not end a string.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Both bracket kinds share one count: with a limit of 64, the 64th open bracket passes
            // and the 65th is refused.
            if (++depth > kMaxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<json> Json::Parse(std::string_view text) {
    if (!WithinLimits(text)) return std::nullopt;
    // The false turns parser exceptions off; bad text comes back as a discarded value.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<ordered_json> Json::ParseOrdered(std::string_view text) {
    if (!WithinLimits(text)) return std::nullopt;
    ordered_json value = ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

json Json::ParseOrThrow(std::string_view text) {
    std::optional<json> value = Parse(text);
    if (!value) throw std::runtime_error("not JSON within the size and depth limits");
    return std::move(*value);
}

}  // namespace platform
