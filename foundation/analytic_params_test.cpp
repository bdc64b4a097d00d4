/*
 * Checks how event parameters are stored and turned into text, and how settings button ids map to
 * event titles. The refused ids are checked by both the empty result and the logged error.
 */
#include "foundation/analytic_params.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/constants.h"
#include "platform/log.h"

namespace foundation {
namespace {

// Copies the pairs in the dictionary's iteration order, so a comparison checks order as well as
// content.
std::vector<std::pair<std::string, std::string>> Entries(const AnalyticParams& p) {
    return {p.Dict.begin(), p.Dict.end()};
}

TEST(AnalyticParamsTest, KeysKeepTheirFirstPlaceAndValuesTheirTextForm) {
    AnalyticParams p = AnalyticParams::New("a", 1);
    // The second "a" replaces 1 with 2 but stays ahead of "b".
    p.Add("b", true).Add("a", 2);
    EXPECT_EQ(Entries(p),
              (std::vector<std::pair<std::string, std::string>>{{"a", "2"}, {"b", "True"}}));

    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {AnalyticParams::TextOf(false), "False"},
        {AnalyticParams::TextOf(-17), "-17"},
        {AnalyticParams::TextOf(1.5), "1.5"},
        {AnalyticParams::TextOf(2.0f), "2"},
        {AnalyticParams::TextOf("Fan"), "Fan"},
        {AnalyticParams::TextOf(std::string("Straight")), "Straight"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // A value must be present: a missing text stores nothing.
    AnalyticParams params = AnalyticParams::New("kept", 1);
    // The cast selects the const char* overload, which throws at run time; a bare nullptr would
    // pick the deleted one and not compile.
    EXPECT_THROW(params.Add("missing", static_cast<const char*>(nullptr)), std::invalid_argument);
    // The text is worked out before the dictionary is touched, so the throw leaves just "kept".
    EXPECT_EQ(params.Dict.size(), 1u);
}

TEST(ConstantsEventsTest, NamesEverySettingsControlAndRefusesOtherIds) {
    EXPECT_EQ(Constants::Events::GetTitleById(EventButtonId::Table), "setting_table_opened");
    EXPECT_EQ(Constants::Events::GetTitleById(EventButtonId::ContactUs),
              "setting_contact_us_opened");
    EXPECT_EQ(Constants::Events::GetTitleById(EventButtonId::ConsentPrivacyPolicy),
              "setting_consent_privacy_policy");
    for (int id : {0, 4, 9, 10, 16, -1}) {
        // A new capture for each id keeps the error counts apart.
        platform::ScopedLogCapture log;
        EXPECT_EQ(Constants::Events::GetTitleById(static_cast<EventButtonId>(id)), std::nullopt)
            << id;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << id;
    }
}

}  // namespace
}  // namespace foundation
