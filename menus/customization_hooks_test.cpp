#include "menus/customization_hooks.h"

#include "engine/card_skins.h"
#include "menus/customization_test_support.h"
#include "menus/modification_card_skins.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "table/table_controller.h"

namespace menus {
namespace {

using SE = foundation::SoundManager::SoundEvent;

class CustomizationHooksTest : public testing::CustomizationTest {
protected:
    void TearDown() override {
        engine::CardSkins::SetCurrent(nullptr);
        CustomizationTest::TearDown();
    }
    // The music and the table skins as a table scene connects them to `from`.
    void Connect(platform::WeakRef<ModificationsManager> from) {
        if (sound == nullptr)
            sound = platform::GameObject::Create("Sound")->AddComponent<foundation::SoundManager>();
        if (background == nullptr)
            background =
                platform::GameObject::Create("Felt")->AddComponent<table::TableController>();
        ConnectMusic(*sound, from);
        ConnectTableSkins(*background, from);
    }

    foundation::SoundManager* sound = nullptr;
    table::TableController* background = nullptr;
};

TEST_F(CustomizationHooksTest, FirstCardBackAndMusicWorkBeforeAndWithTheManager) {
    InstallCustomizationHooks();
    // Before the table scene: the choice is stored for the collection to find.
    SetCurrentCardBack(3, false);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("CURRENT_backs", -1), 3);
    Connect({});
    EXPECT_EQ(sound->startMusic(), SE::Relax);
    EXPECT_EQ(sound->musicOfItem(1), SE::Jazz);
    EXPECT_EQ(sound->musicOfItem(99), std::nullopt);

    Build();
    Connect(manager);
    ModificationCardSkins::Instance().Attach(manager);
    engine::CardSkins& skins = engine::CardSkins::Current();
    int told = -1;
    auto token = skins.onBackChanged.Subscribe([&](int id) { told = id; });
    SetCurrentCardBack(2, false);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(skins.CurrentBackId(), 2);
    EXPECT_EQ(skins.BackTexture(2)->name, "card_back/2");
    const engine::CardData ace(engine::Suits::SPADES, engine::Ranks::ACE);
    EXPECT_EQ(skins.FrontSprite(skins.CurrentFrontId(), ace)->name, "card_front/0/SA");
    // The table background reads the table collection.
    table::ITableCollection* tables = background->Collection();
    ASSERT_EQ(tables, &manager->TableCollection().AsTableCollection());
    EXPECT_EQ(tables->GetCurrentItem()->id(), 0);
    EXPECT_EQ(tables->GetItemByID(1)->GetHorizontalTexture()->name, "table/1/landscape");
    EXPECT_EQ(tables->GetItemByID(42), nullptr);
    // The start music is the third track whatever the player has chosen.
    for (int chosen : {0, 1, 3}) {
        manager->MusicCollection().SetCurrent(chosen, false);
        EXPECT_EQ(sound->startMusic(), SE::Relax) << chosen;
    }

    // The collections go (a design change) while the sound manager and a background stay: what
    // was connected to them falls back instead of reaching the freed collections.
    platform::Object::Destroy(manager->gameObject());
    Frames(1);
    EXPECT_EQ(background->Collection(), &table::DefaultTableCollection::Instance());
    EXPECT_EQ(sound->startMusic(), SE::Relax);
    EXPECT_EQ(sound->musicOfItem(1), SE::Jazz);
}

}  // namespace
}  // namespace menus
