#include "platform/live_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace platform {
namespace {

class Listed : public Component, public LiveList<Listed> {};

// The list holds every object of its class, inactive ones too, oldest first, from its making
// until its memory goes.
TEST(LiveListTest, ListsEachObjectFromItsMakingUntilItGoesInTheOrderMade) {
    Engine::Instance().Reset();
    auto* first = GameObject::Create("First")->AddComponent<Listed>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* second = hidden->AddComponent<Listed>();
    auto* third = GameObject::Create("Third")->AddComponent<Listed>();
    EXPECT_EQ(LiveList<Listed>::All(), (std::vector<Listed*>{first, second, third}));

    Object::Destroy(second->gameObject());
    Engine::Instance().RunFrame();
    Engine::Instance().RunFrame();
    EXPECT_EQ(LiveList<Listed>::All(), (std::vector<Listed*>{first, third}));

    Engine::Instance().Reset();
    EXPECT_TRUE(LiveList<Listed>::All().empty());
}

}  // namespace
}  // namespace platform
