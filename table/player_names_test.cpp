// The rename dialog's name bounds, title, once-only answer and modality; the names panel.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "table/change_player_name_controller_ui.h"
#include "table/player_name_change_item_ui.h"
#include "table/player_name_setter.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/table_test_support.h"

namespace table {
namespace {

using engine::PlayerPosition;

// Plays the part of the table around the dialog: the hooks answer from the names array and record
// edit requests, and the dialog's two possible answers are collected in changed and finished.
// Either answer hides the dialog, as its owner is expected to do.
class PlayerNamesTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The array is read at the time of the call, so a test can change a name before it builds
        // a panel. Its order follows the position values: South, West, North, East.
        hooks->seatName = [this](PlayerPosition p) -> std::optional<std::string> {
            return names[static_cast<int>(p)];
        };
        hooks->editSeatName = [this](PlayerPosition p) { edits.push_back(p); };
        dialog = ChangePlayerNameControllerUI::Create(canvasRoot);
        dialog->onNameChanged.AddListener([this](const std::string& name) {
            changed.push_back(name);
            dialog->Hide();
        });
        dialog->onFinishEditing.AddListener([this] {
            ++finished;
            dialog->Hide();
        });
    }
    // As the hub opens it for a rename request.
    bool Request(PlayerPosition position) {
        // A refused request returns before the dialog is touched, so the one already open stays
        // undisturbed.
        if (!dialog->OpenRequest(position, names[static_cast<int>(position)])) return false;
        dialog->gameObject()->SetActive(true);
        dialog->Show();
        // Gives the dialog time to finish showing before a test types or taps.
        Frames(30);
        return true;
    }

    std::string names[4] = {"You", "Oliver", "Partner", "Sophia"};
    std::vector<PlayerPosition> edits;
    ChangePlayerNameControllerUI* dialog = nullptr;
    std::vector<std::string> changed;
    int finished = 0;
};

TEST_F(PlayerNamesTest, AcceptsOneToNineUnitsAsTyped) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    // Nine accented letters take 18 bytes in UTF-8 but only 9 UTF-16 units, so the limit counts
    // units and not bytes. The single blank passes because the text is not trimmed.
    const Case cases[] = {
        {"ABCDEFGHI", true},
        {"ABCDEFGHIJ", false},
        {"", false},
        {" ", true},
        {"A", true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},
        // Five characters outside the basic plane are ten units.
        {"\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1", false},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so the answers of the previous case have to be
        // cleared.
        changed.clear();
        finished = 0;
        ASSERT_TRUE(Request(PlayerPosition::North));
        dialog->inputField->SetText(c.typed);
        ASSERT_TRUE(platform::EventSystem::Tap(dialog->changeButton->gameObject()));
        if (c.accepted) {
            EXPECT_EQ(changed, std::vector<std::string>{c.typed});
            EXPECT_EQ(finished, 0);
        } else {
            // A name outside the bounds ends like a cancel: editing finishes and no change is
            // reported.
            EXPECT_TRUE(changed.empty()) << c.typed;
            EXPECT_EQ(finished, 1) << c.typed;
        }
        // The dialog needs these frames to finish hiding; a request made while the last one is
        // still open would be refused.
        Frames(30);
        dialog->gameObject()->SetActive(false);
    }
}

TEST_F(PlayerNamesTest, TitleNamesTheSeatAndCancelKeepsTheName) {
    ASSERT_TRUE(Request(PlayerPosition::West));
    EXPECT_EQ(dialog->labelText->text(), "Change WEST Player Name");
    // The field starts with the current name, and the text typed next is dropped by the cancel.
    EXPECT_EQ(dialog->GetText(), "Oliver");
    dialog->inputField->SetText("Zed");
    ASSERT_TRUE(platform::EventSystem::Tap(dialog->cancelButton->gameObject()));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(changed.empty());
}

TEST_F(PlayerNamesTest, OneRequestAnswersOnce) {
    ASSERT_TRUE(Request(PlayerPosition::East));
    dialog->inputField->SetText("Ann");
    dialog->changeButton->Press();
    // No frame runs between the presses, and Press needs no hit on the screen, so the dialog
    // itself has to ignore everything after the first answer.
    dialog->changeButton->Press();
    dialog->cancelButton->Press();
    EXPECT_EQ(changed, std::vector<std::string>{"Ann"});
    EXPECT_EQ(finished, 0);
}

