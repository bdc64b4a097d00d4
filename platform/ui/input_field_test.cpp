/*
 * Checks an input field's cleaning and limit, its typing rules and its loss of focus. The fixture
 * builds a field with a label and logs both of its events, so tests can compare the exact sequence
 * of reports as well as the final text.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    // The resets on both sides keep a focused field from one test out of the next.
    void SetUp() override {
        Engine::Instance().Reset();
        GameObject* object = GameObject::Create("name", nullptr, true);
        field = object->AddComponent<InputField>();
        label = GameObject::Create("label", object, true)->AddComponent<Text>();
        field->SetTextComponent(label);
        field->onValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    void TearDown() override { Engine::Instance().Reset(); }

    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, LimitCountsUtf16UnitsAndNeverSplitsACharacter) {
    // With "abcd" in place one unit is left, and a 2-unit emoji would make 6, so it is dropped
    // whole and the length stays 4.
    field->SetCharacterLimit(5);
    struct Case {
        const char* typed;
        const char* kept;
        std::size_t length;
    } cases[] = {
        {"Ren\xC3\xA9", "Ren\xC3\xA9", 4},                // é counts 1
        {"Bo\xF0\x9F\x98\x80", "Bo\xF0\x9F\x98\x80", 4},  // emoji counts 2
        {"abcd\xF0\x9F\x98\x80", "abcd", 4},              // no room for 2 units
        {"abcdefgh", "abcde", 5},
        {"a\nb\tc\x1B", "abc", 3},      // controls dropped
        {"x\xFF", "x\xEF\xBF\xBD", 2},  // invalid byte replaced
    };
    for (const Case& c : cases) {
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(field->Length(), c.length) << c.typed;
    }
}

TEST_F(InputFieldTest, TypingNeedsFocusAndReportsEachChange) {
    field->TypeText("x");  // not focused
    EXPECT_EQ(field->text(), "");

    // "<b>" fills this limit exactly, so the "z" typed after it is cut off again.
    field->SetCharacterLimit(3);
    field->OnPointerClick({});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::Focused(), field);
    field->TypeText("<b>");
    field->TypeText("z");  // at the limit: nothing changes, nothing reported
    field->Backspace();
    field->Submit();
    field->Submit();  // already ended
    // Two entries for four edits and submits: one for the typed tag, one for the backspace.
    EXPECT_EQ(changes, (std::vector<std::string>{"<b>", "<b"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"<b"}));
    EXPECT_FALSE(field->isFocused());

    // What a person typed shows literally.
    EXPECT_FALSE(label->richText());
    EXPECT_EQ(label->VisibleText(), "<b");
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    // A click runs the same activation as a direct call, and that returns early here.
    field->SetInteractable(false);
    field->OnPointerClick({});
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    field->gameObject()->SetActive(false);  // losing the object ends the edit
    // Deactivation reaches the field through OnDisable, which ends the edit just as Submit does.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace platform
