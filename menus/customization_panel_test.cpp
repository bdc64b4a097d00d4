#include "menus/customization_panel_controller_ui.h"

#include <string>
#include <vector>

#include "menus/customization_dots.h"
#include "menus/customization_test_support.h"
#include "menus/customize_dots.h"
#include "menus/multi_dot.h"
#include "platform/player_prefs.h"

namespace menus {
namespace {

using platform::PlayerPrefs;
using S = ModificationItemState;

class CustomizationPanelTest : public testing::CustomizationTest {
protected:
    // Usable after Build, which fills in screen.panel.
    ModificationPanelControllerUI* Backs() { return screen.panel->cardBackPanel.Get(); }
    ModificationItemView* Cell(ModificationPanelControllerUI* grid, int id) {
        return grid->GetItemById(id);
    }
    // Null counts as inactive. activeSelf reads the object's own flag, so a cell's state objects
    // can be checked while the grid itself is still hidden.
    bool Active(platform::GameObject* o) { return o != nullptr && o->activeSelf(); }
};

TEST_F(CustomizationPanelTest, CellsShowSelectedLockedNewAndPlain) {
    Coins(8);  // backs need 0, 3, 8, 15...: 1 and 2 are open, 3 and up locked
    PlayerPrefs::SetInt("CLOSE_STATE_1", 2);
    Build();
    ModificationPanelControllerUI* grid = Backs();
    ASSERT_EQ(grid->cells().size(), manager->CardBackCollection().items.size());
    EXPECT_EQ(Cell(grid, 0)->State(), S::Selection);
    EXPECT_EQ(Cell(grid, 1)->State(), S::No);
    EXPECT_EQ(Cell(grid, 2)->State(), S::NewOpen);
    ModificationItemView* locked = Cell(grid, 3);
    EXPECT_EQ(locked->State(), S::Lock);
    EXPECT_EQ(locked->textCountNeedWin->text(), "15");
    // Each state shows its own object only.
    EXPECT_TRUE(Active(locked->tupleStates[1].value.Get()));
    EXPECT_FALSE(Active(locked->tupleStates[0].value.Get()));
    EXPECT_FALSE(Active(locked->tupleStates[2].value.Get()));
    // The frame sits behind the selected cell's other parts.
    EXPECT_EQ(grid->selection->parent(), Cell(grid, 0)->gameObject());
    EXPECT_EQ(Cell(grid, 0)->gameObject()->GetChild(0), grid->selection.Get());

    // Coins earned while the screen is up turn reached cells new at once.
    Coins(15);
    EXPECT_EQ(Cell(grid, 3)->State(), S::NewOpen);

    // A track's cell names it: its preview is only a picture of notes.
    ModificationPanelControllerUI* music = screen.panel->musicPanel.Get();
    EXPECT_EQ(Cell(music, 1)->textCaption->text(), "Jazz");
    EXPECT_EQ(Cell(music, 3)->textCaption->text(), "Silence");
    EXPECT_EQ(Cell(grid, 1)->textCaption.Get(), nullptr) << "a card back's picture says it all";
}

TEST_F(CustomizationPanelTest, TappingACellActsByItsState) {
    Coins(3);
    Build();
    screen.panel->Show();
    screen.panel->cardBackToggle->SetIsOn(true);
    // These frames let the visibility checker mark card back 1 as seen; without that, the later
    // tap on it would not select it.
    Frames(2);
    ModificationPanelControllerUI* grid = Backs();
    // Drops what opening the screen logged, so the counts below cover the taps alone.
    foundation::GameEventsLogger::ClearLogged();

    // Locked: nothing at all.
    ASSERT_TRUE(platform::EventSystem::Tap(Cell(grid, 2)->gameObject()));
    // Card back 2 needs 8 coins and the balance is 3, so the tap reaches the cell but the current
    // item stays 0.
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 0);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("select_customization"), 0);

    // Seen on screen, the new cell became open; a tap makes it current.
    EXPECT_EQ(PlayerPrefs::GetInt("CLOSE_STATE_1", 0), 2);
    ASSERT_TRUE(platform::EventSystem::Tap(Cell(grid, 1)->gameObject()));
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 1);
    EXPECT_EQ(grid->currentCell(), Cell(grid, 1));
    EXPECT_EQ(Cell(grid, 1)->State(), S::Selection);
    EXPECT_EQ(Cell(grid, 0)->State(), S::No);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("select_customization"), 1);
}

TEST_F(CustomizationPanelTest, NewCellOnlyRefreshesUntilSeen) {
    Coins(3);
    Build();
    ModificationPanelControllerUI* grid = Backs();
    // The grid is not on screen, so the cell has not been seen.
    Cell(grid, 1)->clickedEvent.Raise(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 0);
    EXPECT_EQ(Cell(grid, 1)->State(), S::NewOpen);
}

TEST_F(CustomizationPanelTest, LockedCurrentItemFallsBackToTheFirst) {
    // Card back 3 needs 15 coins and this test grants none. The key must be set before Build,
    // whose setup finds the locked item and writes 0 back.
    PlayerPrefs::SetInt("CURRENT_backs", 3);  // e.g. from remote configuration at first launch
    Build();
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 0);
    EXPECT_EQ(Backs()->currentCell(), Cell(Backs(), 0));
}

