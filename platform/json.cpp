/*
 * Parses text with the library's exceptions turned off and turns its discarded value, the mark of
 * malformed input, into an empty optional.
 */
#include "platform/json.h"

namespace platform {

std::optional<json> Json::Parse(std::string_view text) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Object members keep the order they have in the text.
std::optional<ordered_json> Json::ParseOrdered(std::string_view text) {
    ordered_json value = ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace platform
