/*
 * Runs one table of texts through both ParseInt and ParseFloat, then checks Trim on its own.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform {
namespace {

TEST(NumberTextTest, ReadsOneSignAndWhiteSpaceAroundAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // 2147483648 is one past the highest int, so only the float reader takes it;
    // 99999999999999999999 does not even fit the wider type ParseInt reads into. 1e39 is beyond
    // the float range of about 3.4e38. For 0x10 reading stops at the x with text left over, which
    // both readers refuse.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {" \t42 \n", 42, 42.0f},
        {"+7", 7, 7.0f},
        {"-3", -3, -3.0f},
        {"007", 7, 7.0f},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648.0f},
        {"2147483647", std::numeric_limits<int>::max(), 2147483647.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"99999999999999999999", std::nullopt, 1e20f},
        {"4.5", std::nullopt, 4.5f},
        {".5", std::nullopt, 0.5f},
        {" -2e1 ", std::nullopt, -20.0f},
        {"+-5", std::nullopt, std::nullopt},
        {"-+5", std::nullopt, std::nullopt},
        {"--5", std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"-infinity", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the text in a failure, since all cases share the same two expectation lines.
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        EXPECT_EQ(ParseInt(c.text), c.asInt);
        EXPECT_EQ(ParseFloat(c.text), c.asFloat);
    }
}

TEST(NumberTextTest, TrimRemovesWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(Trim("  a b \r\n"), "a b");
    // All white space: the front loop uses up the text and the back loop finds it empty.
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim("x"), "x");
}

}  // namespace
}  // namespace platform
