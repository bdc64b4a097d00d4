/*
 * Runs an AvatarController in a small built scene and reads back icon sprites and stored
 * preferences. BuildWithIcons creates the manager, the customization screen and six icons, then
 * advances a frame. A test that wants a choice already stored has to write it before
 * BuildWithIcons, because the controller looks for the keys in Start.
 */
#include "menus/avatar_controller.h"

#include "menus/customization_test_support.h"
#include "platform/player_prefs.h"

namespace menus {
namespace {

using platform::PlayerPrefs;
using Side = engine::Team::SideType;

class AvatarControllerTest : public testing::CustomizationTest {
protected:
    // Puts the image and the button on the icon's own object, so a test can press the button and
    // look at the picture through the same IconAvatar.
    IconAvatar* Icon(Side side, int id) {
        platform::GameObject* go = platform::GameObject::Create("Icon", canvasRoot, true);
        auto* icon = go->AddComponent<IconAvatar>();
        icon->typeSide = side;
        icon->id = id;
        icon->isClick = true;
        icon->iconImage = go->AddComponent<platform::Image>();
        icon->button = go->AddComponent<platform::Button>();
        return icon;
    }
    // The four seats, the partner shown twice.
    void BuildWithIcons() {
        {
            // What the controller reads in Start, the save button and the icon list, is assigned
            // within this scope.
            platform::Engine::BuildScope scope;
            manager = platform::GameObject::Create("ModificationsManager")
                          ->AddComponent<ModificationsManager>();
            manager->FillDefaults();
            screen = CustomizationScreen::Build(canvasRoot);
            controller = platform::GameObject::Create("Avatars")->AddComponent<AvatarController>();
            controller->customizationPanelController = screen.panel;
            controller->buttonSave = screen.saveButton;
            // The order fixes the indexes used by At: 1 and 4 are both Us 1 and share a key, while
            // 5 is Them 2, which has no default.
            for (auto [side, id] : {std::pair{Side::Us, 0},
                                    {Side::Us, 1},
                                    {Side::Them, 0},
                                    {Side::Them, 1},
                                    {Side::Us, 1},
                                    {Side::Them, 2}})
                controller->avatars.emplace_back(Icon(side, id));
        }
        screen.panel->InitModifications(manager);
        Frames(1);
    }
    IconAvatar* At(int i) { return controller->avatars[i].Get(); }
    // Gives an empty name for an icon that has no sprite.
    std::string SpriteOf(int i) {
        const auto& sprite = At(i)->iconImage->sprite();
        return sprite ? sprite->name : "";
    }

    AvatarController* controller = nullptr;
};

TEST_F(AvatarControllerTest, FirstStartGivesTheSeatsTheirDefaults) {
    BuildWithIcons();
    // The fallback of -1 tells a missing key from a stored 0, which is the real default of Us 0.
    EXPECT_EQ(PlayerPrefs::GetInt("AVATAR_Us_0", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AVATAR_Us_1", -1), 22);
    EXPECT_EQ(PlayerPrefs::GetInt("AVATAR_Them_0", -1), 24);
    EXPECT_EQ(PlayerPrefs::GetInt("AVATAR_Them_1", -1), 6);
    EXPECT_EQ(SpriteOf(0), "custom/avatars/0");
    EXPECT_EQ(SpriteOf(1), "custom/avatars/22");
    EXPECT_EQ(SpriteOf(4), "custom/avatars/22");
    // A seat number without a default keeps its picture and stores nothing.
    EXPECT_EQ(SpriteOf(5), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("AVATAR_Them_2"));
}

TEST_F(AvatarControllerTest, PickingForASeatChangesAllItsIconsOnlyOnSave) {
    // Stored ahead of the build, so Start shows 3 and does not write the default 22.
    PlayerPrefs::SetInt("AVATAR_Us_1", 3);
    BuildWithIcons();
    EXPECT_EQ(SpriteOf(1), "custom/avatars/3");
    // Presses the second icon of the seat, while the checks below also look at the first: either
    // icon edits the seat they share.
    At(4)->button->Press();
    EXPECT_TRUE(screen.panel->gameObject()->activeSelf());
    EXPECT_EQ(screen.panel->current(), screen.panel->avatarPanel.Get());
    EXPECT_FALSE(screen.panel->selectionPanel->activeSelf());
    // The grid selects the seat's avatar.
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_avatar", -1), 3);
    EXPECT_EQ(screen.panel->avatarPanel->currentCell()->ID(), 3);

    // Picking in the grid moves the collection's current item and leaves the icons as they are.
    manager->AvatarModification().SetCurrent(5, true);
    EXPECT_EQ(SpriteOf(1), "custom/avatars/3");  // not saved yet
    // Saving hands the current id 5 to Set, which repaints icons 1 and 4 by their key; icon 0 has
    // another key and keeps its default.
    screen.saveButton->Press();
    EXPECT_EQ(SpriteOf(1), "custom/avatars/5");
    EXPECT_EQ(SpriteOf(4), "custom/avatars/5");
    EXPECT_EQ(SpriteOf(0), "custom/avatars/0");
    EXPECT_EQ(PlayerPrefs::GetInt("AVATAR_Us_1", -1), 5);
    EXPECT_FALSE(screen.panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace menus
