#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/render_test_support.h"
#include "platform/ui/image.h"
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

// A dialog asks for the focus as it opens, before its field is enabled or while it fades in: the
// field takes it as soon as it can take typing, unless editing ended first.
TEST_F(InputFieldTest, FocusAskedForBeforeTheFieldCanTakeItComesWhenItCan) {
    GameObject* dialog = GameObject::Create("dialog", nullptr, true);
    field->transform()->SetParent(dialog->transform(), false);
    dialog->SetActive(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    dialog->SetActive(true);
    EXPECT_FALSE(field->isFocused());
    Engine::Instance().RunFrame();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::Focused(), field);

    field->DeactivateInputField();
    field->SetInteractable(false);
    field->ActivateInputField();
    field->DeactivateInputField();  // the edit ended before it began
    field->SetInteractable(true);
    Engine::Instance().RunFrame();
    EXPECT_FALSE(field->isFocused());
}

// A field as drawn: 200 x 40 at the middle of a black 300 x 100 screen, its white label 160
// wide inside it.
class InputFieldDrawTest : public ::testing::Test {
protected:
    InputFieldDrawTest() {
        GameObject* object = scene.Rect("Field", {150, 50}, {200, 40});
        field = object->AddComponent<InputField>();
        label = scene.Rect("Label", {0, 0}, {160, 40}, object)->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetAlignment(TextAnchor::MiddleCenter);
        field->SetTextComponent(label);
    }
    // Frames of 1/60 s, then a picture of the last.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Instance().RunFrame();
        scene.renderer->Invalidate();
        scene.renderer->Draw();
    }
    bool Lit(int x, int y) { return scene.PixelAt(x, y).r > 60; }
    // Whether anything is drawn in the columns [x0, x1).
    bool AnyLit(int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 100; ++y)
                if (Lit(x, y)) return true;
        return false;
    }
    bool CaretShown() { return field->caret()->gameObject()->activeInHierarchy(); }
    glm::vec2 CaretCentre() {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& c : field->caret()->rectTransform()->GetWorldCorners()) {
            lo = glm::min(lo, glm::vec2(c));
            hi = glm::max(hi, glm::vec2(c));
        }
        return (lo + hi) * 0.5f;
    }

    testing_support::RenderScene scene{300, 100};
    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(InputFieldDrawTest, ALongTextStaysInsideTheFieldShowingItsEnd) {
    field->SetText("Bartholomew Maximilian the Third");
    Frames(2);
    // Nothing outside the label: the text is cut at its edges.
    EXPECT_FALSE(AnyLit(0, 69));
    EXPECT_FALSE(AnyLit(232, 300));
    // Its end shows, where the typing goes, at the label's right edge.
    ASSERT_TRUE(label->MeasuredExtent().has_value());
    EXPECT_NEAR(label->MeasuredExtent()->xMax(), 80.0f, 1.0f);
    EXPECT_TRUE(AnyLit(215, 230));
    field->SetText("Ann");
    Frames(1);
    EXPECT_FALSE(AnyLit(70, 120)) << "a text that fits keeps its own alignment";
    EXPECT_TRUE(AnyLit(135, 165));
}

TEST_F(InputFieldDrawTest, ACaretBlinksAfterTheTextWhileTheFieldTakesTyping) {
    field->SetText("Ann");
    Frames(2);
    EXPECT_FALSE(CaretShown()) << "no focus, no caret";
    field->ActivateInputField();
    Frames(1);
    ASSERT_TRUE(CaretShown());
    const glm::vec2 at = CaretCentre();
    EXPECT_TRUE(Lit(static_cast<int>(at.x), static_cast<int>(at.y)));
    EXPECT_GT(at.x, 160.0f) << "after the text";
    EXPECT_LT(at.x, 175.0f) << "just after it";
    EXPECT_NEAR(at.y, 50.0f, 3.0f);
    // Half a second off, half on.
    Frames(30);
    EXPECT_FALSE(CaretShown());
    EXPECT_FALSE(Lit(static_cast<int>(at.x), static_cast<int>(at.y)));
    Frames(30);
    EXPECT_TRUE(CaretShown());
    // Every change shows it at once, after the new end.
    Frames(30);
    ASSERT_FALSE(CaretShown());
    field->TypeText("e");
    Frames(1);
    EXPECT_TRUE(CaretShown());
    EXPECT_GT(CaretCentre().x, at.x);
    // An empty field shows it where the line starts; editing over, it goes.
    field->SetText("");
    Frames(1);
    EXPECT_TRUE(CaretShown());
    EXPECT_NEAR(CaretCentre().x, 150.0f, 2.0f);
    field->DeactivateInputField();
    Frames(1);
    EXPECT_FALSE(CaretShown());
}

}  // namespace
}  // namespace platform