TEST_F(CustomizationPanelTest, TabsLogEachGridOnceAndKeepTheLastTitle) {
    Build();
    // Opening the avatar picker logs the avatar grid only.
    screen.panel->ShowAvatar();
    Frames(1);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("customization_avatars_opened"), 1);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_table_opened"), 0);
    screen.panel->Hide();
    // Opening the screen shows the tab that is on without logging it: no tab was chosen.
    screen.panel->Show();
    Frames(1);
    EXPECT_TRUE(screen.panel->tablePanel->gameObject()->activeSelf());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_table_opened"), 0);
    screen.panel->cardFrontToggle->SetIsOn(true);
    EXPECT_TRUE(screen.panel->cardFrontPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen.panel->tablePanel->gameObject()->activeSelf());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_face_opened"), 1);
    EXPECT_EQ(
        foundation::SoundManager::PlayedCount(foundation::SoundManager::SoundEvent::ButtonClick),
        1);
    screen.panel->cardFrontToggle->SetIsOn(true);
    screen.panel->Hide();
    EXPECT_FALSE(screen.panel->cardFrontPanel->gameObject()->activeSelf());
    screen.panel->Show();
    EXPECT_EQ(screen.panel->lastTitle(), "setting_face_opened");
    EXPECT_TRUE(screen.panel->cardFrontPanel->gameObject()->activeSelf());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_face_opened"), 1);
    screen.panel->backgroundToggle->SetIsOn(true);
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_table_opened"), 1);
    // The previews load when a grid is first shown.
    EXPECT_NE(Cell(screen.panel->cardFrontPanel.Get(), 0)->previewImage->sprite(), nullptr);
    EXPECT_EQ(Cell(Backs(), 0)->previewImage->sprite(), nullptr);
}

// However the screen was reached, the one grid on screen is the one its tab names, and a tap on
// a tab reaches the tab.
TEST_F(CustomizationPanelTest, AfterTheAvatarPickerTheScreenShowsOnlyTheTabsGrid) {
    Build();
    CustomizationPanelControllerUI* panel = screen.panel;
    const auto shownGrids = [panel] {
        std::vector<std::string> shown;
        for (ModificationPanelControllerUI* grid :
             {panel->tablePanel.Get(), panel->cardFrontPanel.Get(), panel->cardBackPanel.Get(),
              panel->musicPanel.Get(), panel->avatarPanel.Get()})
            if (grid->gameObject()->activeInHierarchy()) shown.push_back(grid->titleEventOpened);
        return shown;
    };
    panel->ShowAvatar();
    Frames(1);
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"customization_avatars_opened"});
    panel->Hide();
    panel->Show();
    Frames(1);
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"setting_table_opened"});
    EXPECT_EQ(panel->current(), panel->tablePanel.Get());
    ASSERT_TRUE(platform::EventSystem::Tap(panel->cardFrontToggle->gameObject()));
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"setting_face_opened"});
    // And back to the avatar picker and out again through the close of the screen.
    panel->ShowAvatar();
    Frames(1);
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"customization_avatars_opened"});
    EXPECT_FALSE(panel->selectionPanel->activeSelf());
    panel->Hide();
    panel->Show();
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"setting_face_opened"});
}

TEST_F(CustomizationPanelTest, DotsFollowCoinsAndSeenItems) {
    Build();
    platform::GameObject* button = platform::GameObject::Create("Button", canvasRoot, true);
    platform::GameObject* other = platform::GameObject::Create("Other", canvasRoot, true);
    BaseDot* table = nullptr;
    BaseDot* backs = nullptr;
    MultiDot* multi = nullptr;
    {
        // The scope delays waking until the multi dot has its list of dots.
        platform::Engine::BuildScope scope;
        table = CustomizationDots::AddDot(button, CustomizationDots::Kind::Table, {});
        backs = CustomizationDots::AddDot(other, CustomizationDots::Kind::CardBack, {});
        multi = button->AddComponent<MultiDot>();
        multi->dots = {table, backs};
    }
    // The dots subscribe to coins and seen states when they start, so a frame must run before the
    // balance changes.
    Frames(1);
    EXPECT_FALSE(multi->IsEnable);
    Coins(3);  // card back 1 unlocks
    EXPECT_TRUE(backs->IsEnable);
    EXPECT_FALSE(table->IsEnable);
    EXPECT_TRUE(multi->IsEnable);
    EXPECT_TRUE(backs->dot->activeSelf());
    // Storing the seen state notifies the dots directly, so both go off without another frame.
    manager->CardBackCollection().SetCloseState(manager->CardBackCollection().items[1],
                                                ItemCloseState::Open);
    EXPECT_FALSE(backs->IsEnable);
    EXPECT_FALSE(multi->IsEnable);
    // Table item 1 shares the seen key of card back 1; table item 2 is new.
    Coins(12);
    // 12 coins also unlock card back 2, which needs 8, so the multi dot has two reasons to be on
    // here.
    EXPECT_TRUE(table->IsEnable);
    EXPECT_TRUE(multi->IsEnable);
}

}  // namespace
}  // namespace menus
