/*
 * Measures, cuts and repairs UTF-8 text. Utf16Length, TruncateUtf16 and SanitizeUtf8 walk forward
 * with Decode; when it returns 0 they count or replace that single byte and advance by one, so the
 * loop still ends on broken input. DropLastCodePoint looks at bytes from the end instead. The
 * returned views point into the caller's text and must not outlive it.
 */
#include "platform/ui/utf8.h"

namespace platform {

namespace {

// Decodes one code point at `pos`; returns its byte length, or 0 for an invalid sequence.
// Overlong forms, surrogates and values past U+10FFFF are invalid.
std::size_t Decode(std::string_view s, std::size_t pos, char32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, so that a sequence cut off at the end is not read past the text.
    if (pos + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // A value below min would fit a shorter form: C0 AF gives 0x2F, under 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        std::size_t len = Decode(utf8, pos, cp);
        if (len == 0) {
            ++units;
            ++pos;
            continue;
        }
        // Code points from 0x10000 up take a surrogate pair in UTF-16.
        units += cp >= 0x10000 ? 2 : 1;
        pos += len;
    }
    return units;
}

std::string_view TruncateUtf16(std::string_view utf8, std::size_t limit) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        std::size_t len = Decode(utf8, pos, cp);
        std::size_t width = (len != 0 && cp >= 0x10000) ? 2 : 1;
        if (len == 0) len = 1;
        if (units + width > limit) break;
        units += width;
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
        std::size_t len = Decode(bytes, pos, cp);
        if (len == 0) {
            // One bad byte becomes three, so the result can outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            ++pos;
        } else {
            out.append(bytes.substr(pos, len));
            pos += len;
        }
    }
    return out;
}

std::string_view DropLastCodePoint(std::string_view utf8) {
    if (utf8.empty()) return utf8;
    std::size_t pos = utf8.size() - 1;
    // Step back over continuation bytes, at most three.
    for (int i = 0; i < 3 && pos > 0 && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80;
         ++i) {
        --pos;
    }
    // For "a" plus a four-byte emoji, pos steps from 4 to 1, which leaves "a".
    return utf8.substr(0, pos);
}

}  // namespace platform
