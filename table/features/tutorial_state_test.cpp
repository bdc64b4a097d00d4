/*
 * Checks the fixed tutorial deal and the preference that marks the tutorial hand as finished. Both
 * tests use static functions, so no manager has to be created.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/testing_data_folder.h"
#include "platform/player_prefs.h"
#include "table/features/seeds_handler.h"
#include "table/features/tutorial_manager.h"

namespace table {
namespace {

TEST(SeedsHandlerTest, TutorialDealHoldsEveryCardOnceInSeatOrder) {
    const SeedsHandler::Seed& seed = SeedsHandler::TutorialSeed();
    ASSERT_EQ(seed.size(), 4u);
    const engine::PlayerPosition order[] = {
        engine::PlayerPosition::South, engine::PlayerPosition::West, engine::PlayerPosition::North,
        engine::PlayerPosition::East};
    std::set<int> seen;
    for (std::size_t i = 0; i < seed.size(); ++i) {
        EXPECT_EQ(seed[i].first, order[i]);
        EXPECT_EQ(seed[i].second.size(), 13u);
        // Suit times 100 plus rank gives each card its own number while ranks stay below 100. The
        // set drops repeats, so 52 entries from four hands of 13 mean that no card occurs twice.
        for (const engine::CardData& c : seed[i].second)
            seen.insert(static_cast<int>(c.Suit) * 100 + static_cast<int>(c.Rank));
    }
    EXPECT_EQ(seen.size(), 52u);
    // Spot checks: South's first and last card, East's last.
    EXPECT_EQ(seed[0].second.front().ToString(), "D4");
    EXPECT_EQ(seed[0].second.back().ToString(), "SK");
    EXPECT_EQ(seed[3].second.back().ToString(), "SA");
}

TEST(TutorialManagerTest, FinishedOnlyWhenThePreferenceHoldsOne) {
    engine::TestingDataFolder folder;
    EXPECT_FALSE(TutorialManager::IsTutorialDealFinished());
    // The stored 2 shows that the flag is compared with 1 and not merely tested for being
    // non-zero.
    for (const auto& [stored, finished] : {std::pair{1, true}, {0, false}, {2, false}}) {
        platform::PlayerPrefs::SetInt(TutorialManager::tutorialDealFinishedPPKey, stored);
        EXPECT_EQ(TutorialManager::IsTutorialDealFinished(), finished) << stored;
    }
    TutorialManager::SetIsTutorialDealFinished(true);
    // The key is spelled out here, so renaming it fails the test; a renamed key would lose the
    // state players have already stored.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("tutor_deal_finished", 0), 1);
}

}  // namespace
}  // namespace table
