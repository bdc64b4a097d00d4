/*
 * Follows a highlight through placement, replacement and loss on two card objects that have two
 * children each. Destroy need not act at once, so the tests run a frame before they count
 * children; a count of two then means that only Back and Front are left.
 */
#include "table/hint_handler.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

class HintHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        // The handler sits on an object of its own, so it outlives a destroyed card.
        handler = GameObject::Create("Human")->AddComponent<HintHandler>();
        // Taking each pointer by reference makes the assignment fill the array itself.
        for (GameObject*& card : cards) {
            card = GameObject::Create("RotateRoot", nullptr, true);
            GameObject::Create("Back", card, true);
            GameObject::Create("Front", card, true);
        }
    }
    void TearDown() override { Engine::Instance().Reset(); }
    static void Frame() { Engine::Instance().RunFrame(1.0 / 60.0); }

    HintHandler* handler = nullptr;
    GameObject* cards[2] = {nullptr, nullptr};
};

TEST_F(HintHandlerTest, HighlightSitsBeneathTheCardUntilRemoved) {
    // The card's scale and the offset and rotation passed below are all unusual, to show that none
    // of them alters the highlight's local values.
    cards[0]->transform()->SetLocalScale(glm::vec3(1.2f));
    handler->Create({}, cards[0]->transform(), {3.0f, 4.0f, 0.0f},
                    glm::angleAxis(0.3f, glm::vec3(0.0f, 0.0f, 1.0f)), {0.0f, 0.0f}, true);
    HintSelection* selection = handler->selection();
    ASSERT_NE(selection, nullptr);
    GameObject* highlight = selection->gameObject();
    EXPECT_EQ(highlight->parent(), cards[0]);
    EXPECT_EQ(cards[0]->GetChild(0), highlight);  // drawn first, so beneath
    EXPECT_EQ(highlight->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(highlight->transform()->localScale(), glm::vec3(1.0f, 1.0f, 0.0f));

    handler->Remove();
    // The handler forgets the highlight at once, before any frame has run.
    EXPECT_EQ(handler->selection(), nullptr);
    Frame();
    EXPECT_EQ(cards[0]->childCount(), 2);
    handler->Remove();  // nothing to remove: nothing happens
}

TEST_F(HintHandlerTest, SecondHintReplacesTheFirst) {
    int made = 0;
    HintHandler::HintTemplate hintTemplate = [&made](GameObject* parent) {
        ++made;
        return HintSelection::CreateDefault(parent);
    };
    handler->Create(hintTemplate, cards[0]->transform());
    handler->Create(hintTemplate, cards[1]->transform());
    Frame();
    // The template ran once per Create, and the first card lost its highlight without an explicit
    // Remove.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(cards[0]->childCount(), 2);
    ASSERT_NE(handler->selection(), nullptr);
    EXPECT_EQ(handler->selection()->gameObject()->parent(), cards[1]);
}

TEST_F(HintHandlerTest, HighlightDiesWithItsCard) {
    handler->Create({}, cards[0]->transform());
    // Nobody tells the handler that the card is gone; its weak reference has to turn null by
    // itself.
    platform::Object::Destroy(cards[0]);
    Frame();
    EXPECT_EQ(handler->selection(), nullptr);
    handler->Remove();
}

}  // namespace
}  // namespace table
