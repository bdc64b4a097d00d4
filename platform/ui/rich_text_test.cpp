/*
 * Covers the rich text parser and the Text component's use of it. Parser tests compare whole runs,
 * or single fields where colour or size matters. The final test needs the engine, because it
 * creates a real label and checks its runs and visible text as the rich text switch changes.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Colour and size stay unset, so comparing with this also checks that the parser added neither.
TextRun Styled(const char* text, bool bold = false, bool italic = false) {
    TextRun run;
    run.text = text;
    run.bold = bold;
    run.italic = italic;
    return run;
}

TEST(RichTextTest, TagsBecomeStyledRuns) {
    auto runs = ParseRichText("a<b>b<i>c</i></b><color=#FF000080>d<size=40>e</size></color>f");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], Styled("a"));
    EXPECT_EQ(runs[1], Styled("b", true));
    EXPECT_EQ(runs[2], Styled("c", true, true));
    EXPECT_EQ(runs[3].text, "d");
    ASSERT_TRUE(runs[3].color.has_value());
    EXPECT_FLOAT_EQ(runs[3].color->r, 1.0f);
    EXPECT_FLOAT_EQ(runs[3].color->g, 0.0f);
    // The last two hex digits, 80, are 128 of 255.
    EXPECT_NEAR(runs[3].color->a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_EQ(runs[4].size, 40);
    // A size tag inside a colour tag keeps the surrounding colour.
    EXPECT_EQ(runs[4].color, runs[3].color);
    EXPECT_EQ(runs[5], Styled("f"));
}

// The first and last runs have equal style but are not merged, because the blue run lies between
// them.
TEST(RichTextTest, NestedColoursRestoreTheOuterOne) {
    auto runs = ParseRichText("<color=#00ff00>g<color=#0000FF>b</color>g</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 1}));
}

// Each input must come back as a single run identical to the source, which shows that a refused
// tag neither loses characters nor splits the text.
TEST(RichTextTest, AnythingElseStaysLiteral) {
    const char* cases[] = {
        "<u>x</u>",          // unknown tag
        "</b>x",             // closing with nothing open
        "<color=red>x",      // named colours are not in our subset
        "<color=#12345>x",   // wrong length
        "<color=#GG0000>x",  // not hex
        "<size=abc>x",       // not a number
        "<size=-3>x",        // not a size
        "a < b and c > d",   // plain comparison
        "<b",                // unterminated
    };
    for (const char* text : cases) {
        auto runs = ParseRichText(text);
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0], Styled(text)) << text;
    }
}

// The first '<' has another '<' before the next '>', so it counts as text and the real tag after
// it still works.
TEST(RichTextTest, LessThanBeforeATagKeepsBoth) {
    auto runs = ParseRichText("1<2 <b>bold</b>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], Styled("1<2 "));
    EXPECT_EQ(runs[1], Styled("bold", true));
    EXPECT_EQ(StripRichText("<b>Ace</b> of <color=#000000>spades</color>"), "Ace of spades");
}

// A name typed by a person is shown as typed: with rich text off its tags are plain text.
TEST(TextTest, RichTextSwitchShowsTagsLiterally) {
    // This test has no fixture, so it resets the engine itself, here and at the end.
    Engine::Instance().Reset();
    Text* label = GameObject::Create("label", nullptr, true)->AddComponent<Text>();
    label->SetText("<b>Bob</b><size=200>!</size>");
    ASSERT_EQ(label->runs().size(), 2u);
    EXPECT_EQ(label->VisibleText(), "Bob!");

    // The text is not set again: flipping the switch alone must change the runs.
    label->SetRichText(false);
    ASSERT_EQ(label->runs().size(), 1u);
    EXPECT_EQ(label->runs()[0], Styled("<b>Bob</b><size=200>!</size>"));
    EXPECT_EQ(label->VisibleText(), "<b>Bob</b><size=200>!</size>");

    label->SetRichText(true);
    label->SetText("<i>x</i>");
    EXPECT_EQ(label->runs()[0], Styled("x", false, true));
    Engine::Instance().Reset();
}

}  // namespace
}  // namespace platform
