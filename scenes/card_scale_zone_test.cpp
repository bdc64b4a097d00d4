#include "scenes/card_scale_zone.h"

#include <gtest/gtest.h>

#include "engine/card.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/time.h"

namespace scenes {
namespace {

class CardScaleZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        zoneObject = platform::GameObject::Create("Hand", nullptr, true);
        zoneObject->rectTransform()->SetSizeDelta({100.0f, 100.0f});
        zone = zoneObject->AddComponent<CardScaleZone>();
        zone->cardScale = 0.5f;
        card = engine::Card::CreateTemplate(nullptr, "Card");
        card->rotateRoot->SetLocalScale(glm::vec3(1.0f));
        Frame();
    }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    void Frame() { platform::Engine::Instance().RunFrame(platform::Time::kHeadlessStep); }
    float Scale() const { return card->rotateRoot->localScale().x; }
    void Enter(glm::vec3 at) {
        card->transform()->SetPosition(at);
        card->gameObject()->SetParent(zoneObject, true);
    }

    platform::GameObject* zoneObject = nullptr;
    CardScaleZone* zone = nullptr;
    engine::Card* card = nullptr;
};

TEST_F(CardScaleZoneTest, AnArrivingCardChangesSizeAlongItsFlight) {
    // 200 units from the zone's edge (the zone spans -50..50).
    Enter({250.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // waiting where it was: still its old size

    card->transform()->SetPosition({150.0f, 0.0f, 0.0f});  // halfway
    Frame();
    EXPECT_NEAR(Scale(), 0.75f, 1e-4f);

    card->transform()->SetPosition({20.0f, 0.0f, 0.0f});  // inside
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);

    // Settled: moving about inside the zone, or back out, keeps the zone's size.
    card->transform()->SetPosition({250.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(CardScaleZoneTest, ACardPlacedInsideTakesTheSizeAtOnceAndTheShadowFollowsTheZone) {
    zone->showShadows = false;
    Enter({10.0f, -10.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FALSE(card->shadow->gameObject()->activeSelf());

    // Leaving and coming back starts afresh from the size it left with.
    card->gameObject()->SetParent(nullptr, true);
    Frame();
    card->rotateRoot->SetLocalScale(glm::vec3(0.8f));
    zone->showShadows = true;
    Enter({250.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_TRUE(card->shadow->gameObject()->activeSelf());
}

}  // namespace
}  // namespace scenes
