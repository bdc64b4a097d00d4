/*
 * Runs the spawner on a small scene of a canvas, a card and a live spawner, stepping the engine by
 * hand to watch effects appear and go. The tests cover a burst under a transform, unknown names,
 * effects that nothing cleans up, and spawning at a world position. Engine, singleton flags and
 * spawn counts are global, so they are reset both before and after a test.
 */
#include "table/particles_spawner.h"

#include <gtest/gtest.h>

#include "foundation/particle_system.h"
#include "foundation/singleton_base.h"
#include "foundation/ui_particle.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

class ParticlesSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        ParticlesSpawner::ClearSpawns();
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        canvas = root->AddComponent<platform::Canvas>();
        card = GameObject::Create("Card", root, true);
        spawner = GameObject::Create("Particles")->AddComponent<ParticlesSpawner>();
    }
    void TearDown() override {
        Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        ParticlesSpawner::ClearSpawns();
    }
    // Runs whole frames of 1/60 s, rounded to the nearest: 0.3 s is 18 frames. The added half
    // keeps a product just under a whole number from losing a frame.
    static void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }

    platform::Canvas* canvas = nullptr;
    GameObject* card = nullptr;
    ParticlesSpawner* spawner = nullptr;
};

// The burst is still there at 0.3 s. The stars stop at 0.7 s and the object goes at about 0.95 s,
// well before the second check at 1.3 s.
TEST_F(ParticlesSpawnerTest, SpadesBurstPlaysUnderTheCardAndCleansUp) {
    card->transform()->SetLocalPosition({300.0f, 200.0f, 0.0f});
    GameObject* burst = spawner->Spawn(ParticlesSpawner::kSpades, card->transform());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), card);
    EXPECT_EQ(burst->transform()->localPosition(), glm::vec3(0.0f));
    auto* effect = burst->GetComponent<foundation::UIParticle>();
    ASSERT_NE(effect, nullptr);
    ASSERT_FALSE(effect->Systems().empty());
    EXPECT_TRUE(effect->Systems().front()->isPlaying());
    EXPECT_GT(effect->Systems().front()->particleCount(), 0);

    Seconds(0.3);
    EXPECT_EQ(card->childCount(), 1);
    Seconds(1.0);  // stopped at 0.7 s, gone 0.25 s later
    EXPECT_EQ(card->childCount(), 0);
}

TEST_F(ParticlesSpawnerTest, UnknownNameSpawnsNothing) {
    EXPECT_EQ(spawner->Spawn("hearts", card->transform()), nullptr);
    EXPECT_EQ(card->childCount(), 0);
}

// "plain" has no UIParticle and "empty" has one without systems, so neither gets a stop handler.
// Three seconds is far beyond the 0.95 s a normal burst lasts, and both must remain.
TEST_F(ParticlesSpawnerTest, EffectWithoutParticlesStays) {
    spawner->particles["plain"] = [](GameObject* parent) {
        return GameObject::Create("Plain", parent, true);
    };
    spawner->particles["empty"] = [](GameObject* parent) {
        GameObject* object = GameObject::Create("Empty", parent, true);
        object->AddComponent<foundation::UIParticle>();
        return object;
    };
    ASSERT_NE(spawner->Spawn("plain", card->transform()), nullptr);
    ASSERT_NE(spawner->Spawn("empty", card->transform()), nullptr);
    Seconds(3.0);
    EXPECT_EQ(card->childCount(), 2);
}

TEST_F(ParticlesSpawnerTest, WorldPositionSpawnGoesOnTheCanvas) {
    ParticlesSpawner::Spawn(ParticlesSpawner::kSpades, glm::vec3(400.0f, 300.0f, 0.0f));
    // An unknown name makes no object but is still counted, as the check on "hearts" below shows.
    ParticlesSpawner::Spawn("hearts", glm::vec3(0.0f));
    EXPECT_EQ(ParticlesSpawner::SpawnCount(ParticlesSpawner::kSpades), 1);
    EXPECT_EQ(ParticlesSpawner::SpawnCount("hearts"), 1);
    GameObject* burst = canvas->gameObject()->Find("SpadesBurst");
    ASSERT_NE(burst, nullptr);
    // The position is compared in world space with a small tolerance, since it is converted to a
    // local one and back.
    EXPECT_NEAR(burst->transform()->position().x, 400.0f, 0.01f);
    EXPECT_NEAR(burst->transform()->position().y, 300.0f, 0.01f);
    // Long enough for the 0.7 s of stars and the 0.25 s delay.
    Seconds(1.5);
    EXPECT_EQ(canvas->gameObject()->Find("SpadesBurst"), nullptr);
}

}  // namespace
}  // namespace table
