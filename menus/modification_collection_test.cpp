/*
 * Checks the stored choice, the unlock states and their events, then how sheet names map to cards
 * and which pictures can be found. The fixture fills a card-back and a table collection by hand,
 * so the tests know each id and threshold. Preferences, statistics and logged events are shared by
 * the whole process, which is why the fixture clears state around each test. Several checks read
 * the raw preference keys and so pin the saved format as well as the methods' answers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "menus/modification_collections.h"
#include "menus/modifications_catalog.h"
#include "menus/skin_resources.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"

namespace menus {
namespace {

using platform::PlayerPrefs;

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        folder_.emplace();
        engine::StatsManager::Forget();
        foundation::GameEventsLogger::ClearLogged();
        backs._ppItemPrefix = "backs";
        // Thresholds 0, 10 and 20 give one item that is never locked and two that unlock at
        // different balances.
        for (auto [id, coins] : {std::pair{0, 0}, {3, 10}, {5, 20}}) {
            CardBackModificationItem item;
            item.id = id;
            item.countWinForOpen = coins;
            backs.items.push_back(item);
        }
        tables._ppItemPrefix = "table";
        TableModificationItem table;
        // The third card back has id 5 too, so both items use the key CLOSE_STATE_5; the
        // close-state test relies on this.
        table.id = 5;
        table.countWinForOpen = 4;
        tables.items.push_back(table);
    }
    void TearDown() override {
        // Undoes the setup in reverse: statistics are forgotten while the test folder still
        // exists, then the folder goes.
        engine::StatsManager::Forget();
        folder_.reset();
        platform::Engine::Instance().Reset();
    }
    static void Coins(int n) { engine::StatsManager::PlayerLogHistory().SetCoin(n); }

    CardBackModificationCollection backs;
    TableModificationCollection tables;

private:
    std::optional<engine::TestingDataFolder> folder_;
};

TEST_F(CollectionTest, CloseStateFollowsCoinsAndTheSharedSeenKey) {
    CardBackModificationItem& free = backs.items[0];
    CardBackModificationItem& three = backs.items[1];
    CardBackModificationItem& five = backs.items[2];
    EXPECT_EQ(backs.CheckCloseState(free), ItemCloseState::Open);
    EXPECT_EQ(backs.CheckCloseState(three), ItemCloseState::Close);
    // The free item is Open and not NewOpen, so it never counts as new; the other two are still
    // locked.
    EXPECT_FALSE(backs.CheckNewOpenItems());

    Coins(10);  // exactly the threshold unlocks
    EXPECT_EQ(backs.CheckCloseState(three), ItemCloseState::NewOpen);
    EXPECT_TRUE(backs.CheckNewOpenItems());
    int raised = 0;
    backs.onSetCloseState().Add([&] { ++raised; });
    backs.SetCloseState(three, ItemCloseState::Open);
    EXPECT_EQ(raised, 1);
    // Pins the number saved for Open: the enum value itself goes into the preference.
    EXPECT_EQ(PlayerPrefs::GetInt("CLOSE_STATE_3", -1), 2);
    EXPECT_EQ(backs.CheckCloseState(three), ItemCloseState::Open);
    // Item 5 costs 20 and is still locked at 10 coins, so nothing new is left.
    EXPECT_FALSE(backs.CheckNewOpenItems());

    // Table item 5 seen: card back 5 needs no "new" marker when it unlocks later.
    Coins(4);
    tables.SetCloseState(tables.items[0], ItemCloseState::Open);
    Coins(20);
    // The balance of 20 meets the threshold, and the shared key is already set by the table item,
    // so the state goes straight to Open.
    EXPECT_EQ(backs.CheckCloseState(five), ItemCloseState::Open);

    // A damaged seen value reads as not seen.
    PlayerPrefs::SetString("CLOSE_STATE_5", "broken");
    EXPECT_EQ(backs.CheckCloseState(five), ItemCloseState::NewOpen);
}

TEST_F(CollectionTest, CurrentItemIsStoredFirstAndUnknownOrDamagedIdsAreNotRepaired) {
    EXPECT_FALSE(PlayerPrefs::HasKey("CURRENT_backs"));
    ASSERT_NE(backs.GetCurrentItem(), nullptr);
    EXPECT_EQ(backs.GetCurrentItem()->id, 0);
    // Merely asking for the current item wrote this key, since none was stored before.
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 0);

    PlayerPrefs::SetInt("CURRENT_backs", 42);
    EXPECT_EQ(backs.GetCurrentItem(), nullptr);
    // The failed lookup leaves the stored 42 in place and does not fall back to the first item.
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 42);

    // Text where a number belongs reads as id 0.
    PlayerPrefs::SetString("CURRENT_backs", "x");
    ASSERT_NE(backs.GetCurrentItem(), nullptr);
    EXPECT_EQ(backs.GetCurrentItem()->id, 0);

    CardBackModificationCollection empty;
    empty._ppItemPrefix = "empty";
    EXPECT_EQ(empty.GetCurrentItem(), nullptr);
    // An empty list returns before SetFirst, so no key is written.
    EXPECT_FALSE(PlayerPrefs::HasKey("CURRENT_empty"));
    EXPECT_FALSE(empty.CheckNewOpenItems());
}

TEST_F(CollectionTest, SetCurrentStoresReportsAndLogsAnyId) {
    std::vector<int> told;
    backs.onCurrentChanged().AddListener([&](int id) { told.push_back(id); });
    backs.SetCurrent(5, false);
    backs.SetCurrent(77, true);  // no check that such an item exists
    EXPECT_EQ(told, (std::vector<int>{5, 77}));
    EXPECT_EQ(PlayerPrefs::GetInt("CURRENT_backs", -1), 77);
    // Both calls are logged, including the one for id 77, which matches no item.
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("select_customization"), 2);
    EXPECT_TRUE(backs.IsAds());
    EXPECT_FALSE(AvatarModificationCollection().IsAds());
}

TEST(CardFrontsItemTest, SheetNamesMapToSuitAndRank) {
    using I = CardFrontsModificationItem;
    struct Case {
        const char* name;
        engine::Suits suit;
        engine::Ranks rank;
    };
    // The first letter is the rank and the second the suit. "as" covers lower case, and "XD" has
    // no valid rank letter, so it falls back to TWO.
    for (const Case& c : {Case{"TS", engine::Suits::SPADES, engine::Ranks::TEN},
                          Case{"as", engine::Suits::SPADES, engine::Ranks::ACE},
                          Case{"9h", engine::Suits::HEARTS, engine::Ranks::NINE},
                          Case{"XD", engine::Suits::DIAMONDS, engine::Ranks::TWO},
                          Case{"KC", engine::Suits::CLUBS, engine::Ranks::KING}}) {
        const std::string n = c.name;
        EXPECT_EQ(I::MapCardsSuit(n.substr(1)), c.suit) << n;
        EXPECT_EQ(I::MapCardsRank(n.substr(0, 1)), c.rank) << n;
    }

    I item;
    item.value.atlasId = "1";
    // Init has to come before GetTextures, because the sheet's path is joined from the folder and
    // the atlas id.
    item.Init("custom/fronts", "Previews");
    ASSERT_EQ(item.GetTextures().size(), 52u);
    platform::SpritePtr ace = item.FaceOf(engine::Suits::SPADES, engine::Ranks::ACE);
    ASSERT_NE(ace, nullptr);
    // The sprite's own name puts the suit first ("SA"), while the sheet entry that GetTextures
    // parses puts the rank first ("AS").
    EXPECT_EQ(ace->name, "card_front/1/SA");

    I missing;
    missing.value.atlasId = "99";
    missing.Init("custom/fronts", "Previews");
    EXPECT_TRUE(missing.GetTextures().empty());
    // The second call is answered from the kept empty list, without another load.
    EXPECT_TRUE(missing.GetTextures().empty());
}

TEST(SkinResourcesTest, PicturesOfTheCatalogueExistAndUnknownOnesDoNot) {
    CardBackModificationCollection backs;
    ModificationsCatalog::FillBacks(backs);
    backs.Init();
    ASSERT_GE(backs.items.size(), 6u);
    EXPECT_EQ(backs.items[0].countWinForOpen, 0);
    // Thresholds must rise strictly along the list, which also makes the first back the only free
    // one.
    for (std::size_t i = 1; i < backs.items.size(); ++i)
        EXPECT_GT(backs.items[i].countWinForOpen, backs.items[i - 1].countWinForOpen);
    for (CardBackModificationItem& item : backs.items) {
        EXPECT_NE(item.GetPreviewSprite(), nullptr) << item.id;
        ASSERT_NE(item.GetMainTexture(), nullptr) << item.id;
        EXPECT_EQ(item.GetMainTexture()->name, "card_back/" + std::to_string(item.id));
    }
    TableModificationCollection tables;
    ModificationsCatalog::FillTables(tables);
    tables.Init();
    EXPECT_EQ(tables.items[0].GetHorizontalTexture()->name, "table/0/landscape");
    TableModificationItem blank;
    EXPECT_EQ(blank.GetVerticalTexture(), nullptr);

    EXPECT_EQ(SkinResources::Load("custom/backs/Previews/999"), nullptr);
    EXPECT_EQ(SkinResources::Load("custom/avatars/-1"), nullptr);
    EXPECT_EQ(SkinResources::Load("elsewhere/x"), nullptr);
    // An empty part is dropped together with its slash, so no "a//b" arises.
    EXPECT_EQ(SkinResources::Join({"a", "", "b"}), "a/b");
}

}  // namespace
}  // namespace menus
