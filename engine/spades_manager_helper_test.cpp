#include "engine/spades_manager_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/player.h"
#include "engine/spades.h"
#include "engine/team_score.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "scenes/table_scene.h"

namespace engine {
namespace {

// The facade over the table scene's controller, its first game just started.
class SpadesManagerHelperTest : public ::testing::Test {
protected:
    // isReloaded is static and outlives a test, so it is put back before the scene loads. A failed
    // ASSERT here makes gtest skip the test body, so the tests can use both pointers unchecked.
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        Spades::isReloaded = false;
        scenes::RegisterTableScene();
        platform::SceneManager::LoadScene(scenes::kTableSceneName);
        spades = platform::FindObjectOfType<Spades>();
        ASSERT_NE(spades, nullptr);
        facade = SpadesManagerHelper::Instance();
        ASSERT_NE(facade, nullptr);
        platform::Engine::Instance().RunFrame();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }
    static void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.1 s gives 6 frames and 0.15 s gives 9.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    std::vector<platform::Transform*> Plates() const {
        std::vector<platform::Transform*> plates;
        // Reads the controller's member directly, so the check does not depend on the facade's
        // TeamScores().
        for (TeamScore* plate : spades->teamScores)
            plates.push_back(plate->transform());
        return plates;
    }

    TestingDataFolder folder;
    Spades* spades = nullptr;
    SpadesManagerHelper* facade = nullptr;
};

TEST_F(SpadesManagerHelperTest, FindsSeatsPartnersAndTheHuman) {
    EXPECT_EQ(facade->SpadesCore(), spades);
    for (Player* seat : spades->players) {
        // GetPlayer returns the first match, so this also shows that no two seats share a
        // position.
        EXPECT_EQ(facade->GetPlayer(seat->Position()), seat);
    }
    EXPECT_EQ(facade->Human(), spades->players[0]);
    facade->InitializePlayerModels();
    ASSERT_EQ(facade->PlayerModels.size(), 4u);
    // The partner sits two places on.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(facade->GetPartner(spades->players[i]), spades->players[(i + 2) % 4]) << i;
    EXPECT_EQ(facade->IsTutorial(), spades->GetData().IsTutorial);

    std::vector<bool> locks;
    auto token = facade->OnSetBlockFormationToggle.Subscribe([&](bool v) { locks.push_back(v); });
    facade->SetBlockFormationToggles(false);
    facade->SetBlockFormationToggles(true);
    EXPECT_EQ(locks, (std::vector<bool>{false, true}));
}

TEST_F(SpadesManagerHelperTest, HidesScoresAtOnceAndGrowsThemBackOverAFifthOfASecond) {
    const std::vector<platform::Transform*> texts = facade->ScoreTexts();
    ASSERT_EQ(texts.size(), 4u);
    facade->SetState(false);
    for (platform::Transform* t : texts)
        EXPECT_EQ(t->localScale(), glm::vec3(0.0f));
    for (platform::Transform* t : Plates())
        EXPECT_EQ(t->localScale(), glm::vec3(0.0f));

    facade->SetStateScore(true);
    // Half of the 0.2 s growth, so the scale must lie strictly between 0 and 1.
    Seconds(0.1);
    for (platform::Transform* t : Plates()) {
        EXPECT_GT(t->localScale().x, 0.0f);
        EXPECT_LT(t->localScale().x, 1.0f);
    }
    for (platform::Transform* t : texts)
        EXPECT_EQ(t->localScale(), glm::vec3(0.0f));  // the plates only
    // Brings the total to 15 frames, or 0.25 s, which is past the end of the growth.
    Seconds(0.15);
    for (platform::Transform* t : Plates())
        EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

}  // namespace
}  // namespace engine
