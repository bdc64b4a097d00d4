/*
 * Checks the UTF-8 helpers on characters of one to four bytes and on broken sequences, written as
 * raw bytes.
 */
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8Test, LengthInUtf16Units) {
    struct Case {
        const char* text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},          // é
        {"\xE2\x99\xA0", 1},      // ♠
        {"\xF0\x9F\x98\x80", 2},  // 😀
        {"a\xF0\x9F\x83\x81"
         "b",
         4},              // a🃁b
        {"\xFF", 1},      // stray byte counts as one replacement
        {"\xE2\x99", 2},  // truncated sequence: each byte replaced
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf8Test, TruncateNeverSplitsACodePoint) {
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // escape before it.
    const std::string text =
        "ab\xF0\x9F\x98\x80"
        "c";  // 5 units
    EXPECT_EQ(TruncateUtf16(text, 2), "ab");
    EXPECT_EQ(TruncateUtf16(text, 3), "ab");  // the emoji needs 2
    // Two units for "ab" and two for the emoji meet the limit exactly.
    EXPECT_EQ(TruncateUtf16(text, 4), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(TruncateUtf16(text, 99), text);
}

TEST(Utf8Test, SanitizeAndBackspace) {
    EXPECT_EQ(SanitizeUtf8("a\xC0\xAF"
                           "b"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");  // overlong '/'
    // The three bytes decode to 0xD800 and are refused; A0 and 80 then fail as lone continuation
    // bytes, giving three replacements.
    EXPECT_EQ(SanitizeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    EXPECT_EQ(SanitizeUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(DropLastCodePoint("a\xF0\x9F\x98\x80"), "a");
    EXPECT_EQ(DropLastCodePoint("\xC3\xA9"), "");
    EXPECT_EQ(DropLastCodePoint(""), "");
}

}  // namespace
}  // namespace platform
