#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text is UTF-8 throughout the game; lengths that players and limits see are counted in UTF-16
// code units (a character outside the basic plane, such as most emoji, counts 2), the unit the
// game's names and limits were designed around.

// UTF-16 length of valid UTF-8 text; an invalid byte counts as one replacement character.
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix of whole code points whose UTF-16 length is at most `limit`.
std::string_view TruncateUtf16(std::string_view utf8, std::size_t limit);

// Replaces every invalid byte sequence by U+FFFD, so later code can trust the bytes.
std::string SanitizeUtf8(std::string_view bytes);

// Removes the last code point (what a backspace removes).
std::string_view DropLastCodePoint(std::string_view utf8);

}  // namespace platform
