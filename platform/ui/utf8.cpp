#include "platform/ui/utf8.h"

#include <utf8.h>

#include <algorithm>

namespace platform {

namespace {

// Decodes one code point at `pos`; returns its byte length, or 0 when the byte there does not
// start a valid sequence (overlong forms, surrogates and values past U+10FFFF are invalid). Each
// such byte then stands for one replacement character on its own.
std::size_t Decode(std::string_view s, std::size_t pos, char32_t& cp) {
    const char* at = s.data() + pos;
    // No sequence is longer than four bytes: validating those is enough for the first one.
    const char* window = s.data() + std::min(s.size(), pos + 4);
    if (utf8::find_invalid(at, window) == at) return 0;
    const char* next = at;
    cp = utf8::unchecked::next(next);
    return static_cast<std::size_t>(next - at);
}

// UTF-16 units of the character at `pos` and its byte length (an invalid byte: 1 and 1).
std::size_t Step(std::string_view s, std::size_t pos, std::size_t& units) {
    char32_t cp = 0;
    const std::size_t len = Decode(s, pos, cp);
    units = len != 0 && cp >= 0x10000 ? 2 : 1;
    return len != 0 ? len : 1;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t total = 0;
    for (std::size_t pos = 0, units = 0; pos < utf8.size(); total += units)
        pos += Step(utf8, pos, units);
    return total;
}

std::string_view TruncateUtf16(std::string_view utf8, std::size_t limit) {
    std::size_t total = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t units = 0;
        const std::size_t len = Step(utf8, pos, units);
        if (total + units > limit) break;
        total += units;
        pos += len;
    }
    return utf8.substr(0, pos);
}

std::string SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        const std::size_t len = Decode(bytes, pos, cp);
        if (len == 0) {
            utf8::append(0xFFFDu, std::back_inserter(out));
            ++pos;
        } else {
            out.append(bytes.substr(pos, len));
            pos += len;
        }
    }
    return out;
}

std::string_view DropLastCodePoint(std::string_view utf8) {
    // Walks forward, so an invalid byte goes as the one character it counts as.
    std::size_t last = 0;
    for (std::size_t pos = 0, units = 0; pos < utf8.size(); pos += Step(utf8, pos, units))
        last = pos;
    return utf8.substr(0, last);
}

}  // namespace platform