TEST_F(PlayerNamesTest, IsModalAndRefusesASecondRequestWhileOpen) {
    // This local hides the fixture's names array; Request still reads the array. The hooks must be
    // in place during the build because the rows ask for their names as soon as they wake.
    PlayerNamesInfoPanelControllerUI* names = WithHooks([&] {
        return PlayerNamesInfoPanelControllerUI::Create(canvasRoot, glm::vec2(900.0f, 520.0f));
    });
    platform::GameObject* westEdit = names->namesDictionary[1]->button->gameObject();
    ASSERT_TRUE(Request(PlayerPosition::North));
    // The shade covers the table: the edit buttons under it cannot be reached.
    EXPECT_FALSE(platform::EventSystem::Tap(westEdit));
    EXPECT_TRUE(edits.empty());
    // A request that arrives anyway leaves the open one as it is.
    EXPECT_FALSE(dialog->OpenRequest(PlayerPosition::West, "Oliver"));
    // Both the title and the answer below still belong to the first request.
    EXPECT_EQ(dialog->labelText->text(), "Change NORTH Player Name");
    dialog->inputField->SetText("Max");
    dialog->changeButton->Press();
    EXPECT_EQ(changed, std::vector<std::string>{"Max"});
    // Once the dialog has gone, the next request opens it again.
    Frames(30);
    EXPECT_FALSE(dialog->IsRequestOpen());
    // Takes the shade away so that the tap on West's button gets through this time.
    dialog->gameObject()->SetActive(false);
    EXPECT_TRUE(platform::EventSystem::Tap(westEdit));
    EXPECT_EQ(edits, std::vector<PlayerPosition>{PlayerPosition::West});
    EXPECT_TRUE(Request(PlayerPosition::West));
}

TEST_F(PlayerNamesTest, NamesPanelShowsSeatNamesAsPlainText) {
    // Set before the panel is built, since the rows read their names then.
    names[1] = "<b>Bo</b>";
    PlayerNamesInfoPanelControllerUI* panel = WithHooks([&] {
        return PlayerNamesInfoPanelControllerUI::Create(canvasRoot, glm::vec2(900.0f, 520.0f));
    });
    ASSERT_EQ(panel->namesDictionary.size(), 4u);
    platform::Text* west = panel->namesDictionary[1]->pName.Get();
    EXPECT_EQ(panel->namesDictionary[1]->Position(), PlayerPosition::West);
    EXPECT_FALSE(west->richText());
    // With rich text off the tags count as ordinary characters and stay visible.
    EXPECT_EQ(west->VisibleText(), "<b>Bo</b>");
    // Changes the label directly; the hook would still answer with the old name.
    panel->SetName(PlayerPosition::West, "Zed");
    EXPECT_EQ(west->text(), "Zed");
    EXPECT_EQ(panel->namesDictionary[0]->pName->text(), "You");

    // A label of one seat shows its name when enabled.
    platform::GameObject* object = platform::GameObject::Create("Name", canvasRoot, true);
    // Kept inactive while it is put together, so that the setter has its position and hooks by the
    // time activation calls OnEnable.
    object->SetActive(false);
    platform::Text* label = object->AddComponent<platform::Text>();
    auto* setter = object->AddComponent<PlayerNameSetter>();
    setter->position = PlayerPosition::East;
    setter->hooks = hooks;
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Sophia");
    EXPECT_FALSE(label->richText());
}

TEST_F(PlayerNamesTest, RowsFallBackToDefaultNamesWithoutSeats) {
    // Without this hook no seat has a name, so Init falls back to the default for each position.
    hooks->seatName = nullptr;
    PlayerNamesInfoPanelControllerUI* panel = WithHooks([&] {
        return PlayerNamesInfoPanelControllerUI::Create(canvasRoot, glm::vec2(900.0f, 520.0f));
    });
    // The names the table's seats show before any rename.
    const std::map<PlayerPosition, std::string> expected = {{PlayerPosition::South, "You"},
                                                            {PlayerPosition::West, "West"},
                                                            {PlayerPosition::North, "North"},
                                                            {PlayerPosition::East, "East"}};
    ASSERT_EQ(panel->namesDictionary.size(), expected.size());
    // Looks up each row by its position, so this check does not depend on the order of the rows.
    for (const auto& ref : panel->namesDictionary)
        EXPECT_EQ(ref->pName->text(), expected.at(ref->Position()));
}

}  // namespace
}  // namespace table
